/*
 * Builds a fixed-height title bar out of an inner bar, two labels and a separator, then fills the
 * period label from a ranking. The factory runs the setup before handing the view out, and
 * setModel relies on that because the labels are made there. The label builder is static and
 * writes through its reference parameters, so another header can put the same pair into its own
 * bar.
 */
#include "Business/Other/Follow/VW/Rank/PXMGeniusRankHeaderDateView.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"

namespace {

constexpr double kRankTitleMargin = 15;

}  // namespace

std::shared_ptr<PXMGeniusRankHeaderDateView> PXMGeniusRankHeaderDateView::create() {
    auto bar = std::make_shared<PXMGeniusRankHeaderDateView>();
    bar->setupViews();
    return bar;
}

void PXMGeniusRankHeaderDateView::addTitleLabels(ui::View& bar, std::shared_ptr<ui::Label>& timeL,
                                                 std::shared_ptr<ui::Label>& descL) {
    const auto& theme = PXMThemeManager::sharedManager();
    // Each label gets half the bar less one margin. In a bar 375 wide that is 172.5, so the period
    // spans 15 to 187.5 and the caption 187.5 to 360, meeting without overlap.
    const double half = bar.frame().width() / 2 - kRankTitleMargin;
    timeL = std::make_shared<ui::Label>();
    timeL->setFont(ui::Font::system(15, ui::FontWeight::bold));
    timeL->setTextColor(theme.titleColor);
    timeL->setTextAlignment(ui::TextAlignment::left);
    timeL->setFrame({kRankTitleMargin, 0, half, kHeight});
    bar.addSubview(timeL);
    descL = std::make_shared<ui::Label>();
    descL->setText(BundleEx::localized("Home_Genius_Filter_Profit"));
    descL->setFont(ui::Font::system(13, ui::FontWeight::medium));
    descL->setTextColor(theme.subtitleColor);
    descL->setTextAlignment(ui::TextAlignment::right);
    descL->setFrame({bar.frame().width() / 2, 0, half, kHeight});
    bar.addSubview(descL);
}

void PXMGeniusRankHeaderDateView::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    setFrame({0, 0, width, kHeight});
    setBackgroundColor(theme.backgroundColor);
    auto bar = std::make_shared<ui::View>(ui::Rect{0, 0, width, kHeight});
    bar->setBackgroundColor(theme.backgroundColor);
    addSubview(bar);
    addTitleLabels(*bar, timeL_, descL_);
    auto line = std::make_shared<ui::View>(
        ui::Rect{0, kHeight - theme.separatorHeight, width, theme.separatorHeight});
    line->setBackgroundColor(theme.separatorColor);
    bar->addSubview(line);
}

void PXMGeniusRankHeaderDateView::setModel(std::shared_ptr<PXMMasterRankDTO> model) {
    model_ = std::move(model);
    // A null ranking leaves the last period on show.
    if (model_) timeL_->setText(model_->timeString());
}
