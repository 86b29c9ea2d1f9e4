/*
 * Draws a heading and, under it, a tinted panel holding a caption on the left and a total on the
 * right. The labels are created and styled once in the constructor, and the total is a placeholder
 * until someone writes to its label. Layout works from the top down and then from the right: the
 * heading fixes the panel's place, and the total's measured width decides how much room the
 * caption gets.
 */
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressVW.h"

#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kProgressSummaryTitleInset = 15;
constexpr double kProgressSummaryPanelInset = 12;
constexpr double kProgressSummaryPanelGap = 10;
constexpr double kProgressSummaryPanelHeight = 45;
constexpr double kProgressSummaryPanelRadius = 6;
constexpr double kProgressSummaryTextInset = 15;
constexpr const char* kProgressSummaryPanelRgb = "F3F7FF";

}  // namespace

PXMEnticeProgressVW::PXMEnticeProgressVW() { p_setupViews(); }

void PXMEnticeProgressVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Invite_Friends_Cash_Progress"));
    titleLabel_->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::left);
    addSubview(titleLabel_);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(*ui::Color::fromHex(kProgressSummaryPanelRgb));
    container_->layer()->setCornerRadius(kProgressSummaryPanelRadius);
    addSubview(container_);
    textLabel_ = std::make_shared<ui::Label>();
    textLabel_->setText(BundleEx::localized("Invite_Friends_Cash_Total"));
    textLabel_->setFont(ui::Font::system(14, ui::FontWeight::medium));
    textLabel_->setTextColor(theme.titleColor);
    textLabel_->setTextAlignment(ui::TextAlignment::left);
    container_->addSubview(textLabel_);
    valueLabel_ = std::make_shared<ui::Label>();
    valueLabel_->setText("--");
    valueLabel_->setFont(CommonKit::numberFontWithFontName("Roboto-Bold", 16));
    valueLabel_->setTextColor(theme.titleColor);
    valueLabel_->setTextAlignment(ui::TextAlignment::right);
    container_->addSubview(valueLabel_);
}

ui::Size PXMEnticeProgressVW::sizeThatFits(ui::Size size) const {
    const double title = titleLabel_->sizeThatFits({size.width - 2 * kProgressSummaryTitleInset, 0}).height;
    // Uses the same title width, gap and panel height as layoutSubviews; a change to one of them
    // has to reach both. A title 20 high gives 20 + 10 + 45 = 75.
    return {size.width, title + kProgressSummaryPanelGap + kProgressSummaryPanelHeight};
}

void PXMEnticeProgressVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect area = bounds();
    const double titleWidth = std::max(0.0, area.width() - 2 * kProgressSummaryTitleInset);
    const double titleHeight = titleLabel_->sizeThatFits({titleWidth, 0}).height;
    titleLabel_->setFrame({kProgressSummaryTitleInset, 0, titleWidth, titleHeight});
    // Keeps the panel at the bottom of a view taller than needed, but never closer to the title
    // than the gap. With a title of 20, a height of 100 puts the panel at 55; a height of 60
    // leaves it at 30, so it runs past the bottom edge.
    const double panelTop = std::max(titleHeight + kProgressSummaryPanelGap, area.height() - kProgressSummaryPanelHeight);
    container_->setFrame({kProgressSummaryPanelInset, panelTop, std::max(0.0, area.width() - 2 * kProgressSummaryPanelInset),
                          kProgressSummaryPanelHeight});
    const ui::Rect panel = container_->bounds();
    // The total is measured before the caption because it takes its natural width and the caption
    // gets what is left.
    const ui::Size value = valueLabel_->sizeThatFits({panel.width(), 0});
    valueLabel_->setFrame({panel.width() - kProgressSummaryTextInset - value.width, (panel.height() - value.height) / 2,
                           value.width, value.height});
    // Takes off the caption's left inset and an equal space before the total. In a panel 351 wide
    // a total of 80 starts at 256, so the caption gets 226 and ends at 241, 15 short of the total.
    const double textWidth = std::max(0.0, valueLabel_->frame().x() - 2 * kProgressSummaryTextInset);
    const double textHeight = textLabel_->sizeThatFits({textWidth, 0}).height;
    textLabel_->setFrame({kProgressSummaryTextInset, (panel.height() - textHeight) / 2, textWidth, textHeight});
}
