#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class ViewController;
}

// The one-time notices a page raises as answers come in (the Me tab's VIP
// notice and live-account expiry warning). An answer comes while the person
// may already be reaching for something on the page: a notice put up then
// would take that tap on its dim background and go unread. So a notice
// waits until no touch has come for kStillMs since it was raised, and then
// comes up only while the page itself is the screen on top; otherwise it is
// dropped, as the page raises it again when it next appears. Notices
// waiting together come up together, one after another. Main thread only.
class PXMStillScreenNotices : public std::enable_shared_from_this<PXMStillScreenNotices> {
public:
    // How long the screen must have been free of touches before a notice comes up.
    static constexpr int64_t kStillMs = 1500;
    using Show = std::function<void()>;

    explicit PXMStillScreenNotices(std::weak_ptr<ui::ViewController> page) : page_(std::move(page)) {}

    // show puts the notice up (and records that it was told); it takes the
    // place of a notice of the same name still waiting.
    void raise(const std::string& name, Show show);

private:
    void showWhenStill(uint64_t touchesSeen);
    void showWaiting();

    std::weak_ptr<ui::ViewController> page_;
    std::vector<std::pair<std::string, Show>> waiting_;
    // Counts the waits begun: a notice raised later starts a wait of its own,
    // and the earlier one ends without showing anything.
    uint64_t waits_ = 0;
};
