#pragma once

#include <functional>
#include <memory>

// One step of a serial queue that finishes only when the code it runs says
// so: start() hands block, on the next turn of the main queue, a done
// callback that ends the step. done holds the step weakly (a step that has
// gone is not revived) and counts once; a step cancelled before its block
// ran finishes without running it. Main thread only. Create with create().
class PXMPreLoadWaitOperation : public std::enable_shared_from_this<PXMPreLoadWaitOperation> {
public:
    using Done = std::function<void()>;
    using Block = std::function<void(Done done)>;

    static std::shared_ptr<PXMPreLoadWaitOperation> create(Block block);
    explicit PXMPreLoadWaitOperation(Block block) : block_(std::move(block)) {}

    void start();
    void cancel() { cancelled_ = true; }
    // Ends the step; later calls do nothing.
    void done();

    bool isExecuting() const { return executing_; }
    bool isFinished() const { return finished_; }
    bool isCancelled() const { return cancelled_; }
    // Told once, when the step finishes (the queue starts the next step).
    void setCompletionBlock(std::function<void()> completion) { completion_ = std::move(completion); }

private:
    Block block_;
    std::function<void()> completion_;
    bool executing_ = false;
    bool finished_ = false;
    bool cancelled_ = false;
};
