// The layout solver on a screen's worth of views: 300 views with left, top,
// width and height, stacked in a column whose width follows the window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "ui/layout/Solver.h"

namespace {

using ui::Solver;
using ui::SolverConstraint;
using ui::SolverExpression;
using ui::SolverVariable;
using ui::Strength;
using Relation = SolverConstraint::Relation;

constexpr int kViewCount = 300;

struct ViewVariables {
    SolverVariable left;
    SolverVariable top;
    SolverVariable width;
    SolverVariable height;
};

struct Column {
    SolverVariable windowWidth;
    std::vector<ViewVariables> views;
    // The spacing above each view but the first.
    std::vector<SolverConstraint> spacings;
};

void require(Solver& solver, const SolverConstraint& constraint) {
    if (solver.addConstraint(constraint) != ui::SolverStatus::Ok) {
        std::abort();
    }
}

SolverConstraint constraint(const SolverExpression& left, Relation relation,
                            const SolverExpression& right, double priority = 1000) {
    return SolverConstraint(left, relation, right, Strength::fromPriority(priority));
}

// Each view sits 8 points below the one above, lines up with it, and keeps an
// intrinsic height through compression resistance and hugging; the first is
// pinned to the window's insets.
Column buildColumn(Solver& solver) {
    Column column;
    column.views.resize(kViewCount);
    if (solver.addEditVariable(column.windowWidth, Strength::fromPriority(999)) != ui::SolverStatus::Ok ||
        solver.suggestValue(column.windowWidth, 375) != ui::SolverStatus::Ok) {
        std::abort();
    }
    for (int i = 0; i < kViewCount; ++i) {
        ViewVariables& view = column.views[i];
        double intrinsicHeight = 20 + (i % 5) * 4;
        if (i == 0) {
            require(solver, constraint(view.left, Relation::Equal, 16));
            require(solver, constraint(view.top, Relation::Equal, 0));
            require(solver, constraint(view.width, Relation::Equal, column.windowWidth - 32));
        } else {
            const ViewVariables& above = column.views[i - 1];
            require(solver, constraint(view.left, Relation::Equal, above.left));
            require(solver, constraint(view.width, Relation::Equal, above.width));
            column.spacings.push_back(
                constraint(view.top, Relation::Equal, above.top + above.height + 8));
            require(solver, column.spacings.back());
        }
        require(solver, constraint(view.height, Relation::GreaterOrEqual, intrinsicHeight, 750));
        require(solver, constraint(view.height, Relation::LessOrEqual, intrinsicHeight, 250));
        require(solver, constraint(view.height, Relation::LessOrEqual, 0.5 * view.width));
    }
    return column;
}

void BM_SolverBuildAndSolve(benchmark::State& state) {
    for (auto _ : state) {
        Solver solver;
        Column column = buildColumn(solver);
        solver.updateVariables();
        benchmark::DoNotOptimize(column.views.back().top.value());
    }
}
BENCHMARK(BM_SolverBuildAndSolve)->Unit(benchmark::kMillisecond);

// A window resize: one suggested width flows into every view's width.
void BM_SolverResolveAfterWidthEdit(benchmark::State& state) {
    Solver solver;
    Column column = buildColumn(solver);
    double width = 375;
    for (auto _ : state) {
        width = width == 375 ? 414 : 375;
        solver.suggestValue(column.windowWidth, width);
        solver.updateVariables();
        benchmark::DoNotOptimize(column.views.back().width.value());
    }
}
BENCHMARK(BM_SolverResolveAfterWidthEdit)->Unit(benchmark::kMicrosecond);

// A spacing in the middle changed in place: every view below it moves.
void BM_SolverResolveAfterSpacingChange(benchmark::State& state) {
    Solver solver;
    Column column = buildColumn(solver);
    const SolverConstraint& spacing = column.spacings[kViewCount / 2];
    double gap = 8;
    for (auto _ : state) {
        gap = gap == 8 ? 12 : 8;
        solver.updateConstant(spacing, -gap);
        solver.updateVariables();
        benchmark::DoNotOptimize(column.views.back().top.value());
    }
}
BENCHMARK(BM_SolverResolveAfterSpacingChange)->Unit(benchmark::kMicrosecond);

// Fitting a view in the middle to a new height that fights its intrinsic size.
void BM_SolverResolveAfterHeightEdit(benchmark::State& state) {
    Solver solver;
    Column column = buildColumn(solver);
    const SolverVariable& height = column.views[kViewCount / 2].height;
    if (solver.addEditVariable(height, Strength::fromPriority(800)) != ui::SolverStatus::Ok) {
        std::abort();
    }
    double suggested = 40;
    for (auto _ : state) {
        suggested = suggested == 40 ? 90 : 40;
        solver.suggestValue(height, suggested);
        solver.updateVariables();
        benchmark::DoNotOptimize(column.views.back().top.value());
    }
}
BENCHMARK(BM_SolverResolveAfterHeightEdit)->Unit(benchmark::kMicrosecond);

}  // namespace
