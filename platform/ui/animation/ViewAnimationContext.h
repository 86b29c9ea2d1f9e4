#pragma once

#include "ui/animation/TimingFunction.h"

#include <functional>
#include <memory>
#include <string_view>

namespace ui {

class Layer;

// The block-based view animation: while the changes run, every animatable
// property set on a view's layer gets an animation from the value showing
// now to the new value, which the layer's model takes at once. Blocks nest;
// the innermost one decides. The completion runs once, after the last of
// the block's animations has stopped, with whether all of them finished.
class ViewAnimationContext {
public:
    struct Parameters {
        double duration = 0;
        double delay = 0;
        TimingFunction timing = TimingFunction::easeInOut();
        bool repeats = false;
        bool autoreverses = false;
    };

    static void run(const Parameters& parameters, const std::function<void()>& changes,
                    std::function<void(bool finished)> completion);
    // Changes made here take effect at once, even inside an animation block.
    static void runWithoutAnimation(const std::function<void()>& changes);
    // The block whose changes are running now, if any.
    static ViewAnimationContext* current();

    // Animates a property of a view's layer that is about to change.
    void animateChange(Layer& layer, std::string_view keyPath);

private:
    struct Completion;

    explicit ViewAnimationContext(const Parameters& parameters, std::shared_ptr<Completion> completion);

    Parameters parameters_;
    std::shared_ptr<Completion> completion_;
};

}  // namespace ui
