#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>

// Which way a shake moves the view. Other values move nothing, but the shake
// still runs its steps and its completion.
enum class PXMShakeDirection : int {
    horizontal = 0,
    vertical = 1,
    // By thousandths of pi radians.
    rotation = 2,
};

using ShakeCompletion = std::function<void()>;

// Shakes the view to signal a refused input: times + 1 moves of alternating
// sign (+delta, -delta, +delta, ...) of speed seconds each, eased in and
// out, then a move of speed seconds back to rest (the identity transform),
// after which the completion runs once. The default is 5 times, 5 points,
// 0.03 seconds, horizontally. The view is held weakly: once it is gone, the
// remaining steps and the completion do not run.
void shake(const std::shared_ptr<ui::View>& view);
void shake(const std::shared_ptr<ui::View>& view, int times, double delta);
void shake(const std::shared_ptr<ui::View>& view, int times, double delta, ShakeCompletion completion);
void shake(const std::shared_ptr<ui::View>& view, int times, double delta, double speed);
void shake(const std::shared_ptr<ui::View>& view, int times, double delta, double speed, ShakeCompletion completion);
void shake(const std::shared_ptr<ui::View>& view, int times, double delta, double speed,
           PXMShakeDirection shakeDirection);
void shake(const std::shared_ptr<ui::View>& view, int times, double delta, double speed,
           PXMShakeDirection shakeDirection, ShakeCompletion completion);
