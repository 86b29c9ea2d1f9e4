/*
 * Restyles the inherited column header for the message centre: the base setup runs first, then a
 * rounded strip goes in and the titles get its colour and new frames.
 */
#include "Business/User/Bonus/VW/PXMMessageBonusHeaderView.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kMessageColumnsLeft = 24;
constexpr double kMessageStripLeft = 12;
constexpr double kMessageStripRadius = 2;
constexpr uint32_t kMessageStripRgb = 0xFAFAFA;

}  // namespace

void PXMMessageBonusHeaderView::p_setupView() {
    PXMBonusHeaderVW::p_setupView();
    const double width = zt_shorterSide();
    setFrame({0, 0, width, kMessageHeight});
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    const ui::Color strip = ui::Color::fromRgbValue(kMessageStripRgb);
    auto background = std::make_shared<ui::View>();
    background->setBackgroundColor(strip);
    background->layer()->setCornerRadius(kMessageStripRadius);
    background->setFrame({kMessageStripLeft, kStripTop, width - 2 * kMessageStripLeft, kMessageHeight - kStripTop});
    // Index 0 puts the strip behind the subviews already there.
    insertSubview(background, 0);
    // On a shorter side of 375 the columns share 375 - 48 = 327, as 98.1, 98.1 and 130.8, and are
    // 55 - 15 = 40 high.
    const auto frames = columnFrames(kMessageColumnsLeft, width - 2 * kMessageColumnsLeft, {0.3, 0.3, 0.4}, kStripTop,
                                     kMessageHeight - kStripTop);
    const auto labels = columnLabels();
    // frames is indexed by label, so there must be at least as many frames as labels.
    for (std::size_t column = 0; column < labels.size(); ++column) {
        labels[column]->setBackgroundColor(strip);
        labels[column]->setFrame(frames[column]);
    }
}
