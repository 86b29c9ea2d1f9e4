/*
 * Builds a card once, measures it for a given width and lays it out by hand, without constraints.
 * metricsForWidth is the single source of heights: sizeThatFits reports its total and
 * layoutSubviews places the views by the same numbers, so the height an owner reserves and the
 * height drawn agree. The selected state of the detail button is the only record of the fold and
 * feeds those metrics. A tap flips it, lays out and then tells the owner, while a new record
 * changes texts and the claim button and asks for layout.
 */
#include "Business/Other/Invite/VW/friends/PXMFriendCashRulesVW.h"

#include "Business/Other/Invite/DTO/PXMEnticerDataMonthDTO.h"
#include "Business/Other/Invite/VW/progress/PXMInviteProgressRuleDataView.h"
#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIImage+TintColor.h"
#include "Extension/UIView+LSCore.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextView.h"
#include "ui/graphics/Image.h"
#include "ui/text/HtmlImport.h"
#include "ui/text/TextLayout.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

// Serves three levels at the sides, view to container, container to its parts and rules box to its
// text, and is also the vertical gap between the parts.
constexpr double kCashRulesInset = 12;
constexpr double kCashRulesRadius = 6;
constexpr double kCashRulesButtonGap = 10;
constexpr double kCashRulesButtonHeight = 18;
constexpr double kCashRulesButtonBottom = 12;
constexpr double kCashRulesButtonImageGap = 4;
constexpr double kCashRulesBarHeight = 50;
constexpr double kCashRulesBarInset = 15;
constexpr double kCashRulesClaimHeight = 28;
constexpr double kCashRulesClaimPadding = 40;
constexpr double kCashRulesClaimRadius = 4;
constexpr double kCashRulesFontSize = 13;
constexpr double kCashRulesLineSpacing = 3;
constexpr const char* kCashRulesBoxRgb = "fafafa";
constexpr const char* kCashRulesLineRgb = "D3D3D3";
constexpr const char* kCashRulesBarRgb = "FFF8E8";
constexpr const char* kCashRulesClaimRgb = "FF7800";
constexpr const char* kCashRulesClaimDisabledRgb = "d3d3d3";
constexpr const char* kCashRulesAmountRgb = "FF8900";

// Zero insets and no scrolling matter to textHeight: it measures the text alone for the full frame
// width, so an inset added here would leave the frame too small for the text.
std::shared_ptr<ui::TextView> rulesTextView(const std::optional<std::string>& html) {
    auto textView = std::make_shared<ui::TextView>();
    textView->setTextContainerInset({});
    textView->setEditable(false);
    textView->setScrollEnabled(false);
    textView->setBackgroundColor(ui::Color::clear());
    ui::HtmlImportStyle style{ui::Font::system(kCashRulesFontSize), {}};
    style.paragraphStyle.lineSpacing = kCashRulesLineSpacing;
    if (html && !html->empty()) {
        // When the import yields nothing the view keeps its empty text, which textHeight then
        // counts as 0.
        if (const auto rules = ui::attributedStringFromHtml(*html, style)) textView->setAttributedText(*rules);
    }
    return textView;
}

// Empty text takes no height at all, not even the 1 added to a real measurement. The width is
// clamped because the caller passes inner minus 24, which is -24 for a view of width 0.
double textHeight(const ui::TextView& textView, double width) {
    const ui::AttributedString text = textView.attributedText();
    if (text.empty()) return 0;
    return ui::TextLayout(text, {std::max(0.0, width), ui::TextLayout::unlimited}).size().height + 1;
}

std::shared_ptr<ui::View> separator() {
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(*ui::Color::fromHex(kCashRulesLineRgb));
    return line;
}

}  // namespace

// Where everything goes for a width; the view is as tall as its container.
struct PXMFriendCashRulesVW::Metrics {
    double inner = 0;  // the width inside the container's margins
    // The height dataView_ asks for at the width inner.
    double dataHeight = 0;
    double textHeight = 0;
    double foldHeight = 0;  // the folded-out part, 0 while folded
    // The rules box: both texts, the gap above the detail button, the button and the space below
    // it.
    double boxHeight = 0;
    double height = 0;
};

