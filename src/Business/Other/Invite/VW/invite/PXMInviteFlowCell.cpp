/*
 * Draws a step as a small dot between two line segments, with a wrapped title and explanation to
 * its right. Texts arrive through setDict, which asks for a new layout because the explanation
 * starts where the measured title ends. The row height is computed without a cell, from the same
 * fonts and measuring helper as the layout, so a change to fonts or margins has to be made with
 * both in mind.
 */
#include "Business/Other/Invite/VW/invite/PXMInviteFlowCell.h"

#include "Extension/NSString+TextSize.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "StockChart/DashLine/PXMDashLineView.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kStepDotSide = 7;
constexpr double kStepDotTop = 8;
constexpr double kStepDotLeft = 24;
constexpr double kStepTextGap = 16;
constexpr double kStepTextRight = 13;
constexpr double kStepTitleTop = 5;
constexpr double kStepLineGap = 4;
constexpr uint32_t kStepRedRgb = 0xE33A39;
constexpr uint32_t kStepPanelRgb = 0xFAF4EB;

// The width is fixed and the height unbounded, so the text wraps as far as it needs; the added
// point keeps the result just above the measured height.
double stepTextHeight(const std::string& text, const ui::Font& font, double width) {
    return boundingRectWithfont(text, font, {width, std::numeric_limits<double>::max()}).height + 1;
}

ui::Font stepTitleFont() { return ui::Font::system(14, ui::FontWeight::medium); }
ui::Font stepSubtitleFont() { return ui::Font::system(12); }

}  // namespace

double PXMInviteFlowCell::rowHeightWithTitle(const std::string& title, const std::string& subtitle) {
    // On a screen whose shorter side is 375 the texts are measured at 295. layoutSubviews reaches
    // the same 295 in a content view 355 wide: 47 up to the text's left edge and 13 at its right.
    const double width = zt_shorterSide() - 55 - 25;
    return 9 + stepTextHeight(title, stepTitleFont(), width) + stepTextHeight(subtitle, stepSubtitleFont(), width);
}

void PXMInviteFlowCell::pxm_initUI() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(ui::Color::fromRgbValue(kStepPanelRgb));
    setBackgroundColor(ui::Color::fromRgbValue(kStepPanelRgb));
    numberLabel_ = std::make_shared<ui::Label>();
    numberLabel_->setBackgroundColor(ui::Color::fromRgbValue(kStepRedRgb));
    // Half the side as radius turns the square label into a round dot.
    numberLabel_->layer()->setCornerRadius(kStepDotSide / 2);
    numberLabel_->setClipsToBounds(true);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(stepTitleFont());
    titleLabel_->setTextColor(theme.titleColor);
    // 0 lifts the limit on lines, to match a height measured without one.
    titleLabel_->setNumberOfLines(0);
    subtitleLabel_ = std::make_shared<ui::Label>();
    subtitleLabel_->setFont(stepSubtitleFont());
    subtitleLabel_->setTextColor(ui::Color::fromRgbValue(0x646476));
    subtitleLabel_->setNumberOfLines(0);
    const auto line = [&theme] {
        // A dash with no gap: one continuous line.
        return PXMDashLineView::dashLineViewWithMftSettleLineLength(2, 0, ui::Color::fromRgbValue(kStepRedRgb),
                                                                   theme.backgroundColor, false);
    };
    topLine_ = line();
    bottomLine_ = line();
    for (const std::shared_ptr<ui::View>& view : std::initializer_list<std::shared_ptr<ui::View>>{
             topLine_, bottomLine_, numberLabel_, titleLabel_, subtitleLabel_}) {
        contentView()->addSubview(view);
    }
}

void PXMInviteFlowCell::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    numberLabel_->setFrame({kStepDotLeft, kStepDotTop, kStepDotSide, kStepDotSide});
    const double textLeft = numberLabel_->frame().maxX() + kStepTextGap;
    const double textWidth = std::max(0.0, bounds.width() - textLeft - kStepTextRight);
    const double titleHeight = stepTextHeight(titleLabel_->text(), stepTitleFont(), textWidth);
    titleLabel_->setFrame({textLeft, kStepTitleTop, textWidth, titleHeight});
    // The explanation takes what the title leaves, less 4.5 at the bottom; in a row too short for
    // both its height stops at 0.
    subtitleLabel_->setFrame({textLeft, titleLabel_->frame().maxY(), textWidth,
                              std::max(0.0, bounds.height() - 4.5 - titleLabel_->frame().maxY())});
    // The vertical line straddles its view's left edge: that edge is the dot's centre.
    const double lineX = numberLabel_->frame().midX();
    // The dot spans 8 to 15, so with the gap of 4 this segment ends at 4 and the lower one starts
    // at 19; in a row 60 high the lower one is 41 long.
    topLine_->setFrame({lineX, 0, 1, std::max(0.0, numberLabel_->frame().minY() - kStepLineGap)});
    const double belowDot = numberLabel_->frame().maxY() + kStepLineGap;
    bottomLine_->setFrame({lineX, belowDot, 1, std::max(0.0, bounds.height() - belowDot)});
}

void PXMInviteFlowCell::setDict(const Step& dict) {
    dict_ = dict;
    const auto text = [&dict](const char* key) {
        // A missing key gives an empty text, so a reused cell keeps nothing of its former step.
        const auto found = dict.find(key);
        return found == dict.end() ? std::string() : found->second;
    };
    titleLabel_->setText(text("title"));
    subtitleLabel_->setText(text("subtitle"));
    setNeedsLayout();
}
