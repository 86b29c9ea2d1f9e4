/*
 * Draws one bonus card and answers its details button, with viewType_ choosing the texts, the
 * fields read from the record and the action. setViewType writes the title and zero placeholders,
 * then setModel replaces the amount and count once a record arrives, so the type has to be set
 * first. Both go through showAmount and showCount, which rebuild the styled text from the label's
 * own font and colour. The record and the rules are also stored, because the own-bonus alert is
 * composed from them at the moment of the tap.
 */
#include "Business/User/Bonus/VW/PXMUserBonusTypeCardVW.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/User/Bonus/VC/PXMUserFriendsHelpVC.h"
#include "Business/User/Bonus/VW/PXMUserBonusAT.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

namespace {

// From top to bottom the card uses 12 + 21 + 16 + 32 + 15 + 60 + 11 + 25 = 192 of its 200, which
// leaves 8 under the button.
constexpr double kTypeCardInset = 12;
constexpr double kTypeCardTitleHeight = 21;
constexpr double kTypeCardAmountGap = 16;
constexpr double kTypeCardAmountHeight = 32;
constexpr double kTypeCardCountGap = 15;
constexpr double kTypeCardCountHeight = 60;
constexpr double kTypeCardDetailGap = 11;
constexpr ui::Size kTypeCardDetailSize{92.5, 25};
constexpr double kTypeCardRadius = 15;
constexpr uint32_t kTypeCardAmountRgb = 0xFF4200;
constexpr uint32_t kTypeCardCountRgb = 0x8E9DBC;
constexpr uint32_t kTypeCardCountBackRgb = 0xEEF1FA;
constexpr uint32_t kTypeCardGradientEndRgb = 0x7384FF;
constexpr uint32_t kTypeCardAlertTextRgb = 0x333333;
constexpr uint32_t kTypeCardAlertNoteRgb = 0x868686;

ui::ParagraphStyle typeCardParagraph(double lineSpacing, ui::TextAlignment alignment) {
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = lineSpacing;
    paragraph.alignment = alignment;
    return paragraph;
}

// Restyles the first occurrence of the part and leaves the text alone if the part is empty or not
// found. Later occurrences keep their font.
void enlargeFirst(ui::AttributedString& text, const std::string& part, const ui::Font& font) {
    if (part.empty()) return;
    if (const auto range = text.rangeOf(part)) text.addAttributes({.font = font}, *range);
}

}  // namespace

// Setup runs after make_shared rather than in a constructor, so the card already has an owner when
// the button's weak callback is made from it.
std::shared_ptr<PXMUserBonusTypeCardVW> PXMUserBonusTypeCardVW::create() {
    auto card = std::make_shared<PXMUserBonusTypeCardVW>();
    card->p_setupViews();
    return card;
}

