/*
 * Shows one symbol's code and its two prices, and redraws the prices when a matching quote
 * arrives. p_setupViews() creates the labels and joins the feed, setModel() chooses the symbol,
 * and the destructor leaves the feed. The record is shared, so a quote applied here is seen by its
 * other holders too.
 */
#include "Business/Quotation/VW/warning/PXMMarketWarningAllSNHD.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Extension.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"

namespace {

constexpr double kGroupSymbolFont = 15;
constexpr double kGroupPriceFont = 13;
constexpr double kGroupPriceRight = 15;

ui::AttributedString groupPricePiece(const std::string& text, const ui::Color& color) {
    ui::TextAttributes attributes;
    attributes.font = ui::Font::system(kGroupPriceFont);
    attributes.foregroundColor = color;
    return ui::AttributedString(text, attributes);
}

}  // namespace

// listening_ is set only after p_setupViews() has registered, so a header that was never set up
// removes nothing. The raw pointer is used because shared_from_this() no longer works during
// destruction.
PXMMarketWarningAllSNHD::~PXMMarketWarningAllSNHD() {
    if (listening_) PXMMarketSocket::sharedInstance().removeDelegate(this);
}

// Needs a shared_ptr to own the header already, as shared_from_this() is used for both the tap and
// the feed. Running after construction also lets a subclass's symbolLeft() take effect.
void PXMMarketWarningAllSNHD::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    content.setBackgroundColor(ui::Color::white());
    symbolL_ = createACustomStyleLabelWithText("", ui::Font::system(kGroupSymbolFont, ui::FontWeight::medium),
                                               theme.titleColor, ui::TextAlignment::left);
    content.addSubview(symbolL_);
    const double left = symbolLeft();
    ui::ConstraintMaker::makeConstraints(*symbolL_, [&content, left](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(left);
        make.centerY().equalTo(content);
    });
    priceL_ = createACustomStyleLabelWithText("", ui::Font::system(kGroupPriceFont), theme.subtitleColor,
                                              ui::TextAlignment::right);
    content.addSubview(priceL_);
    ui::ConstraintMaker::makeConstraints(*priceL_, [&content](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kGroupPriceRight);
        make.centerY().equalTo(content);
    });
    // The callback goes through the virtual tapped(), so a subclass can change what a tap does
    // without adding another recogniser.
    addAction(shared_from_this(),
              core::weakCallback(this, [](PXMMarketWarningAllSNHD& self, ui::GestureRecognizer&) { self.tapped(); }));
    PXMMarketSocket::sharedInstance().addDelegate(std::dynamic_pointer_cast<PXMMarketWarningAllSNHD>(shared_from_this()));
    listening_ = true;
}

void PXMMarketWarningAllSNHD::tapped() {
    if (tapBlock_) tapBlock_();
}

void PXMMarketWarningAllSNHD::setModel(std::shared_ptr<PXMSymbolDTO> model) {
    if (!model) return;
    model_ = std::move(model);
    symbolL_->setText(model_->symbolCode.value_or(""));
    p_handlePrice();
}

// Uses model_ unchecked; both callers make sure it is set. Each piece carries its own colour, so
// the captions stay grey-toned by the theme's subtitle colour while each price follows its own
// rise type.
void PXMMarketWarningAllSNHD::p_handlePrice() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::AttributedString line = groupPricePiece(BundleEx::localized("Market_Bid") + ": ", theme.subtitleColor);
    line.append(groupPricePiece(model_->bid.value_or("0") + " ", PXMMarketUtil::colorWithRise(model_->bidRiseType)));
    line.append(groupPricePiece(BundleEx::localized("Market_Ask") + ": ", theme.subtitleColor));
    line.append(groupPricePiece(model_->ask.value_or(""), PXMMarketUtil::colorWithRise(model_->askRiseType)));
    priceL_->setAttributedText(line);
}

void PXMMarketWarningAllSNHD::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    // Quotes for other symbols arrive here as well and are dropped, as are those that come before
    // setModel().
    if (!model_ || quote.s != model_->symbolCode) return;
    // The record is updated first because p_handlePrice() reads prices and rise types from it, not
    // from the quote.
    model_->syncAsk(quote.a, quote.b);
    p_handlePrice();
}
