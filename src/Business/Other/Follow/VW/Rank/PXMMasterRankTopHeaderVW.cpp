/*
 * Lays out two pill buttons side by side and keeps exactly one of them selected. create() builds
 * the bar, and both taps go through choose, which moves the selection and then reports the period
 * to the block. The buttons are sized by their localized titles, so the second one can be placed
 * only after the first has its frame.
 */
#include "Business/Other/Follow/VW/Rank/PXMMasterRankTopHeaderVW.h"

#include "Extension/UIButton+Action.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/view/Layer.h"

#include <utility>

namespace {

constexpr double kTopRankButtonHeight = 24;
constexpr double kTopRankButtonRoom = 30;
// Half the button height of 24, which rounds the ends completely.
constexpr double kTopRankButtonCorner = 12;
constexpr double kTopRankFirstLeft = 20;
constexpr double kTopRankButtonGap = 15;
constexpr double kTopRankFontSize = 12;

std::shared_ptr<ui::Button> topRankButton(const char* key, double left) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto button = std::make_shared<ui::Button>();
    button->setTitle(BundleEx::localized(key), ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(kTopRankFontSize));
    button->setTitleColor(theme.subtitleColor, ui::ControlState::normal);
    button->setTitleColor(theme.mainColor, ui::ControlState::selected);
    button->setBackgroundColor(theme.backgroundColor);
    button->layer()->setCornerRadius(kTopRankButtonCorner);
    // The title and font have to be set before this measurement. A title 40 wide gives a button 70
    // wide, and the y below is (42 - 24) / 2 = 9.
    const double width = button->titleLabel()->sizeThatFits({0, 0}).width + kTopRankButtonRoom;
    button->setFrame({left, (PXMMasterRankTopHeaderVW::kHeight - kTopRankButtonHeight) / 2, width, kTopRankButtonHeight});
    return button;
}

}  // namespace

std::shared_ptr<PXMMasterRankTopHeaderVW> PXMMasterRankTopHeaderVW::create() {
    auto bar = std::make_shared<PXMMasterRankTopHeaderVW>();
    bar->setupViews();
    return bar;
}

void PXMMasterRankTopHeaderVW::setupViews() {
    setFrame({0, 0, zt_shorterSide(), kHeight});
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    weekButton_ = topRankButton("Genius_Rank_Week", kTopRankFirstLeft);
    // A week button 70 wide ends at 90, so the month button starts at 105.
    monthButton_ = topRankButton("Genius_Rank_Month", weekButton_->frame().maxX() + kTopRankButtonGap);
    // Selected directly and not through choose, so building the bar reports no period.
    weekButton_->setSelected(true);
    handleButtonSingleTapEvent(*weekButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterRankTopHeaderVW& bar, ui::Button&) {
                                   bar.choose(false);
                               }));
    handleButtonSingleTapEvent(*monthButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterRankTopHeaderVW& bar, ui::Button&) {
                                   bar.choose(true);
                               }));
    addSubview(weekButton_);
    addSubview(monthButton_);
}

// Both buttons are updated before the block runs, so the block finds the new selection in place.
// Without a block only the selection changes.
void PXMMasterRankTopHeaderVW::choose(bool month) {
    weekButton_->setSelected(!month);
    monthButton_->setSelected(month);
    if (block_) block_(month);
}