void PXMUserBonusTypeCardVW::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    // Half the page's content width: 30 for the page margins and 20 for the gap between two cards,
    // so a shorter side of 375 gives (375 - 50) / 2 = 162.5. PXMUserBonusVW reads this width back
    // when it places the friends card, while it stretches the own-bonus card to the full width.
    setFrame({0, 0, (zt_shorterSide() - 30 - 20) / 2, kHeight});
    setBackgroundColor(theme.backgroundColor);
    layer()->setCornerRadius(kTypeCardRadius);
    setClipsToBounds(true);
    titleL_ = std::make_shared<ui::Label>();
    titleL_->setFont(ui::Font::system(17, ui::FontWeight::medium));
    titleL_->setTextColor(theme.titleColor);
    titleL_->setTextAlignment(ui::TextAlignment::center);
    titleL_->setAdjustsFontSizeToFitWidth(true);
    amountL_ = std::make_shared<ui::Label>();
    amountL_->setFont(ui::Font::system(28, ui::FontWeight::medium));
    amountL_->setTextColor(ui::Color::fromRgbValue(kTypeCardAmountRgb));
    amountL_->setTextAlignment(ui::TextAlignment::center);
    quantityL_ = PXMLabel::labelWithInset({0, 5, 0, 5}, "", ui::Color::fromRgbValue(kTypeCardCountRgb),
                                          ui::Font::system(12, ui::FontWeight::medium), ui::TextAlignment::center);
    // Zero lifts the line limit, which showCount needs for its count and caption on separate
    // lines.
    quantityL_->setNumberOfLines(0);
    quantityL_->setBackgroundColor(ui::Color::fromRgbValue(kTypeCardCountBackRgb));
    quantityL_->layer()->setCornerRadius(8);
    quantityL_->setClipsToBounds(true);
    detailB_ = std::make_shared<ui::Button>();
    detailB_->setTitle(BundleEx::localized("Bonus_Details"), ui::ControlState::normal);
    detailB_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    detailB_->titleLabel()->setFont(ui::Font::system(13, ui::FontWeight::medium));
    detailB_->layer()->setCornerRadius(kTypeCardDetailSize.height / 2);
    detailB_->setClipsToBounds(true);
    // The gradient gets a fixed frame before the button is laid out. It covers the button because
    // layoutSubviews uses the same kTypeCardDetailSize; a button sized otherwise would need the
    // gradient's frame changed too.
    createViewGradientLayerWithFrame(*detailB_, {0, 0, kTypeCardDetailSize.width, kTypeCardDetailSize.height},
                                     PXMGradientStyle::leftToRight, theme.mainColor,
                                     ui::Color::fromRgbValue(kTypeCardGradientEndRgb));
    handleButtonSingleTapEvent(*detailB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMUserBonusTypeCardVW& card, ui::Button&) { card.p_detailAction(); }));
    for (const std::shared_ptr<ui::View>& view :
         std::initializer_list<std::shared_ptr<ui::View>>{titleL_, amountL_, quantityL_, detailB_}) {
        addSubview(view);
    }
}

// The height is fixed and the width is left to the parent.
ui::Size PXMUserBonusTypeCardVW::intrinsicContentSize() const { return {ui::View::kNoIntrinsicMetric, kHeight}; }

void PXMUserBonusTypeCardVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().width() - 2 * kTypeCardInset;
    titleL_->setFrame({kTypeCardInset, kTypeCardInset, width, kTypeCardTitleHeight});
    amountL_->setFrame({kTypeCardInset, titleL_->frame().maxY() + kTypeCardAmountGap, width, kTypeCardAmountHeight});
    quantityL_->setFrame({kTypeCardInset, amountL_->frame().maxY() + kTypeCardCountGap, width, kTypeCardCountHeight});
    // Centred on the whole card rather than the inset column: in a card 345 wide it starts at (345
    // - 92.5) / 2 = 126.25.
    detailB_->setFrame({(bounds().width() - kTypeCardDetailSize.width) / 2, quantityL_->frame().maxY() + kTypeCardDetailGap,
                        kTypeCardDetailSize.width, kTypeCardDetailSize.height});
}

// The amount is put after the "$" unparsed, so its decimals and grouping are the caller's. The
// label's font and colour must be set before the first call, since they are the base style here.
void PXMUserBonusTypeCardVW::showAmount(const std::string& amount, bool boldSymbol) {
    ui::AttributedString text("$" + amount, {.font = amountL_->font(), .foregroundColor = amountL_->textColor()});
    // The range covers the "$" alone, which becomes 20 points bold beside an amount of 28.
    if (boldSymbol) text.addAttributes({.font = ui::Font::system(20, ui::FontWeight::bold)}, {0, 1});
    amountL_->setAttributedText(text);
}

void PXMUserBonusTypeCardVW::showCount(const std::string& count, const std::string& captionKey) {
    ui::AttributedString text(count + "\n" + BundleEx::localized(captionKey),
                              {.font = quantityL_->font(),
                               .foregroundColor = quantityL_->textColor(),
                               .paragraphStyle = typeCardParagraph(0, ui::TextAlignment::center)});
    // The count opens the text, so the first match is the count itself even if the caption
    // contains the same digits. The caption stays at the label's 12 points.
    enlargeFirst(text, count, ui::Font::system(18, ui::FontWeight::medium));
    quantityL_->setAttributedText(text);
}

