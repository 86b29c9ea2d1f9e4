/*
 * Builds linear expressions by collecting terms in a list and a constant beside it. The free
 * operators take their first or only expression operand by value and apply the compound operators
 * to that copy, so the caller's expression is untouched.
 */
#include "ui/layout/SolverExpression.h"

#include <cmath>

namespace ui {

SolverExpression::SolverExpression(const SolverVariable& variable, double coefficient)
    : terms_{Term{variable, coefficient}} {}

double SolverExpression::value() const {
    double result = constant_;
    for (const Term& term : terms_) {
        result += term.coefficient * term.variable.value();
    }
    return result;
}

// The variables' current values are not looked at, only the coefficients and the constant.
bool SolverExpression::isFinite() const {
    if (!std::isfinite(constant_)) {
        return false;
    }
    for (const Term& term : terms_) {
        if (!std::isfinite(term.coefficient)) {
            return false;
        }
    }
    return true;
}

// Terms are appended, not merged: x + x holds two terms of coefficient 1, and x - x holds 1 and -1
// rather than nothing. Code that walks terms() has to add up repeats itself.
SolverExpression& SolverExpression::operator+=(const SolverExpression& other) {
    terms_.insert(terms_.end(), other.terms_.begin(), other.terms_.end());
    constant_ += other.constant_;
    return *this;
}

SolverExpression& SolverExpression::operator-=(const SolverExpression& other) {
    for (const Term& term : other.terms_) {
        terms_.push_back(Term{term.variable, -term.coefficient});
    }
    constant_ -= other.constant_;
    return *this;
}

SolverExpression& SolverExpression::operator*=(double factor) {
    for (Term& term : terms_) {
        term.coefficient *= factor;
    }
    constant_ *= factor;
    return *this;
}

SolverExpression operator+(SolverExpression left, const SolverExpression& right) {
    left += right;
    return left;
}

SolverExpression operator-(SolverExpression left, const SolverExpression& right) {
    left -= right;
    return left;
}

SolverExpression operator-(SolverExpression expression) {
    expression *= -1;
    return expression;
}

SolverExpression operator*(SolverExpression expression, double factor) {
    expression *= factor;
    return expression;
}

SolverExpression operator*(double factor, SolverExpression expression) {
    expression *= factor;
    return expression;
}

}  // namespace ui
