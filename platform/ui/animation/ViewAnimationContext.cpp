#include "ui/animation/ViewAnimationContext.h"

#include "core/RunLoop.h"
#include "ui/animation/Animation.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/view/Layer.h"

#include <string>
#include <vector>

namespace ui {

// Counts the block's animations that have not stopped yet.
struct ViewAnimationContext::Completion {
    std::function<void(bool)> callback;
    int running = 0;
    bool allFinished = true;
    bool blockDone = false;

    void animationStopped(bool finished) {
        --running;
        allFinished = allFinished && finished;
        callIfDone();
    }
    void callIfDone() {
        if (!blockDone || running > 0 || !callback) return;
        auto call = std::move(callback);
        callback = nullptr;
        call(allFinished);
    }
};

namespace {

// Innermost last; a null entry is a block without animation.
std::vector<ViewAnimationContext*>& stack() {
    static std::vector<ViewAnimationContext*> contexts;
    return contexts;
}

// Pops the entry even when the changes throw.
struct StackEntry {
    explicit StackEntry(ViewAnimationContext* context) { stack().push_back(context); }
    ~StackEntry() { stack().pop_back(); }
    StackEntry(const StackEntry&) = delete;
    StackEntry& operator=(const StackEntry&) = delete;
};

}  // namespace

ViewAnimationContext::ViewAnimationContext(const Parameters& parameters, std::shared_ptr<Completion> completion)
    : parameters_(parameters), completion_(std::move(completion)) {}

void ViewAnimationContext::run(const Parameters& parameters, const std::function<void()>& changes,
                               std::function<void(bool)> completion) {
    auto tracker = std::make_shared<Completion>();
    tracker->callback = std::move(completion);
    if (parameters.duration <= 0) {
        runWithoutAnimation(changes);
    } else {
        ViewAnimationContext context(parameters, tracker);
        StackEntry entry(&context);
        if (changes) changes();
    }
    tracker->blockDone = true;
    // A block that animated nothing still reports, from the loop as the
    // platform does, never from inside the call.
    if (tracker->running == 0) core::dispatchMain([tracker] { tracker->callIfDone(); });
}

void ViewAnimationContext::runWithoutAnimation(const std::function<void()>& changes) {
    StackEntry entry(nullptr);
    if (changes) changes();
}

ViewAnimationContext* ViewAnimationContext::current() { return stack().empty() ? nullptr : stack().back(); }

void ViewAnimationContext::animateChange(Layer& layer, std::string_view keyPath) {
    // The animation starts from what shows now, so that an animation
    // replacing a running one carries on from where that one was.
    const auto from = layer.presentation()->valueForKeyPath(keyPath);
    if (!from) return;
    BasicAnimation animation{std::string(keyPath)};
    animation.fromValue = *from;
    animation.duration = parameters_.duration;
    animation.beginTime = parameters_.delay;
    // During a delay the old value keeps showing.
    animation.fillMode = parameters_.delay > 0 ? FillMode::backwards : FillMode::removed;
    animation.timingFunction = parameters_.timing;
    animation.repeatCount = parameters_.repeats ? Animation::kInfinity : 0;
    animation.autoreverses = parameters_.autoreverses;
    animation.didStop = [tracker = completion_](bool finished) { tracker->animationStopped(finished); };
    ++completion_->running;
    layer.addAnimation(animation, std::string(keyPath));
}

}  // namespace ui