// Both HTML texts have to be stored before p_setupViews, because setupRules reads them while
// building. The setup also hands this to weakCallback, so it runs on an object a shared_ptr
// already owns.
std::shared_ptr<PXMFriendCashRulesVW> PXMFriendCashRulesVW::initWithHtmlString1(
    const std::optional<std::string>& htmlString1, const std::optional<std::string>& htmlString2) {
    auto view = std::make_shared<PXMFriendCashRulesVW>();
    view->htmlString1_ = htmlString1;
    view->htmlString2_ = htmlString2;
    view->p_setupViews();
    return view;
}

// The container comes first, as the data view and both setup methods add their parts to it.
// isUnfolded, setModel and the layout dereference the views made here without a check, so none of
// them may run earlier.
void PXMFriendCashRulesVW::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(ui::Color::clear());
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    addSubview(container_);

    dataView_ = std::make_shared<PXMInviteProgressRuleDataView>();
    dataView_->cashBonusTextLabel()->setText(BundleEx::localized("Invite_Friends_Cash_Total_Cash"));
    dataView_->cashBackTextLabel()->setText(BundleEx::localized("Invite_Friends_Cash_Invite_Success_Number"));
    container_->addSubview(dataView_);
    setupRules();
    setupCashBar();
}

void PXMFriendCashRulesVW::setupRules() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    rulesContainerView_ = std::make_shared<ui::View>();
    rulesContainerView_->setBackgroundColor(*ui::Color::fromHex(kCashRulesBoxRgb));
    rulesContainerView_->layer()->setCornerRadius(kCashRulesRadius);
    container_->addSubview(rulesContainerView_);

    textView_ = rulesTextView(htmlString1_);
    rulesContainerView_->addSubview(textView_);

    rulesTextContainerView_ = std::make_shared<ui::View>();
    rulesTextContainerView_->setBackgroundColor(theme.backgroundColor);
    rulesTextContainerView_->setClipsToBounds(true);
    // Hidden to match a detail button that starts unselected; p_detailAction changes the two
    // together.
    rulesTextContainerView_->setHidden(true);
    rulesContainerView_->addSubview(rulesTextContainerView_);
    line1_ = separator();
    ruleTextView_ = rulesTextView(htmlString2_);
    ruleTextView_->setBackgroundColor(theme.backgroundColor);
    line2_ = separator();
    rulesTextContainerView_->addSubview(line1_);
    rulesTextContainerView_->addSubview(ruleTextView_);
    rulesTextContainerView_->addSubview(line2_);

    detailButton_ = std::make_shared<ui::Button>();
    detailButton_->setTitle(BundleEx::localized("Invite_Friends_Cash_Rule_Detail"), ui::ControlState::normal);
    detailButton_->titleLabel()->setFont(ui::Font::system(12));
    detailButton_->setTitleColor(theme.mainColor, ui::ControlState::normal);
    detailButton_->setImage(zt_imageTintedWithColor(ui::Image::named("icon_calendar_arrow_down"), theme.mainColor),
                            ui::ControlState::normal);
    detailButton_->setImage(zt_imageTintedWithColor(ui::Image::named("icon_calendar_arrow_up"), theme.mainColor),
                            ui::ControlState::selected);
    // The view owns the button and the button owns this callback, so a strong reference back to
    // the view would form a ring that is never freed.
    detailButton_->addTarget(core::weakCallback(this, [](PXMFriendCashRulesVW& view, ui::Control&) {
                                 view.p_detailAction();
                             }),
                             ui::ControlEvents::touchUpInside);
    rulesContainerView_->addSubview(detailButton_);
}

