/*
 * Builds a strip with a date label and a two-button switch, and keeps the switch, the stored flag
 * and the listener in step. Taps and the setter all end in choose, which is the one place that
 * changes the selection after setup. The selected button decides whether a choice is new, so the
 * buttons' selected states and isMonth_ have to change together. The views are made in the setup
 * run by the factory, and the setters need them to exist.
 */
#include "Business/Other/Follow/VW/Rank/PXMMasterRankDateHeaderView.h"

#include "Extension/UIButton+Action.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

namespace {

// The two buttons fill the switch exactly: the first spans 4 to 66 and the second starts at 132 -
// 4 - 62 = 66, so there is no gap between them. A change to one width has to be balanced in the
// others.
constexpr double kRankSwitchWidth = 132;
constexpr double kRankSwitchHeight = 26;
constexpr double kRankSwitchTop = 20;
constexpr double kRankSwitchRight = 15;
constexpr double kRankSwitchButtonWidth = 62;
constexpr double kRankSwitchButtonHeight = 20;
constexpr double kRankSwitchInset = 4;

std::shared_ptr<ui::Button> rankSwitchButton(const char* key, double x) {
    const ui::Color gold = *ui::Color::fromHex("FCE699");
    auto button = std::make_shared<ui::Button>();
    button->setFrame({x, (kRankSwitchHeight - kRankSwitchButtonHeight) / 2, kRankSwitchButtonWidth,
                      kRankSwitchButtonHeight});
    button->setTitle(BundleEx::localized(key), ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(13, ui::FontWeight::medium));
    button->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    button->setTitleColor(ui::Color::white(0.5), ui::ControlState::normal);
    button->setTitleColor(PXMThemeManager::sharedManager().titleColor, ui::ControlState::selected);
    // The fill and title colour are registered per control state, so flipping setSelected is
    // enough to restyle a button.
    button->setBackgroundImage(zt_imageWithPureColor(gold.withAlpha(0.1)), ui::ControlState::normal);
    button->setBackgroundImage(zt_imageWithPureColor(gold), ui::ControlState::selected);
    button->layer()->setCornerRadius(1);
    // Clipping makes the background image follow the rounded corners.
    button->setClipsToBounds(true);
    return button;
}

}  // namespace

std::shared_ptr<PXMMasterRankDateHeaderView> PXMMasterRankDateHeaderView::create() {
    auto strip = std::make_shared<PXMMasterRankDateHeaderView>();
    strip->setupViews();
    return strip;
}

void PXMMasterRankDateHeaderView::setupViews() {
    const double width = zt_shorterSide();
    setFrame({0, 0, width, kHeight});
    setBackgroundColor(ui::Color::clear());
    // The switch is placed from the right edge: on a width of 375 it starts at 375 - 15 - 132 =
    // 228.
    buttonContainer_ = std::make_shared<ui::View>(
        ui::Rect{width - kRankSwitchRight - kRankSwitchWidth, kRankSwitchTop, kRankSwitchWidth, kRankSwitchHeight});
    buttonContainer_->setBackgroundColor(ui::Color::fromHex("FCE699")->withAlpha(0.1));
    buttonContainer_->layer()->setCornerRadius(1);
    addSubview(buttonContainer_);
    weekButton_ = rankSwitchButton("Weekly", kRankSwitchInset);
    monthButton_ = rankSwitchButton("Monthly", kRankSwitchWidth - kRankSwitchInset - kRankSwitchButtonWidth);
    // Matches the initial false of isMonth_. It is set directly because choose would return early
    // or report a change, depending on the state, and this is neither.
    weekButton_->setSelected(true);
    handleButtonSingleTapEvent(*weekButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterRankDateHeaderView& strip, ui::Button&) {
                                   strip.weekButtonTapped();
                               }));
    handleButtonSingleTapEvent(*monthButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterRankDateHeaderView& strip, ui::Button&) {
                                   strip.monthButtonTapped();
                               }));
    buttonContainer_->addSubview(weekButton_);
    buttonContainer_->addSubview(monthButton_);
    dateLabel_ = std::make_shared<ui::Label>();
    dateLabel_->setFont(ui::Font::system(13, ui::FontWeight::medium));
    dateLabel_->setTextColor(ui::Color::white());
    // Starting at 15 and 25 narrower than the switch's x, the label ends 10 before the switch: 15
    // to 218 when the switch is at 228. The lower bound of 0 prevents a negative width.
    dateLabel_->setFrame({15, buttonContainer_->frame().y(), std::max(0.0, buttonContainer_->frame().x() - 25),
                          kRankSwitchHeight});
    addSubview(dateLabel_);
}

void PXMMasterRankDateHeaderView::setTime(const std::optional<std::string>& time) {
    // A missing time becomes an empty string, so the label is cleared and no old period stays.
    time_ = time.value_or("");
    dateLabel_->setText(time_);
}

void PXMMasterRankDateHeaderView::setIsMonth(bool isMonth) { choose(isMonth); }

void PXMMasterRankDateHeaderView::weekButtonTapped() { choose(false); }

void PXMMasterRankDateHeaderView::monthButtonTapped() { choose(true); }

void PXMMasterRankDateHeaderView::choose(bool month) {
    const auto& tapped = month ? monthButton_ : weekButton_;
    // Returning here keeps a repeated choice from reaching the block. From the weekly start,
    // choose(true) passes and reports true, while a second choose(true) stops here.
    if (tapped->isSelected()) return;
    tapped->setSelected(true);
    (month ? weekButton_ : monthButton_)->setSelected(false);
    // The flag is stored before the block runs, so a block that reads isMonth() sees the new
    // period.
    isMonth_ = month;
    if (block_) block_(isMonth_);
}
