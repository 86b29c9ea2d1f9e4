/*
 * Shows the chosen day and a drop-down arrow on the left and two column titles on the right. All
 * taps meet in p_action, which flips the arrow and reports the result; the arrow button's selected
 * flag is the only place this class keeps the open state. setDaysAgo changes the day's text and
 * asks for a new layout, because layoutSubviews derives the left side's positions from the
 * measured texts. The subviews are made in setupViews, so a header has to come from initWithFrame.
 */
#include "Business/Other/Rank/VW/PXMProfitRankHeaderVW.h"

#include "Extension/UIButton+Action.h"
#include "Extension/UIView+Extension.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"

#include <algorithm>

namespace {

constexpr double kDayHeaderLeft = 20;
constexpr double kDayHeaderGap = 4;
constexpr double kDayHeaderArrowSide = 12;
constexpr double kDayHeaderColumnWidth = 60;
constexpr double kDayHeaderRightInset = 20;
constexpr const char* kDayHeaderBackgroundRgb = "17191C";

}  // namespace

std::shared_ptr<PXMProfitRankHeaderVW> PXMProfitRankHeaderVW::initWithFrame(const ui::Rect& frame) {
    auto header = std::make_shared<PXMProfitRankHeaderVW>();
    header->setFrame(frame);
    header->setupViews();
    return header;
}

void PXMProfitRankHeaderVW::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(*ui::Color::fromHex(kDayHeaderBackgroundRgb));
    const ui::Font medium = ui::Font::system(13, ui::FontWeight::medium);
    timeTextLabel_ = std::make_shared<ui::Label>();
    timeTextLabel_->setText(BundleEx::localized("Home_Genius_Filter_Time"));
    timeTextLabel_->setFont(medium);
    timeTextLabel_->setTextColor(ui::Color::white());
    // The caption is a plain label, so it has to accept touches for the action below to be
    // reached.
    timeTextLabel_->setUserInteractionEnabled(true);
    // The header owns the label through a member, and the label keeps this callback; a strong
    // reference to the header in it would form a cycle and keep both alive.
    addAction(timeTextLabel_, core::weakCallback(this, [](PXMProfitRankHeaderVW& self, auto&&...) { self.p_action(); }));
    timeButton_ = std::make_shared<ui::Button>();
    timeButton_->titleLabel()->setFont(medium);
    timeButton_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    arrowButton_ = std::make_shared<ui::Button>();
    arrowButton_->setImage(ui::Image::named("icon_rank_triangle_down"), ui::ControlState::normal);
    // Selected means open, so the arrow turns up by itself when p_action sets the flag.
    arrowButton_->setImage(ui::Image::named("icon_rank_triangle_up"), ui::ControlState::selected);
    for (const auto& button : {timeButton_, arrowButton_}) {
        handleButtonSingleTapEvent(*button, ui::ControlEvents::touchUpInside,
                                   core::weakCallback(this, [](PXMProfitRankHeaderVW& self, ui::Button&) { self.p_action(); }));
    }
    // Capturing theme by reference is fine here, as the lambda is used only within this method.
    const auto columnTitle = [&theme](const char* key) {
        auto label = std::make_shared<ui::Label>();
        label->setText(BundleEx::localized(key));
        label->setFont(ui::Font::system(13));
        label->setTextColor(theme.lightTitleColor);
        label->setTextAlignment(ui::TextAlignment::right);
        return label;
    };
    profitTextLabel_ = columnTitle("Home_Genius_Filter_Profit");
    bonusTextLabel_ = columnTitle("Ranking_Bonus");
    for (const std::shared_ptr<ui::View>& view : std::initializer_list<std::shared_ptr<ui::View>>{
             timeTextLabel_, timeButton_, arrowButton_, profitTextLabel_, bonusTextLabel_}) {
        addSubview(view);
    }
}

void PXMProfitRankHeaderVW::setDaysAgo(const PXMProfitTimeDTO& day) {
    daysAgo_ = day;
    timeButton_->setTitle(day.time.value_or(""), ui::ControlState::normal);
    // A longer or shorter day changes the button's width and so moves the arrow after it.
    setNeedsLayout();
}

// Callers other than the taps go through the same path: a call while open closes the arrow and
// runs the block with false.
void PXMProfitRankHeaderVW::p_action() {
    arrowButton_->setSelected(!arrowButton_->isSelected());
    // Runs after the flip, so the block gets the new state: from closed it is told true.
    if (block_) block_(arrowButton_->isSelected());
}

void PXMProfitRankHeaderVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Size size = bounds().size;
    const ui::Size caption = timeTextLabel_->sizeThatFits(size);
    timeTextLabel_->setFrame({kDayHeaderLeft, 0, caption.width, size.height});
    // Measures the title label rather than the button, so the button is just as wide as its text.
    // With a caption 30 wide and a day 70 wide, the caption ends at 50, the day runs from 54 to
    // 124 and the arrow starts at 128.
    const ui::Size day = timeButton_->titleLabel()->sizeThatFits(size);
    timeButton_->setFrame({timeTextLabel_->frame().maxX() + kDayHeaderGap, 0, day.width, size.height});
    arrowButton_->setFrame({timeButton_->frame().maxX() + kDayHeaderGap, (size.height - kDayHeaderArrowSide) / 2,
                            kDayHeaderArrowSide, kDayHeaderArrowSide});
    // The columns are placed from the right edge inwards, whatever the left side takes. At a width
    // of 375 the bonus column starts at 295 and the profit column at 231, ending 4 before the
    // bonus.
    const double bonusX = size.width - kDayHeaderRightInset - kDayHeaderColumnWidth;
    bonusTextLabel_->setFrame({bonusX, 0, kDayHeaderColumnWidth, size.height});
    profitTextLabel_->setFrame(
        {bonusX - kDayHeaderGap - kDayHeaderColumnWidth, 0, kDayHeaderColumnWidth, size.height});
}