void PXMFriendCashRulesVW::setupCashBar() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    cashContainer_ = std::make_shared<ui::View>();
    cashContainer_->setBackgroundColor(*ui::Color::fromHex(kCashRulesBarRgb));
    cashContainer_->layer()->setCornerRadius(kCashRulesRadius);
    container_->addSubview(cashContainer_);

    cashLabel_ = std::make_shared<ui::Label>();
    cashLabel_->setFont(ui::Font::system(kCashRulesFontSize));
    cashLabel_->setTextColor(theme.titleColor);
    cashLabel_->setNumberOfLines(0);
    cashContainer_->addSubview(cashLabel_);

    cashButton_ = std::make_shared<ui::Button>();
    cashButton_->setTitle(BundleEx::localized("Invite_Friends_Cash_All_Receive"), ui::ControlState::normal);
    cashButton_->titleLabel()->setFont(ui::Font::system(14));
    cashButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    cashButton_->setBackgroundImage(zt_imageWithPureColor(*ui::Color::fromHex(kCashRulesClaimRgb)),
                                    ui::ControlState::normal);
    // With a background of its own for the disabled state, setModel can switch the look through
    // setEnabled alone.
    cashButton_->setBackgroundImage(zt_imageWithPureColor(*ui::Color::fromHex(kCashRulesClaimDisabledRgb)),
                                    ui::ControlState::disabled);
    cashButton_->layer()->setCornerRadius(kCashRulesClaimRadius);
    cashButton_->setClipsToBounds(true);
    cashButton_->addTarget(core::weakCallback(this, [](PXMFriendCashRulesVW& view, ui::Control&) {
                               // The block is looked up at the tap, so it may be set or replaced
                               // after the button is built, and having none is allowed.
                               if (view.onekeyReceiveBlock_) view.onekeyReceiveBlock_();
                           }),
                           ui::ControlEvents::touchUpInside);
    cashContainer_->addSubview(cashButton_);
}

bool PXMFriendCashRulesVW::isUnfolded() const { return detailButton_->isSelected(); }

// The selection flips first because isUnfolded, and through it metricsForWidth, reads it. The
// layout is then carried out at once and the block comes last, so an owner that asks sizeThatFits
// from within it gets the new height.
void PXMFriendCashRulesVW::p_detailAction() {
    detailButton_->setSelected(!detailButton_->isSelected());
    rulesTextContainerView_->setHidden(!detailButton_->isSelected());
    setNeedsLayout();
    layoutIfNeeded();
    if (updateBlock_) updateBlock_();
}

// The pointer is kept even when it is null, in which case the figures already shown stay. The fold
// is not touched by a new record.
void PXMFriendCashRulesVW::setModel(std::shared_ptr<const PXMEnticerDataMonthDTO> model) {
    model_ = std::move(model);
    if (!model_) return;
    dataView_->cashBonusLabel()->setText(PXMMarketUtil::currencyString(model_->totalCash));
    dataView_->cashBackLabel()->setText(std::to_string(model_->inviteSuccess));

    const std::string money = PXMMarketUtil::currencyString(model_->monthCanReceiveCash);
    // The whole line first takes the label's own font and colour, then the money part alone is
    // restyled, so what setupCashBar set remains the base style.
    ui::AttributedString line(BundleEx::localized("Invite_Friends_Cash_Enable_Cash") + " " + money,
                              {.font = cashLabel_->font(), .foregroundColor = cashLabel_->textColor()});
    changeWithText(line, money,
                   ui::TextAttributes{.font = CommonKit::numberFontWithFontName("Roboto-Medium", 16),
                                      .foregroundColor = *ui::Color::fromHex(kCashRulesAmountRgb)});
    cashLabel_->setAttributedText(std::move(line));
    // Claimable only above 0: an empty, negative or unreadable amount is not.
    cashButton_->setEnabled(model_->monthCanReceiveCash && isAboveZeroDecimalText(*model_->monthCanReceiveCash));
    // A longer amount may wrap onto another line, and the label's height is worked out only in
    // layoutSubviews.
    setNeedsLayout();
}

// At a width of 375 inner is 375 - 48 = 327 and the text gets 327 - 24 = 303. The fixed parts add
// 40 inside the box and 86 around it, so the height is dataHeight + textHeight + foldHeight + 126.
PXMFriendCashRulesVW::Metrics PXMFriendCashRulesVW::metricsForWidth(double width) const {
    Metrics metrics;
    metrics.inner = std::max(0.0, width - 4 * kCashRulesInset);
    metrics.dataHeight = dataView_->sizeThatFits({metrics.inner, 0}).height;
    const double textWidth = metrics.inner - 2 * kCashRulesInset;
    metrics.textHeight = textHeight(*textView_, textWidth);
    // While folded the second text is not measured and foldHeight stays 0, which brings the detail
    // button up under the first text.
    if (isUnfolded()) {
        const double hairline = PXMThemeManager::sharedManager().separatorHeight;
        metrics.foldHeight = 2 * hairline + textHeight(*ruleTextView_, textWidth);
    }
    metrics.boxHeight = metrics.textHeight + metrics.foldHeight + kCashRulesButtonGap + kCashRulesButtonHeight +
                        kCashRulesButtonBottom;
    metrics.height = metrics.dataHeight + kCashRulesInset + metrics.boxHeight + kCashRulesInset +
                     kCashRulesBarHeight + kCashRulesInset;
    return metrics;
}

