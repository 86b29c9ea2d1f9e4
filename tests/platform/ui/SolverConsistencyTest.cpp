/*
 * Runs random changes against one long-lived solver and compares every state with a solver built
 * anew. Each round changes the solver in step(), writes its solution into the variables and copies
 * the numbers out, then has freshSolution() solve the recorded constraints again. The records are
 * the anchors, the live constraints and the last suggestion, so they must mirror what the solver
 * accepted. Both solvers write into the same variables, which is why the first result must be
 * copied before the second solver runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ui/layout/Solver.h"

namespace ui {
namespace {

// Drives one solver through a long run of additions, removals, new constants
// and suggestions, and after every step checks it against a solver built from
// scratch with the constraints that are live at that point. Every constraint
// has a priority of its own and every variable a weak anchor of its own, so
// the best solution is unique and both solvers must find it.
class SolverConsistencyTest : public ::testing::Test {
protected:
    static constexpr int kVariableCount = 6;
    // Lies between two whole numbers, so it never equals a priority from freePriorities, which
    // holds integers only.
    static constexpr double kEditPriority = 500.5;

    void SetUp() override {
        for (int i = 0; i < kVariableCount; ++i) {
            variables.emplace_back("v" + std::to_string(i));
            // Anchors sit below every other priority, each on its own level.
            anchors.emplace_back(variables[i], SolverConstraint::Relation::Equal,
                                 std::uniform_real_distribution<double>(-50, 50)(random),
                                 Strength::fromPriority(1 + 0.01 * i));
            ASSERT_EQ(solver.addConstraint(anchors.back()), SolverStatus::Ok);
        }
        // Gives 998 distinct priorities. A step uses up at most one and none comes back after a
        // removal, so 400 steps cannot exhaust them.
        for (int priority = 2; priority < 1000; ++priority) {
            freePriorities.push_back(priority);
        }
        std::shuffle(freePriorities.begin(), freePriorities.end(), random);
    }

    SolverConstraint randomConstraint() {
        std::uniform_int_distribution<int> pick(0, kVariableCount - 1);
        std::uniform_int_distribution<int> coefficient(-3, 3);
        SolverExpression expression(std::uniform_real_distribution<double>(-100, 100)(random));
        int termCount = std::uniform_int_distribution<int>(1, 3)(random);
        for (int i = 0; i < termCount; ++i) {
            int factor = coefficient(random);
            // The same variable can be picked twice and cancel out, as with 2 and -2, which can
            // leave a constraint on bare numbers.
            expression += SolverExpression(variables[pick(random)], factor == 0 ? 1 : factor);
        }
        // Now and then a variable of the constraint's own, which frees it of
        // any effect on the others but makes the solver take on and later
        // forget a variable.
        if (std::uniform_int_distribution<int>(0, 3)(random) == 0) {
            expression += SolverExpression(SolverVariable("own"), coefficient(random) + 4);
        }
        // The cast counts on the three relations having the values 0, 1 and 2.
        auto relation = static_cast<SolverConstraint::Relation>(
            std::uniform_int_distribution<int>(0, 2)(random));
        bool required = std::uniform_int_distribution<int>(0, 3)(random) == 0;
        if (required || freePriorities.empty()) {
            return SolverConstraint(expression, relation, Strength::required());
        }
        double priority = freePriorities.back();
        freePriorities.pop_back();
        return SolverConstraint(expression, relation, Strength::fromPriority(priority));
    }

    void step() {
        int action = std::uniform_int_distribution<int>(0, 9)(random);
        // With nothing live, whatever was drawn becomes an addition, which also keeps live.size()
        // - 1 below from wrapping round.
        if (action < 4 || live.empty()) {
            SolverConstraint constraint = randomConstraint();
            SolverStatus status = solver.addConstraint(constraint);
            ASSERT_TRUE(status == SolverStatus::Ok || status == SolverStatus::Unsatisfiable);
            // Only a required constraint may be refused; a weaker one can simply be left unmet.
            ASSERT_TRUE(status == SolverStatus::Ok || constraint.strength().isRequired());
            if (status == SolverStatus::Ok) {
                live.push_back(constraint);
            }
        } else if (action < 6) {
            std::size_t index = std::uniform_int_distribution<std::size_t>(0, live.size() - 1)(random);
            ASSERT_EQ(solver.removeConstraint(live[index]), SolverStatus::Ok);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(index));
        } else if (action < 8) {
            std::size_t index = std::uniform_int_distribution<std::size_t>(0, live.size() - 1)(random);
            const SolverConstraint& constraint = live[index];
            // Read first, because a successful update shows through this same constraint, and the
            // fresh solver later picks the new constant up from live.
            double before = constraint.expression().constant();
            double wanted = std::uniform_real_distribution<double>(-100, 100)(random);
            SolverStatus status = solver.updateConstant(constraint, wanted);
            ASSERT_TRUE(status == SolverStatus::Ok ||
                        (status == SolverStatus::Unsatisfiable && constraint.strength().isRequired()));
            EXPECT_EQ(constraint.expression().constant(), status == SolverStatus::Ok ? wanted : before);
        } else {
            SolverVariable& edited = variables[0];
            if (!solver.hasEditVariable(edited)) {
                ASSERT_EQ(solver.addEditVariable(edited, Strength::fromPriority(kEditPriority)),
                          SolverStatus::Ok);
            }
            suggested = std::uniform_real_distribution<double>(-100, 100)(random);
            ASSERT_EQ(solver.suggestValue(edited, suggested), SolverStatus::Ok);
        }
    }

    std::vector<double> freshSolution() {
        Solver fresh;
        for (const SolverConstraint& constraint : anchors) {
            // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
            // returns a value. The required constraints already hold together in the long-lived
            // solver, so none may be refused here.
            EXPECT_EQ(fresh.addConstraint(constraint), SolverStatus::Ok);
        }
        for (const SolverConstraint& constraint : live) {
            EXPECT_EQ(fresh.addConstraint(constraint), SolverStatus::Ok);
        }
        if (solver.hasEditVariable(variables[0])) {
            // An ordinary equality at the same priority stands in for the edit variable and its
            // suggestion.
            EXPECT_EQ(fresh.addConstraint(SolverConstraint(
                          variables[0], SolverConstraint::Relation::Equal, suggested,
                          Strength::fromPriority(kEditPriority))),
                      SolverStatus::Ok);
        }
        fresh.updateVariables();
        return values();
    }

    std::vector<double> values() const {
        std::vector<double> result;
        for (const SolverVariable& variable : variables) {
            result.push_back(variable.value());
        }
        return result;
    }

    // The fixed seed repeats the same run with a given standard library; the distributions may
    // draw differently in another.
    std::mt19937 random{20240611};
    Solver solver;
    std::vector<SolverVariable> variables;
    std::vector<SolverConstraint> anchors;
    std::vector<SolverConstraint> live;
    std::vector<int> freePriorities;
    double suggested = 0;
};

TEST_F(SolverConsistencyTest, IncrementalChangesMatchSolvingFromScratch) {
    for (int i = 0; i < 400; ++i) {
        // A fatal failure inside step() only leaves step(), so this wrapper is what ends the test.
        ASSERT_NO_FATAL_FAILURE(step());
        solver.updateVariables();
        std::vector<double> incremental = values();
        std::vector<double> expected = freshSolution();
        for (int v = 0; v < kVariableCount; ++v) {
            // The tolerance grows with the value: at 99 it is 0.0001.
            ASSERT_NEAR(incremental[v], expected[v], 1e-6 * (1 + std::abs(expected[v])))
                << "variable " << v << " after step " << i;
        }
    }
}

}  // namespace
}  // namespace ui