// Resets the amount and count to "0", so calling this after setModel wipes the record's figures
// from the card until the next setModel. For an unknown type the number is stored and the labels
// stay untouched.
void PXMUserBonusTypeCardVW::setViewType(uint64_t viewType) {
    viewType_ = viewType;
    if (viewType == kTypeOwn) {
        titleL_->setText(BundleEx::localized("Bonus_My_Got"));
        showAmount("0", true);
        showCount("0", "Bonus_Transcations_In_Month");
    } else if (viewType == kTypeFriends) {
        titleL_->setText(BundleEx::localized("Bonus_From_Friends"));
        showAmount("0", false);
        showCount("0", "Bonus_Friends_Helping");
    }
}

void PXMUserBonusTypeCardVW::setModel(const std::optional<PXMUserBonusDTO>& model) {
    // Stored even when empty: the labels then keep their old figures, while alertBody falls back
    // to "0".
    model_ = model;
    if (!model) return;
    if (viewType_ == kTypeOwn) {
        // The fallback covers a missing field. An empty string counts as present and would show a
        // bare "$".
        showAmount(model->myBonus.value_or("0"), true);
        showCount(model->cumulativeHandMonth.value_or("0"), "Bonus_Transcations_In_Month");
    } else if (viewType_ == kTypeFriends) {
        showAmount(model->friendBonus.value_or("0"), true);
        showCount(model->friendCount.value_or("0"), "Bonus_Friends_Helping");
    }
}

// Works without a record, using "0" for all three figures. A bonus of "12.5" and "3" lots give a
// first line ending in ": $12.5", a second with ": 3" and the lots unit, and the stage line as the
// third.
ui::AttributedString PXMUserBonusTypeCardVW::alertBody() const {
    const std::string bonus = model_ ? model_->myBonus.value_or("0") : "0";
    const std::string lots = model_ ? model_->cumulativeHandMonth.value_or("0") : "0";
    const std::string stage = model_ ? model_->stageMoney.value_or("0") : "0";
    // The stage amount is filled into its own localized sentence first, and the finished sentence
    // then becomes the last argument of the body.
    const std::string stageLine = stringWithFormat(BundleEx::localized("Bonus_Current_Equity_Exchanged"), {stage});
    const std::string body = stringWithFormat(
        "%@: $%@\n%@: %@ %@\n%@", {BundleEx::localized("Bonus_My_Got"), bonus, BundleEx::localized("Bonus_Transcations_In_Month1"),
                                   lots, BundleEx::localized("Transcation_Message_Lots"), stageLine});
    ui::AttributedString text(body, {.font = ui::Font::system(13),
                                     .foregroundColor = ui::Color::fromRgbValue(kTypeCardAlertTextRgb),
                                     .paragraphStyle = typeCardParagraph(3, ui::TextAlignment::justified)});
    const ui::Font large = ui::Font::system(18, ui::FontWeight::medium);
    enlargeFirst(text, bonus, large);
    enlargeFirst(text, lots, large);
    return text;
}

void PXMUserBonusTypeCardVW::p_detailAction() {
    // The page is needed by both actions, to carry the alert or to reach the navigation
    // controller, so without it the tap does nothing.
    const auto page = weakSuperVC_.lock();
    if (!page) return;
    if (viewType_ == kTypeOwn) {
        // The alert's note is taken from the rules, so taps are ignored until setRulesModel has
        // delivered them.
        if (!rulesModel_) return;
        ui::AttributedString note(rulesModel_->content4, {.font = ui::Font::system(13),
                                                          .foregroundColor = ui::Color::fromRgbValue(kTypeCardAlertNoteRgb),
                                                          .paragraphStyle = typeCardParagraph(3, ui::TextAlignment::justified)});
        PXMUserBonusAT::initWithTitle(BundleEx::localized("Bonus_My_Got"), alertBody(), note)
            ->showSheetViewStyleOnParentController(page);
    } else if (viewType_ == kTypeFriends) {
        if (const auto navigation = page->navigationController()) {
            navigation->pushViewController(std::make_shared<PXMUserFriendsHelpVC>(), true);
        }
    }
}