// The offered height is ignored and the width is handed back unchanged.
ui::Size PXMFriendCashRulesVW::sizeThatFits(ui::Size size) const { return {size.width, metricsForWidth(size.width).height}; }

void PXMFriendCashRulesVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().width();
    const Metrics metrics = metricsForWidth(width);
    const double hairline = PXMThemeManager::sharedManager().separatorHeight;
    // The container takes the measured height rather than that of the bounds, so after a fold it
    // has its new height before the owner resizes the view.
    container_->setFrame({kCashRulesInset, 0, std::max(0.0, width - 2 * kCashRulesInset), metrics.height});
    dataView_->setFrame({kCashRulesInset, 0, metrics.inner, metrics.dataHeight});

    const double boxTop = metrics.dataHeight + kCashRulesInset;
    rulesContainerView_->setFrame({kCashRulesInset, boxTop, metrics.inner, metrics.boxHeight});
    // Has to be the same width that metricsForWidth measured with, or the text would wrap
    // differently from its reserved height.
    const double textWidth = metrics.inner - 2 * kCashRulesInset;
    textView_->setFrame({kCashRulesInset, 0, textWidth, metrics.textHeight});
    rulesTextContainerView_->setFrame({0, metrics.textHeight, metrics.inner, metrics.foldHeight});
    line1_->setFrame({0, 0, metrics.inner, hairline});
    // Reverses the sum in metricsForWidth: with separators of 0.5 and a text of 100, foldHeight is
    // 101, the text gets its 100 back and the second line sits at 100.5. While folded the
    // difference is negative and becomes 0.
    const double ruleHeight = std::max(0.0, metrics.foldHeight - 2 * hairline);
    ruleTextView_->setFrame({kCashRulesInset, hairline, textWidth, ruleHeight});
    line2_->setFrame({0, hairline + ruleHeight, metrics.inner, hairline});
    // A button measured at 96 becomes 100 wide with the gap added and, in an inner width of 327,
    // starts at (327 - 100) / 2 = 113.5. It never gets wider than the box.
    const double buttonWidth = std::min(metrics.inner, detailButton_->sizeThatFits({0, 0}).width + kCashRulesButtonImageGap);
    detailButton_->setFrame({(metrics.inner - buttonWidth) / 2, metrics.textHeight + metrics.foldHeight + kCashRulesButtonGap,
                             buttonWidth, kCashRulesButtonHeight});
    zt_horizontalCenterTitleAndImage(*detailButton_, kCashRulesButtonImageGap);

    const double barTop = boxTop + metrics.boxHeight + kCashRulesInset;
    cashContainer_->setFrame({kCashRulesInset, barTop, metrics.inner, kCashRulesBarHeight});
    // The button is placed from the right and the label takes the rest. With inner 327 and a
    // measured width of 60 the button is 100 wide at 212; the label is 182 wide and runs from 15
    // to 197, leaving 15 before the button.
    const double claimWidth = cashButton_->sizeThatFits({0, 0}).width + kCashRulesClaimPadding;
    const double claimX = metrics.inner - kCashRulesBarInset - claimWidth;
    cashButton_->setFrame({claimX, (kCashRulesBarHeight - kCashRulesClaimHeight) / 2, claimWidth, kCashRulesClaimHeight});
    const double labelWidth = std::max(0.0, claimX - 2 * kCashRulesBarInset);
    // Text taller than the bar is held to 50, which keeps the label's y from turning negative.
    const double labelHeight = std::min(kCashRulesBarHeight, cashLabel_->sizeThatFits({labelWidth, 0}).height);
    cashLabel_->setFrame({kCashRulesBarInset, (kCashRulesBarHeight - labelHeight) / 2, labelWidth, labelHeight});

    // These are the two lower corners, as y grows downwards. The call follows setFrame and runs on
    // every pass because the container's height changes with the fold.
    zt_addRoundedCorners(*container_, ui::Layer::minXMaxYCorner | ui::Layer::maxXMaxYCorner,
                         {kCashRulesRadius, kCashRulesRadius});
}
