#pragma once

#include <vector>

#include "ui/layout/SolverVariable.h"

namespace ui {

// A linear expression: constant + sum of coefficient * variable. Variables and
// numbers convert to expressions, so "2 * width + 8" reads as written.
class SolverExpression {
public:
    struct Term {
        SolverVariable variable;
        double coefficient = 1;
    };

    SolverExpression(double constant = 0) : constant_(constant) {}  // NOLINT: numbers are expressions
    SolverExpression(const SolverVariable& variable, double coefficient = 1);  // NOLINT: so are variables

    const std::vector<Term>& terms() const { return terms_; }
    double constant() const { return constant_; }
    void setConstant(double constant) { constant_ = constant; }

    // With the variables' values from the last Solver::updateVariables.
    double value() const;
    // False when a coefficient or the constant is infinite or not a number.
    bool isFinite() const;

    SolverExpression& operator+=(const SolverExpression& other);
    SolverExpression& operator-=(const SolverExpression& other);
    SolverExpression& operator*=(double factor);

private:
    std::vector<Term> terms_;
    double constant_ = 0;
};

SolverExpression operator+(SolverExpression left, const SolverExpression& right);
SolverExpression operator-(SolverExpression left, const SolverExpression& right);
SolverExpression operator-(SolverExpression expression);
SolverExpression operator*(SolverExpression expression, double factor);
SolverExpression operator*(double factor, SolverExpression expression);

}  // namespace ui
