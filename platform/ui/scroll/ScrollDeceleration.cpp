#include "ui/scroll/ScrollDeceleration.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Closer than this to where it comes to rest, the content is there.
constexpr double kRestDistance = 0.5;
// Stiffness of the bounce back, per millisecond: an overshoot comes back in
// about half a second.
constexpr double kSpringOmega = 0.015;
// Longest a spring is followed; it has long settled by then.
constexpr double kMaxSpringMs = 5000;

}  // namespace

double ScrollDeceleration::decay(double rate) { return -std::log(std::clamp(rate, 0.5, 0.9999)); }

double ScrollDeceleration::projectedOffset(double offset, double velocity, double rate) {
    return offset + velocity / decay(rate);
}

ScrollDeceleration::ScrollDeceleration(const Release& release) {
    const double k = decay(release.rate);
    const double target = std::clamp(release.target, release.minOffset, release.maxOffset);
    const double offset = release.offset;
    start_ = offset;
    rest_ = target;

    if (offset < release.minOffset || offset > release.maxOffset) {
        if (release.bounces) {
            springFrom(offset, release.velocity, 0);
        } else {
            glideTo(target, release.velocity, k);
        }
        return;
    }
    const double natural = projectedOffset(offset, release.velocity, release.rate);
    const double naturalRest = std::clamp(natural, release.minOffset, release.maxOffset);
    const bool redirected = std::abs(target - naturalRest) >= kRestDistance;
    if (!redirected && natural != naturalRest) {
        glideIntoLimit(naturalRest, release.velocity, k, release.bounces);
    } else {
        glideTo(target, release.velocity, k);
    }
}

double ScrollDeceleration::offsetAt(double elapsedMs) const {
    if (elapsedMs >= durationMs_) return rest_;
    if (springs_ && elapsedMs >= springStartMs_) return springAt(elapsedMs);
    return glideAt(std::max(0.0, elapsedMs));
}

void ScrollDeceleration::shift(double delta) {
    start_ += delta;
    springOffset_ += delta;
    rest_ += delta;
}

double ScrollDeceleration::glideAt(double elapsedMs) const {
    return start_ + distance_ * (1 - std::exp(-k_ * std::min(elapsedMs, glideEndMs_)));
}

double ScrollDeceleration::springAt(double elapsedMs) const {
    const double tau = elapsedMs - springStartMs_;
    const double displacement = springOffset_ - rest_;
    return rest_ +
           (displacement + (springVelocity_ + kSpringOmega * displacement) * tau) * std::exp(-kSpringOmega * tau);
}

void ScrollDeceleration::glideTo(double target, double velocity, double decay) {
    distance_ = target - start_;
    if (std::abs(distance_) < kRestDistance) {
        durationMs_ = 0;
        return;
    }
    // As fast as the finger left it, and never slower than the rate.
    k_ = std::max(velocity / distance_, decay);
    glideEndMs_ = std::log(std::abs(distance_) / kRestDistance) / k_;
    durationMs_ = glideEndMs_;
}

void ScrollDeceleration::glideIntoLimit(double limit, double velocity, double decay, bool bounces) {
    distance_ = velocity / decay;
    k_ = decay;
    // The moment the glide reaches the limit, and its speed there.
    const double reached = 1 - (limit - start_) / distance_;
    glideEndMs_ = reached > 0 ? -std::log(reached) / k_ : 0;
    if (!bounces) {
        // The content stops dead at the limit.
        durationMs_ = glideEndMs_;
        return;
    }
    springFrom(limit, velocity * std::max(reached, 0.0), glideEndMs_);
}

void ScrollDeceleration::springFrom(double offset, double velocity, double startMs) {
    springs_ = true;
    springStartMs_ = startMs;
    springOffset_ = offset;
    springVelocity_ = velocity;
    durationMs_ = springSettleMs();
}

double ScrollDeceleration::springSettleMs() const {
    // The spring swings past rest at most once; it has settled from the first
    // millisecond after its turn on which it lies within reach of rest.
    const double displacement = springOffset_ - rest_;
    const double turnDenominator = kSpringOmega * (springVelocity_ + kSpringOmega * displacement);
    const double turn = turnDenominator != 0 ? std::max(0.0, springVelocity_ / turnDenominator) : 0;
    for (double tau = std::ceil(turn); tau < kMaxSpringMs; tau += 1) {
        if (std::abs(springAt(springStartMs_ + tau) - rest_) < kRestDistance) return springStartMs_ + tau;
    }
    return springStartMs_ + kMaxSpringMs;
}

}  // namespace ui
