/*
 * Builds the rules page from one PXMBonusRuleDTO and places it with frames computed from the text
 * heights. initWithRulesModel stores the model before it builds the views, since p_setupViews
 * reads the texts from it. The geometry comes from framesForWidth alone: heightForWidth and
 * layoutSubviews both go through it, so the height reported to a container matches what is laid
 * out at the same width.
 */
#include "Business/User/Bonus/VW/PXMBounsRulesVW.h"

#include "Business/Common/View/PXMLabel.h"
#include "Extension/NSString+Format.h"
#include "Info/PXMSystemProfile.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kRulesSide = 15;
constexpr double kRulesCardTop = 100;
constexpr double kRulesBannerTop = 64;
constexpr double kRulesBannerInset = 49;
constexpr double kRulesBannerMinHeight = 114;
constexpr double kRulesBannerTextInset = 60;
constexpr double kRulesTextInset = 20;
constexpr double kRulesGap = 15;
constexpr double kRulesCardRadius = 7;
constexpr uint32_t kRulesTextRgb = 0x333333;
constexpr uint32_t kRulesBoxTextRgb = 0x868686;
constexpr uint32_t kRulesBoxRgb = 0xF5F5F5;

ui::AttributedString rulesText(const std::string& text, const ui::Font& font, const ui::Color& color,
                               ui::TextAlignment alignment) {
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3;
    paragraph.alignment = alignment;
    return ui::AttributedString(text, {.font = font, .foregroundColor = color, .paragraphStyle = paragraph});
}

// The 100000 stands for unlimited height, so the width alone decides the wrapping and the result
// is the height of the whole text.
double fittedHeight(const ui::Label& label, double width) { return label.sizeThatFits({width, 100000}).height; }

}  // namespace

std::shared_ptr<PXMBounsRulesVW> PXMBounsRulesVW::initWithRulesModel(const PXMBonusRuleDTO& rulesModel) {
    auto view = std::make_shared<PXMBounsRulesVW>();
    view->rulesModel_ = rulesModel;
    view->p_setupViews();
    return view;
}

void PXMBounsRulesVW::p_setupViews() {
    const ui::Font text = ui::Font::system(13, ui::FontWeight::medium);
    const ui::Color dark = ui::Color::fromRgbValue(kRulesTextRgb);
    contentView_ = std::make_shared<ui::View>();
    contentView_->setBackgroundColor(ui::Color::white());
    contentView_->layer()->setCornerRadius(kRulesCardRadius);
    contentView_->setClipsToBounds(true);
    banner_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_bonus_rules_bg"));
    topColorBgL_ = PXMLabel::labelWithInset({15, 15, 15, 15}, "", ui::Color::white(),
                                            ui::Font::system(14, ui::FontWeight::medium), ui::TextAlignment::center);
    topColorBgL_->setNumberOfLines(0);
    topColorBgL_->setAttributedText(rulesText(rulesModel_.content1, ui::Font::system(14, ui::FontWeight::medium),
                                              ui::Color::white(), ui::TextAlignment::center));
    topL_ = std::make_shared<ui::Label>();
    topL_->setNumberOfLines(0);
    ui::AttributedString opening = rulesText(stringWithFormat("%@\n\n%@", {rulesModel_.content2, rulesModel_.content3}),
                                             text, dark, ui::TextAlignment::justified);
    // The range is looked up in the joined text, and an empty content3 is skipped because it
    // leaves nothing to emphasise. With a content3 of "Bonus", those five characters turn black
    // and grow from 13 to 14.
    if (const auto range = opening.rangeOf(rulesModel_.content3); range && !rulesModel_.content3.empty()) {
        opening.addAttributes({.font = ui::Font::system(14, ui::FontWeight::medium), .foregroundColor = ui::Color::black()},
                              *range);
    }
    topL_->setAttributedText(opening);
    rulesL_ = PXMLabel::labelWithInset({15, 15, 15, 15}, "", ui::Color::fromRgbValue(kRulesBoxTextRgb),
                                       ui::Font::system(12, ui::FontWeight::medium), ui::TextAlignment::left);
    rulesL_->setNumberOfLines(0);
    rulesL_->setBackgroundColor(ui::Color::fromRgbValue(kRulesBoxRgb));
    rulesL_->setAttributedText(rulesText(rulesModel_.content4, ui::Font::system(12, ui::FontWeight::medium),
                                         ui::Color::fromRgbValue(kRulesBoxTextRgb), ui::TextAlignment::justified));
    bottomL_ = std::make_shared<ui::Label>();
    bottomL_->setNumberOfLines(0);
    bottomL_->setAttributedText(rulesText(
        stringWithFormat("%@\n\n%@\n\n%@", {rulesModel_.content5, rulesModel_.content6, rulesModel_.content7}), text,
        dark, ui::TextAlignment::justified));
    // The banner is a sibling of the card, added after it: it is drawn over the card, and the
    // card's clipping to its rounded corners doesn't cut it.
    addSubview(contentView_);
    addSubview(banner_);
    banner_->addSubview(topColorBgL_);
    for (const std::shared_ptr<ui::View>& view : std::initializer_list<std::shared_ptr<ui::View>>{topL_, rulesL_, bottomL_}) {
        contentView_->addSubview(view);
    }
}

