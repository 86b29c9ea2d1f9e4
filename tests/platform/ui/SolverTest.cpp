/*
 * Checks the solver on small systems whose solutions can be worked out by hand. Constraints are
 * built by equal(), atLeast() and atMost() and handed to a Solver, and value() returns their
 * effect once updateVariables() has run, so the tests solve before they read. A constraint is kept
 * in a variable where it must later be removed or given a new constant, because those calls take
 * the constraint that was added. Its constant is that of the left side minus the right side, so a
 * new right-hand number goes in with its sign turned. Tests that compare systems build further
 * solvers beside the fixture's.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ui/layout/Solver.h"

namespace ui {
namespace {

using Relation = SolverConstraint::Relation;

constexpr double kSolverTolerance = 1e-6;

// Plain numbers and variables convert to expressions, so equal(x, 10) is enough. Its stored
// constant is -10, from x - 10 == 0. Without a priority the constraint is required.
SolverConstraint equal(const SolverExpression& left, const SolverExpression& right,
                       double priority = Strength::kRequiredPriority) {
    return SolverConstraint(left, Relation::Equal, right, Strength::fromPriority(priority));
}

SolverConstraint atLeast(const SolverExpression& left, const SolverExpression& right,
                         double priority = Strength::kRequiredPriority) {
    return SolverConstraint(left, Relation::GreaterOrEqual, right, Strength::fromPriority(priority));
}

SolverConstraint atMost(const SolverExpression& left, const SolverExpression& right,
                        double priority = Strength::kRequiredPriority) {
    return SolverConstraint(left, Relation::LessOrEqual, right, Strength::fromPriority(priority));
}

class SolverTest : public ::testing::Test {
protected:
    // A failure here leaves only this helper, so the test that called it goes on.
    void add(const SolverConstraint& constraint) {
        ASSERT_EQ(solver.addConstraint(constraint), SolverStatus::Ok);
    }
    void solve() { solver.updateVariables(); }

    Solver solver;
};

// A card sized by its content: labels keep their intrinsic heights through
// compression resistance (750) against the card's own wish to be small (250).
TEST_F(SolverTest, VerticalChainSizesCard) {
    SolverVariable cardTop("card.top"), cardHeight("card.height");
    SolverVariable titleTop("title.top"), titleHeight("title.height");
    SolverVariable bodyTop("body.top"), bodyHeight("body.height");

    add(equal(cardTop, 0));
    add(equal(titleTop, cardTop + 16));
    add(equal(bodyTop, titleTop + titleHeight + 8));
    add(equal(cardTop + cardHeight, bodyTop + bodyHeight + 16));
    // The pairs hold copies of the variables. A copy stands for the same unknown, so the results
    // can be read from titleHeight and bodyHeight.
    for (auto [height, intrinsic] : {std::pair{titleHeight, 20.0}, std::pair{bodyHeight, 54.0}}) {
        add(atLeast(height, intrinsic, 750));  // compression resistance
        add(atMost(height, intrinsic, 250));   // hugging
    }
    // Pulls the card down to its content: 16 + 20 + 8 + 54 + 16 = 114, the least the 750s allow.
    add(equal(cardHeight, 0, 250));
    solve();

    EXPECT_NEAR(titleTop.value(), 16, kSolverTolerance);
    EXPECT_NEAR(titleHeight.value(), 20, kSolverTolerance);
    EXPECT_NEAR(bodyTop.value(), 44, kSolverTolerance);
    EXPECT_NEAR(bodyHeight.value(), 54, kSolverTolerance);
    EXPECT_NEAR(cardHeight.value(), 114, kSolverTolerance);

    // A card forced taller stretches the body, whose hugging is the weakest
    // thing that can give way, not the title.
    add(equal(cardHeight, 200, 500));
    solve();
    EXPECT_NEAR(cardHeight.value(), 200, kSolverTolerance);
    // The fixed gaps take 16 + 8 + 16 = 40 and leave 160. Both hugging constraints have priority
    // 250, so the checks cover the sum and the two lower bounds, not the split.
    EXPECT_NEAR(titleHeight.value() + bodyHeight.value(), 200 - 40, kSolverTolerance);
    EXPECT_GE(titleHeight.value(), 20 - kSolverTolerance);
    EXPECT_GE(bodyHeight.value(), 54 - kSolverTolerance);
}

TEST_F(SolverTest, ConflictGoesToHigherPriority) {
    struct Case {
        double firstPriority;
        double secondPriority;
        double expected;
    };
    // The stronger constraint comes first in some cases and second in others, so neither can win
    // by its place. At most one of a pair is at 1000, since two contradicting required equalities
    // would be refused.
    const std::vector<Case> cases = {
        {750, 751, 20}, {751, 750, 10}, {1, 999, 20}, {999, 1, 10}, {1000, 999, 10}, {250, 1000, 20},
    };
    for (const Case& c : cases) {
        Solver fresh;
        SolverVariable x("x");
        ASSERT_EQ(fresh.addConstraint(equal(x, 10, c.firstPriority)), SolverStatus::Ok);
        ASSERT_EQ(fresh.addConstraint(equal(x, 20, c.secondPriority)), SolverStatus::Ok);
        fresh.updateVariables();
        EXPECT_NEAR(x.value(), c.expected, kSolverTolerance)
            << c.firstPriority << " against " << c.secondPriority;
    }
}

TEST_F(SolverTest, OneHigherPriorityOutweighsManyLowerOnes) {
    // Each of the many 750s pulls through its own chain of variables, so a
    // weighted sum of errors would let them outvote the single 751.
    SolverVariable x("x");
    add(equal(x, 100, 751));
    for (int i = 0; i < 50; ++i) {
        // The local variable ends with each round, while its constraints go on working in the
        // solver.
        SolverVariable link("link" + std::to_string(i));
        add(equal(link, x));
        // With x at 100 each link misses 10 by 90, which is 4500 over all fifty, against a miss of
        // 90 for the one 751 constraint if x moved to 10. Priorities must therefore be compared
        // level by level.
        add(equal(link, 10, 750));
    }
    solve();
    EXPECT_NEAR(x.value(), 100, kSolverTolerance);
}

TEST_F(SolverTest, InequalitiesBoundAPreference) {
    SolverVariable x("x");
    add(atLeast(x, 10));
    add(atMost(x, 20));
    SolverConstraint preference = equal(x, 30, 500);
    add(preference);
    solve();
    EXPECT_NEAR(x.value(), 20, kSolverTolerance);

    for (double wanted : {5.0, 15.0, 25.0}) {
        // The constraint is stored as x - 30 == 0, so a wish of 5 goes in as -5. The bounds then
        // hold x at 10.
        ASSERT_EQ(solver.updateConstant(preference, -wanted), SolverStatus::Ok);
        solve();
        EXPECT_NEAR(x.value(), std::clamp(wanted, 10.0, 20.0), kSolverTolerance) << wanted;
    }
}

TEST_F(SolverTest, NonRequiredInequalityGivesWayOnlyToStrongerConstraints) {
    SolverVariable width("width");
    add(atLeast(width, 120, 750));
    add(equal(width, 80, 500));
    solve();
    EXPECT_NEAR(width.value(), 120, kSolverTolerance);

    add(equal(width, 80, 900));
    solve();
    EXPECT_NEAR(width.value(), 80, kSolverTolerance);
}

TEST_F(SolverTest, MultipliersScaleOtherAttributes) {
    SolverVariable container("container.width"), width("child.width"), height("child.height");
    SolverVariable inset("inset");
    add(equal(container, 375));
    add(equal(width, 0.5 * container + 10));      // half the container plus 10
    add(equal(height, width * 0.75));             // aspect ratio 4:3
    add(atMost(inset, 0.1 * container));          // at most a tenth of the container
    // Even 999 cannot pass the required limit of 0.1 * 375 = 37.5.
    add(equal(inset, 100, 999));
    solve();
    // Half of 375 plus 10 is 197.5, and three quarters of that is 148.125.
    EXPECT_NEAR(width.value(), 197.5, kSolverTolerance);
    EXPECT_NEAR(height.value(), 148.125, kSolverTolerance);
    EXPECT_NEAR(inset.value(), 37.5, kSolverTolerance);
}

TEST_F(SolverTest, EditVariableChangesValueInPlace) {
    SolverVariable container("container.width"), left("label.left"), width("label.width");
    add(equal(left, 16));
    add(equal(left + width, container - 16));
    add(atLeast(width, 0));
    ASSERT_EQ(solver.addEditVariable(container, Strength::fromPriority(999)), SolverStatus::Ok);
    EXPECT_TRUE(solver.hasEditVariable(container));

    // The last 375 follows a suggestion that the constraints cut to 32, so it shows that the cut
    // leaves nothing behind.
    for (double suggested : {320.0, 375.0, 414.0, 10.0, 375.0}) {
        ASSERT_EQ(solver.suggestValue(container, suggested), SolverStatus::Ok);
        solve();
        // Below 32 points the label cannot shrink further, so the required
        // constraints win over the suggestion.
        double expectedContainer = std::max(suggested, 32.0);
        EXPECT_NEAR(container.value(), expectedContainer, kSolverTolerance) << suggested;
        EXPECT_NEAR(width.value(), expectedContainer - 32, kSolverTolerance) << suggested;
    }

    ASSERT_EQ(solver.removeEditVariable(container), SolverStatus::Ok);
    EXPECT_FALSE(solver.hasEditVariable(container));
    // The lowest priority can set the container to 200, and so the width to 200 - 32 = 168, only
    // if nothing of the edit's 999 pull is left.
    add(equal(container, 200, 1));
    solve();
    EXPECT_NEAR(width.value(), 168, kSolverTolerance);
}

TEST_F(SolverTest, EditVariableStartsAtCurrentValue) {
    SolverVariable x("x");
    add(equal(x, 42, 250));
    // No solve() has run yet, so x.value() has not received the 42. The edit must start from the
    // solver's own solution; at 500 a different start would beat the 250 constraint.
    ASSERT_EQ(solver.addEditVariable(x, Strength::fromPriority(500)), SolverStatus::Ok);
    solve();
    EXPECT_NEAR(x.value(), 42, kSolverTolerance);
}

TEST_F(SolverTest, UpdatedConstantsMatchFreshSolve) {
    // Changing constants in place must land where building the system anew
    // with the final constants lands, whatever the order of the changes.
    auto build = [](Solver& target, std::vector<SolverVariable>& tops,
                    std::vector<SolverVariable>& heights, std::vector<SolverConstraint>& spacings,
                    double spacing) {
        // Heights settle at 10 to 15, since the 750 minimum beats the 250 wish for 0. Spacing i
        // links tops[i] to tops[i + 1], which gives five spacings for six rows.
        for (int i = 0; i < 6; ++i) {
            tops.emplace_back("top" + std::to_string(i));
            heights.emplace_back("height" + std::to_string(i));
            target.addConstraint(atLeast(heights[i], 10 + i, 750));
            target.addConstraint(equal(heights[i], 0, 250));
            if (i == 0) {
                target.addConstraint(equal(tops[0], 0));
            } else {
                spacings.push_back(equal(tops[i], tops[i - 1] + heights[i - 1] + spacing));
                target.addConstraint(spacings.back());
            }
        }
        target.addConstraint(atMost(tops[5] + heights[5], 100, 500));
    };

    std::vector<SolverVariable> tops, heights;
    std::vector<SolverConstraint> spacings;
    build(solver, tops, heights, spacings, 8);
    const std::vector<double> finalSpacings = {4, 12, 0, 30, 2};
    for (double step : {20.0, -5.0}) {
        for (std::size_t i = 0; i < spacings.size(); ++i) {
            // Both rounds set passing values: the first spacing goes to 24, then to -1, before it
            // reaches 4. The constant is the negated spacing, hence the minus sign.
            ASSERT_EQ(solver.updateConstant(spacings[i], -(finalSpacings[i] + step)), SolverStatus::Ok);
        }
    }
    for (std::size_t i = 0; i < spacings.size(); ++i) {
        ASSERT_EQ(solver.updateConstant(spacings[i], -finalSpacings[i]), SolverStatus::Ok);
        EXPECT_DOUBLE_EQ(spacings[i].expression().constant(), -finalSpacings[i]);
    }
    solve();

    Solver fresh;
    std::vector<SolverVariable> freshTops, freshHeights;
    std::vector<SolverConstraint> freshSpacings;
    // This solver reaches the same end by removal and addition instead of updateConstant().
    build(fresh, freshTops, freshHeights, freshSpacings, 0);
    for (std::size_t i = 0; i < freshSpacings.size(); ++i) {
        // The old spacing has to go first: two required equalities with gaps of 0 and 4 cannot
        // both hold.
        fresh.removeConstraint(freshSpacings[i]);
        fresh.addConstraint(equal(freshTops[i + 1], freshTops[i] + freshHeights[i] + finalSpacings[i]));
    }
    fresh.updateVariables();

    for (std::size_t i = 0; i < tops.size(); ++i) {
        EXPECT_NEAR(tops[i].value(), freshTops[i].value(), kSolverTolerance) << i;
        EXPECT_NEAR(heights[i].value(), freshHeights[i].value(), kSolverTolerance) << i;
    }
    // Heights of 10 to 15 and spacings of 48 make 123 points: the 500 bound of
    // 100 gives way to the 750s.
    EXPECT_NEAR(tops[5].value() + heights[5].value(), 123, kSolverTolerance);
}

TEST_F(SolverTest, RemovingConstraintRestoresWhatItOverrode) {
    SolverVariable left("left"), width("width"), right("right");
    add(equal(right, left + width));
    add(equal(left, 10));
    add(equal(width, 100, 500));
    SolverConstraint pinnedRight = equal(right, 50);
    add(pinnedRight);
    solve();
    EXPECT_NEAR(width.value(), 40, kSolverTolerance);

    ASSERT_EQ(solver.removeConstraint(pinnedRight), SolverStatus::Ok);
    EXPECT_FALSE(solver.hasConstraint(pinnedRight));
    solve();
    EXPECT_NEAR(width.value(), 100, kSolverTolerance);
    EXPECT_NEAR(right.value(), 110, kSolverTolerance);

    EXPECT_EQ(solver.removeConstraint(pinnedRight), SolverStatus::UnknownConstraint);
}

TEST_F(SolverTest, RequiredPinCanBeMovedByRemovingAndAddingAgain) {
    SolverVariable x("x"), follower("follower");
    add(equal(follower, x + 5));
    double previous = 0;
    for (double position : {10.0, 20.0, -5.0}) {
        SolverConstraint pin = equal(x, position);
        ASSERT_EQ(solver.addConstraint(pin), SolverStatus::Ok) << position << " after " << previous;
        solve();
        EXPECT_NEAR(x.value(), position, kSolverTolerance);
        EXPECT_NEAR(follower.value(), position + 5, kSolverTolerance);
        // Without this removal the next pin would contradict the old one and be refused.
        ASSERT_EQ(solver.removeConstraint(pin), SolverStatus::Ok);
        previous = position;
    }
}

TEST_F(SolverTest, RemovingEveryConstraintInAnyOrderLeavesAWorkingSolver) {
    SolverVariable a("a"), b("b"), c("c");
    // With a at 3, b must be 7 despite its wish for 1 at priority 200. The wish for c is 50, but
    // it must lie between a + b = 10 and 40, so it stops at 40.
    std::vector<SolverConstraint> constraints = {
        equal(a + b, 10), equal(a, 3), atLeast(c, a + b), equal(c, 50, 300), atMost(c, 40),
        equal(b, 1, 200),
    };
    for (const SolverConstraint& constraint : constraints) {
        add(constraint);
    }
    solve();
    EXPECT_NEAR(b.value(), 7, kSolverTolerance);
    EXPECT_NEAR(c.value(), 40, kSolverTolerance);

    for (std::size_t i : {2u, 0u, 5u, 1u, 4u, 3u}) {
        ASSERT_EQ(solver.removeConstraint(constraints[i]), SolverStatus::Ok);
    }
    // A trace of a == 3 left behind would make this addition fail.
    add(equal(a, 5));
    add(equal(c, 2 * a));
    solve();
    EXPECT_NEAR(c.value(), 10, kSolverTolerance);
}

TEST_F(SolverTest, UnsatisfiableRequiredConstraintIsReportedAndRestStaysSolved) {
    SolverVariable x("x"), y("y"), z("z");
    add(equal(x, 10));
    add(atLeast(y, x + 5));
    add(equal(z, 7, 500));

    struct Case {
        const char* name;
        SolverConstraint constraint;
    };
    // Each contradicts the system in its own way: x is fixed at 10, y is at least 15, the third
    // has no variable at all, and 2 * x == 30 asks for x at 15.
    const std::vector<Case> conflicts = {
        {"equality", equal(x, 20)},
        {"inequality", atMost(y, x)},
        {"bare numbers", equal(SolverExpression(0), 5)},
        {"sum of required equalities", equal(2 * x, 30)},
    };
    // All cases go to one solver, so anything a refused constraint left behind could upset the
    // checks that follow.
    for (const Case& conflict : conflicts) {
        EXPECT_EQ(solver.addConstraint(conflict.constraint), SolverStatus::Unsatisfiable)
            << conflict.name;
        EXPECT_FALSE(solver.hasConstraint(conflict.constraint)) << conflict.name;
        solve();
        EXPECT_NEAR(x.value(), 10, kSolverTolerance) << conflict.name;
        EXPECT_GE(y.value(), 15 - kSolverTolerance) << conflict.name;
        EXPECT_NEAR(z.value(), 7, kSolverTolerance) << conflict.name;
    }

    // Still a working system afterwards.
    add(equal(y, 2 * x));
    add(equal(2 * x, 20));  // redundant, so accepted
    solve();
    EXPECT_NEAR(y.value(), 20, kSolverTolerance);
}

TEST_F(SolverTest, RequiredEqualityAtTheEdgeOfAnInequalityHolds) {
    // x == 10 adds nothing new at x's current value, yet it must keep holding
    // once something pulls x away from the bound.
    SolverVariable x("x");
    add(atLeast(x, 10));
    SolverConstraint pinned = equal(x, 10);
    add(pinned);
    // Pulls x up from 10. The inequality alone would allow 20, so the required equality has to
    // hold x back.
    add(equal(x, 20, 500));
    solve();
    EXPECT_NEAR(x.value(), 10, kSolverTolerance);

    // With the pin gone only x >= 10 is left to limit x, and the 500 constraint gets its 20.
    ASSERT_EQ(solver.removeConstraint(pinned), SolverStatus::Ok);
    solve();
    EXPECT_NEAR(x.value(), 20, kSolverTolerance);
}

TEST_F(SolverTest, ConflictingNewConstantIsRefusedAndOldOneKept) {
    SolverVariable top("top"), height("height"), bottom("bottom");
    add(equal(bottom, top + height));
    add(atMost(bottom, 100));
    add(atLeast(height, 0));
    SolverConstraint topConstraint = equal(top, 20);
    add(topConstraint);
    // Asks for more than there is: with top at 20 and bottom at most 100, height stops at 80.
    add(equal(height, 500, 250));
    solve();
    EXPECT_NEAR(height.value(), 80, kSolverTolerance);

    // A top of 150 would need a height of -50 to keep bottom at 100, which the required height >=
    // 0 forbids.
    EXPECT_EQ(solver.updateConstant(topConstraint, -150), SolverStatus::Unsatisfiable);
    EXPECT_DOUBLE_EQ(topConstraint.expression().constant(), -20);
    solve();
    EXPECT_NEAR(top.value(), 20, kSolverTolerance);
    EXPECT_NEAR(height.value(), 80, kSolverTolerance);

    ASSERT_EQ(solver.updateConstant(topConstraint, -60), SolverStatus::Ok);
    solve();
    EXPECT_NEAR(height.value(), 40, kSolverTolerance);
}

TEST_F(SolverTest, MisuseIsReportedNotThrown) {
    SolverVariable x("x"), unknown("unknown");
    SolverConstraint constraint = equal(x, 1);
    add(constraint);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();

    EXPECT_EQ(solver.addConstraint(constraint), SolverStatus::DuplicateConstraint);
    EXPECT_EQ(solver.addConstraint(equal(x * nan, 1)), SolverStatus::NonFiniteValue);
    EXPECT_EQ(solver.addConstraint(equal(x, infinity, 500)), SolverStatus::NonFiniteValue);
    EXPECT_EQ(solver.updateConstant(constraint, nan), SolverStatus::NonFiniteValue);
    EXPECT_EQ(solver.updateConstant(equal(x, 2), 0), SolverStatus::UnknownConstraint);
    EXPECT_EQ(solver.addEditVariable(x, Strength::required()), SolverStatus::RequiredEditVariable);
    EXPECT_EQ(solver.suggestValue(unknown, 3), SolverStatus::UnknownEditVariable);
    EXPECT_EQ(solver.removeEditVariable(unknown), SolverStatus::UnknownEditVariable);
    // No constraint mentions this variable; becoming an edit variable is enough for the solver to
    // take it on.
    ASSERT_EQ(solver.addEditVariable(unknown, Strength::fromPriority(500)), SolverStatus::Ok);
    EXPECT_EQ(solver.addEditVariable(unknown, Strength::fromPriority(500)),
              SolverStatus::DuplicateEditVariable);
    EXPECT_EQ(solver.suggestValue(unknown, infinity), SolverStatus::NonFiniteValue);

    solve();
    // None of the refused calls may have disturbed the one constraint that was accepted.
    EXPECT_NEAR(x.value(), 1, kSolverTolerance);
}

TEST_F(SolverTest, AmbiguousSystemResolvesTheSameWayEveryTime) {
    // Nothing decides how 100 splits between a and b, or where c sits within
    // its range; every run must still pick the same answer.
    auto run = [] {
        Solver target;
        SolverVariable a("a"), b("b"), c("c");
        std::vector<SolverVariable> padding(17);  // shifts every allocation
        target.addConstraint(equal(a + b, 100));
        target.addConstraint(atLeast(c, a));
        target.addConstraint(atMost(c, b));
        // With these two pulls, 0 + 100 and 50 + 50 both miss zero by 100 in total. The range for
        // c only requires a to be at most b.
        target.addConstraint(equal(a, 0, 10));
        target.addConstraint(equal(b, 0, 10));
        target.updateVariables();
        EXPECT_NEAR(a.value() + b.value(), 100, kSolverTolerance);
        EXPECT_GE(c.value(), a.value() - kSolverTolerance);
        EXPECT_LE(c.value(), b.value() + kSolverTolerance);
        return std::vector<double>{a.value(), b.value(), c.value()};
    };
    const std::vector<double> first = run();
    for (int i = 0; i < 5; ++i) {
        // Compares the doubles exactly, so a different but equally good split fails.
        EXPECT_EQ(run(), first);
    }
}

TEST(StrengthTest, PrioritiesClampIntoRange) {
    struct Case {
        double priority;
        double expected;
        bool required;
    };
    // Values outside 1 to 1000 are pulled to the nearer end, and 1000 itself means required. 999.5
    // stays below it, so fractions are not rounded up. NaN ends as required.
    const std::vector<Case> cases = {
        {-5, 1, false},     {0, 1, false},       {1, 1, false},
        {750, 750, false},  {999.5, 999.5, false}, {1000, 1000, true},
        {5000, 1000, true}, {std::numeric_limits<double>::quiet_NaN(), 1000, true},
    };
    for (const Case& c : cases) {
        Strength strength = Strength::fromPriority(c.priority);
        EXPECT_EQ(strength.priority(), c.expected) << c.priority;
        EXPECT_EQ(strength.isRequired(), c.required) << c.priority;
    }
}

}  // namespace
}  // namespace ui
