#pragma once

#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace core {
class Timer;
}

namespace ui {

// A one-line carousel that rolls upwards from item to item by itself, at a
// fixed interval on the run loop's clock, looping without end; with fewer
// than two items it stands still. The user cannot drag it; a tap reports
// the index of the item on show. Items are views the owner makes and fills
// by index; each fills the carousel's bounds. Create with create().
class RollingCycleView : public View {
public:
    using ItemFactory = std::function<std::shared_ptr<View>()>;
    using FillItem = std::function<void(View& item, int index)>;
    using TapHandler = std::function<void(int index)>;

    static constexpr double kRollSeconds = 0.3;

    static std::shared_ptr<RollingCycleView> create(int64_t intervalMs, ItemFactory factory, FillItem fill);
    RollingCycleView(int64_t intervalMs, ItemFactory factory, FillItem fill);
    ~RollingCycleView() override;

    // Shows item 0 of count and restarts the clock.
    void setItemCount(int count);
    int itemCount() const { return itemCount_; }
    int currentIndex() const { return currentIndex_; }
    void setTapHandler(TapHandler handler) { tapHandler_ = std::move(handler); }
    // Ends a roll half-way, so that one whole item is on show.
    void adjustWhenControllerViewWillAppear();

    void layoutSubviews() override;

private:
    void setup();
    void roll();
    void placeItems();

    int64_t intervalMs_;
    ItemFactory factory_;
    FillItem fill_;
    TapHandler tapHandler_;
    std::shared_ptr<View> current_;
    std::shared_ptr<View> next_;
    std::shared_ptr<core::Timer> timer_;
    int itemCount_ = 0;
    int currentIndex_ = 0;
    bool rolling_ = false;
};

}  // namespace ui