// At a width of 375 the card is 345 wide, the banner 326, the banner's text 315 and the blocks in
// the card 305. The card and banner frames are in this view's coordinates, bannerText in the
// banner's, and top, rules and bottom in the card's.
PXMBounsRulesVW::Frames PXMBounsRulesVW::framesForWidth(double width) const {
    Frames frames;
    const double cardWidth = width - 2 * kRulesSide;
    const double bannerWidth = width - kRulesBannerInset;
    const double bannerTextWidth = width - kRulesBannerTextInset;
    const double bannerTextHeight = fittedHeight(*topColorBgL_, bannerTextWidth);
    // A banner text 60 high keeps the minimum of 114, while one 100 high gives 100 + 2 * 15 = 130.
    const double bannerHeight = std::max(kRulesBannerMinHeight, bannerTextHeight + 2 * kRulesGap);
    frames.banner = {(width - bannerWidth) / 2, PXMSystemProfile::safeAreaTopAdapter(kRulesBannerTop), bannerWidth,
                     bannerHeight};
    frames.bannerText = {(bannerWidth - bannerTextWidth) / 2, (bannerHeight - bannerTextHeight) / 2, bannerTextWidth,
                         bannerTextHeight};
    const double cardTop = PXMSystemProfile::safeAreaTopAdapter(kRulesCardTop);
    const double textWidth = cardWidth - 2 * kRulesTextInset;
    // Inside the card, the first block starts under the banner's bottom.
    const double firstTop = frames.banner.maxY() - cardTop;
    // Each block starts from the end of the one before, so the order of these lines matters: a
    // longer top text pushes the rule box, the bottom text and the card's end down by the same
    // amount.
    frames.top = {kRulesTextInset, firstTop, textWidth, fittedHeight(*topL_, textWidth)};
    frames.rules = {kRulesTextInset, frames.top.maxY() + kRulesGap, textWidth, fittedHeight(*rulesL_, textWidth)};
    frames.bottom = {kRulesTextInset, frames.rules.maxY() + kRulesGap, textWidth, fittedHeight(*bottomL_, textWidth)};
    frames.card = {kRulesSide, cardTop, cardWidth, frames.bottom.maxY() + kRulesTextInset};
    return frames;
}

// The card ends below the banner, so its maxY is the whole height, the space above the card
// included.
double PXMBounsRulesVW::heightForWidth(double width) const { return framesForWidth(width).card.maxY(); }

void PXMBounsRulesVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const Frames frames = framesForWidth(bounds().width());
    contentView_->setFrame(frames.card);
    banner_->setFrame(frames.banner);
    topColorBgL_->setFrame(frames.bannerText);
    topL_->setFrame(frames.top);
    rulesL_->setFrame(frames.rules);
    bottomL_->setFrame(frames.bottom);
}
