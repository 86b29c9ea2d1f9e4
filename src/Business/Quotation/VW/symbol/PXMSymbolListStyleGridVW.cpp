/*
 * Draws one symbol as a card and wires its gestures. create builds the parts once, and
 * setSymbolModel then refills them for each quote, comparing the new bid with the text still on
 * the label to decide whether to flash. Two invisible gradient overlays, one per direction, wait
 * under the content for that flash. The gestures read symbolModel_ when they fire, so they act on
 * the symbol shown at that moment and do nothing once it has been cleared.
 */
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleGridVW.h"

#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/setting/PXMMarketLineVW.h"
#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMQuotationDetailHandler.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kCornerRadius = 5;
constexpr double kInnerMargin = 12;  // on the design width
constexpr double kLineHeight = 38;

}  // namespace

// Construction has two steps because p_setupViews calls shared_from_this, which works only once a
// shared_ptr owns the card. Calling it from the constructor would throw std::bad_weak_ptr. The
// constructor alone leaves every part null.
std::shared_ptr<PXMSymbolListStyleGridVW> PXMSymbolListStyleGridVW::create(const ui::Rect& frame) {
    auto card = std::make_shared<PXMSymbolListStyleGridVW>(Key{}, frame);
    card->p_setupViews();
    return card;
}

PXMSymbolListStyleGridVW::PXMSymbolListStyleGridVW(Key, const ui::Rect& frame) : ui::View(frame) {}

std::shared_ptr<ui::View> PXMSymbolListStyleGridVW::makeOverlay(const ui::Color& color) const {
    const auto& theme = PXMThemeManager::sharedManager();
    // The overlay takes the card's own frame, so it covers the card exactly only when that frame
    // starts at 0, 0, as it does for the cards the row creates.
    auto overlay = std::make_shared<ui::View>(frame());
    createViewGradientLayerWithFrame(*overlay, overlay->bounds(), PXMGradientStyle::topToBottom,
                                     gradientColorWithColor(color), theme.backgroundColor);
    overlay->layer()->setCornerRadius(kCornerRadius);
    overlay->layer()->setBorderColor(color);
    overlay->layer()->setBorderWidth(theme.separatorHeight);
    // Fully transparent until flashPrice is given the overlay; with interaction off, touches pass
    // through to the card, whose tap and long press must keep working.
    overlay->setAlpha(0);
    overlay->setUserInteractionEnabled(false);
    return overlay;
}

void PXMSymbolListStyleGridVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double margin = rowScaled(kInnerMargin);
    setBackgroundColor(theme.backgroundColor);
    layer()->setCornerRadius(kCornerRadius);
    riseGrandientView_ = makeOverlay(theme.increasePriceColor);
    fallGrandientView_ = makeOverlay(theme.decreasePriceColor);
    titleLabel_ = createACustomStyleLabelWithText("", ui::Font::system(15, ui::FontWeight::semibold), theme.titleColor,
                                                  ui::TextAlignment::left);
    offsetLabel_ = createACustomStyleLabelWithText("", CommonKit::numberFontWithFontName("Roboto-Regular", 14),
                                                   theme.lightTitleColor, ui::TextAlignment::left);
    chgLabel_ = createACustomStyleLabelWithText("", CommonKit::numberFontWithFontName("Roboto-Regular", 11),
                                                theme.lightTitleColor, ui::TextAlignment::left);
    closedImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_closed"));
    lineView_ = PXMMarketLineVW::create(ui::Rect(0, 0, frame().width() - 2 * margin, kLineHeight));
    // The overlays are listed first so that the labels, badge and trend line are added after them
    // and the tint stays behind the text. Every part has to be in the card before the constraints
    // below tie it to the card.
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{
             riseGrandientView_, fallGrandientView_, titleLabel_, offsetLabel_, chgLabel_, closedImageView_,
             lineView_}) {
        pxm_addChildView(*this, part);
    }
    // Down the 124-point card the code takes 11 to 30, the bid 32 to 50 and the change 52 to 67.
    // The line ends 10 above the foot, so it spans 76 to 114 and leaves 9 points under the change.
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(margin);
        make.top().equalTo(*this).offset(11);
        make.height().equalTo(19);
    });
    ui::ConstraintMaker::makeConstraints(*offsetLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::leftAnchor(*titleLabel_));
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(2);
        make.height().equalTo(18);
    });
    ui::ConstraintMaker::makeConstraints(*chgLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::leftAnchor(*titleLabel_));
        make.top().equalTo(ui::bottomAnchor(*offsetLabel_)).offset(2);
        make.height().equalTo(15);
    });
    ui::ConstraintMaker::makeConstraints(*closedImageView_,
                                         [&](ui::ConstraintMaker& make) { make.left().top().equalTo(*this); });
    ui::ConstraintMaker::makeConstraints(*lineView_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(lineView_->frame().size);
        make.centerX().equalTo(*this);
        make.bottom().equalTo(*this).offset(-10);
    });
    // The callback holds the card weakly, since a strong reference kept by the card's own gesture
    // would stop the card from ever being freed.
    addTapAction(shared_from_this(), core::weakCallback(this, [](PXMSymbolListStyleGridVW& card) {
                     if (card.symbolModel_) PXMQuotationDetailHandler::pushQuotationDetailWithSymbol(*card.symbolModel_);
                 }));
    addLongPressToShowQuickTranscationWithBlock(
        shared_from_this(), [weak = core::weakSelf(this)]() -> std::shared_ptr<PXMSymbolSideModel> {
            const auto card = weak.lock();
            // symbolCode is optional and is dereferenced on the next line, so a symbol without a
            // code gives no ticket, just like a card that is gone or empty.
            if (!card || !card->symbolModel_ || !card->symbolModel_->symbolCode) return nullptr;
            return PXMSymbolSideModel::modelWithSymbol(*card->symbolModel_->symbolCode, PXMMarketUtil::kSideSell);
        });
}

void PXMSymbolListStyleGridVW::setSymbolModel(std::shared_ptr<PXMSymbolDTO> symbolModel) {
    symbolModel_ = std::move(symbolModel);
    // The old texts and colours stay on the card here; only the symbol behind the gestures is
    // dropped.
    if (!symbolModel_) return;
    const auto& theme = PXMThemeManager::sharedManager();
    const PXMSymbolDTO& symbol = *symbolModel_;
    bool flash = PXMMarketPreferencesManager::shared().shining;
    titleLabel_->setText(symbol.symbolCode.value_or(""));
    // In a closed market the bid is drawn in the neutral colour, whatever its last move was.
    const ui::Color priceColor =
        symbol.tradeOpen ? PXMMarketUtil::colorWithRise(symbol.bidRiseType, theme.lightTitleColor)
                         : theme.lightTitleColor;
    const std::string bid = symbol.bid.value_or("");
    // This must come before setText, which overwrites the text being compared. If "1.1050" is
    // shown and comes in again, nothing flashes; the label starts empty, so a first non-empty bid
    // does flash when the setting is on.
    if (offsetLabel_->text() == bid) flash = false;
    offsetLabel_->setText(bid);
    offsetLabel_->setTextColor(priceColor);
    const std::string amplitude = symbol.u_amplitude();
    chgLabel_->setText(amplitude);
    chgLabel_->setTextColor(amplitudeColor(amplitude, theme.lightTitleColor));
    chgLabel_->setHidden(!symbol.tradeOpen);
    closedImageView_->setHidden(symbol.tradeOpen);
    lineView_->setModel(symbolModel_);
    if (flash) flashPrice(riseGrandientView_, fallGrandientView_, symbol.bidRiseType);
}
