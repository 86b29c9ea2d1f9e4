/*
 * Stacks a panel of two totals over a box of rule text inside a container inset from the view's
 * sides. The rules are imported into the text view once, during construction, while the totals
 * arrive later through setDataModel. Measuring and layout share the same width and text-height
 * helpers, so the height reported by sizeThatFits is the one layoutSubviews fills.
 */
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressRuleVW.h"

#include "Business/Other/Invite/DTO/PXMEnticerDataDTO.h"
#include "Business/Other/Invite/VW/progress/PXMInviteProgressRuleDataView.h"
#include "Extension/UIView+LSCore.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextView.h"
#include "ui/text/HtmlImport.h"
#include "ui/text/TextLayout.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kProgressRuleSideInset = 12;
constexpr double kProgressRuleTextGap = 12;
constexpr double kProgressRuleTextInset = 12;
constexpr double kProgressRuleCornerRadius = 6;
constexpr double kProgressRuleLineSpacing = 3;
constexpr const char* kProgressRuleTextBackgroundRgb = "fafafa";

// Inside the view: the container's and the panel's margins on both sides.
double progressRuleInnerWidth(double width) { return std::max(0.0, width - 4 * kProgressRuleSideInset); }

}  // namespace

PXMEnticeProgressRuleVW::PXMEnticeProgressRuleVW(std::optional<std::string> htmlString)
    : htmlString_(std::move(htmlString)) {
    p_setupViews();
}

void PXMEnticeProgressRuleVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(ui::Color::clear());
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    addSubview(container_);
    dataView_ = std::make_shared<PXMInviteProgressRuleDataView>();
    container_->addSubview(dataView_);

    textView_ = std::make_shared<ui::TextView>();
    textView_->setTextContainerInset(
        {kProgressRuleTextInset, kProgressRuleTextInset, kProgressRuleTextInset, kProgressRuleTextInset});
    textView_->setScrollEnabled(false);
    textView_->setEditable(false);
    textView_->setTextColor(theme.lightTitleColor);
    textView_->setFont(ui::Font::system(13));
    textView_->setBackgroundColor(*ui::Color::fromHex(kProgressRuleTextBackgroundRgb));
    textView_->layer()->setCornerRadius(kProgressRuleCornerRadius);
    // Carries the same 13-point font as the text view, plus the line spacing, into the imported
    // text. The height is later measured from that text, so the spacing counts there too.
    ui::HtmlImportStyle style{ui::Font::system(13), {}};
    style.paragraphStyle.lineSpacing = kProgressRuleLineSpacing;
    if (htmlString_) {
        // When the import yields nothing the text view stays empty, and textViewHeightForWidth
        // then counts a text height of 0.
        if (const auto rules = ui::attributedStringFromHtml(*htmlString_, style)) textView_->setAttributedText(*rules);
    }
    container_->addSubview(textView_);
}

void PXMEnticeProgressRuleVW::setDataModel(std::shared_ptr<PXMEnticerDataDTO> dataModel) {
    // A null record still replaces the stored one, but the labels go on showing the earlier
    // amounts.
    dataModel_ = std::move(dataModel);
    if (!dataModel_) return;
    dataView_->cashBonusLabel()->setText(PXMMarketUtil::currencyString(dataModel_->totalCashBonus));
    dataView_->cashBackLabel()->setText(PXMMarketUtil::currencyString(dataModel_->totalCashBack));
    // The panel's height is measured from its labels, so new amounts may move the rules box below
    // it.
    setNeedsLayout();
}

double PXMEnticeProgressRuleVW::textViewHeightForWidth(double width) const {
    // For a view 375 wide the box is 327 and its text 303, after 12 on each side. A text 100 high
    // at that width gives a box of 100 + 1 + 24 = 125.
    const double textWidth = std::max(0.0, progressRuleInnerWidth(width) - 2 * kProgressRuleTextInset);
    const ui::AttributedString text = textView_->attributedText();
    const double textHeight = text.empty() ? 0 : ui::TextLayout(text, {textWidth, ui::TextLayout::unlimited}).size().height;
    return textHeight + 1 + 2 * kProgressRuleTextInset;
}

ui::Size PXMEnticeProgressRuleVW::sizeThatFits(ui::Size size) const {
    const double panel = dataView_->sizeThatFits({progressRuleInnerWidth(size.width), 0}).height;
    // The second gap is the strip of container left under the rules box. With a panel of 68 and a
    // box of 125 the view is 68 + 12 + 125 + 12 = 217 high.
    return {size.width, panel + kProgressRuleTextGap + textViewHeightForWidth(size.width) + kProgressRuleTextGap};
}

void PXMEnticeProgressRuleVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect area = bounds();
    container_->setFrame({kProgressRuleSideInset, 0, std::max(0.0, area.width() - 2 * kProgressRuleSideInset),
                          area.height()});
    const double inner = progressRuleInnerWidth(area.width());
    const double panel = dataView_->sizeThatFits({inner, 0}).height;
    // Relative to the container, which is itself inset by 12, so the panel starts 24 from the
    // view's edge.
    dataView_->setFrame({kProgressRuleSideInset, 0, inner, panel});
    textView_->setFrame({kProgressRuleSideInset, panel + kProgressRuleTextGap, inner, textViewHeightForWidth(area.width())});
    zt_addRoundedCorners(*this, ui::Layer::minXMaxYCorner | ui::Layer::maxXMaxYCorner,
                         {kProgressRuleCornerRadius, kProgressRuleCornerRadius});
}
