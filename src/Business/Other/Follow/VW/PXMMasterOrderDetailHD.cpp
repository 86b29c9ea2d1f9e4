/*
 * Builds the head of a copied order's detail and keeps its price and profit current as quotes and
 * rates arrive. create sizes the view, builds its subviews and only then registers it with the
 * market socket; the destructor takes it off again. setModel writes the texts that stay put for an
 * order, then the socket callbacks change the shared record and call refresh to show the result. A
 * callback can come before a record is set, so both check for one first. showAmount asks for a new
 * layout because the profit's width decides how much room the symbol gets.
 */
#include "Business/Other/Follow/VW/PXMMasterOrderDetailHD.h"

#include "Business/Other/Follow/VW/PXMMasterOrderTexts.h"
#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Extension.h"
#include "Extension/NSString+TimeSpan.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDateFormatter.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMLatestRateDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr const char* kDetailPlaceholder = "icon_default_profile_photo";
// A fixed shade outside the theme. setupViews dereferences what fromHex gives back, so this must
// stay a string that fromHex can read.
constexpr const char* kDetailPanelHex = "F4F7FF";
constexpr double kDetailSide = 15;
constexpr double kDetailAvatar = 35;
// The tops build on one another down the header: the band at 10 + 35 + 14 = 59, the symbol at 59 +
// 5 + 13 = 77, the lots at 105 and the box at 136. With its height of 208 the box ends at 344,
// just inside kHeaderHeight of 345, so a taller line here needs a taller header too.
constexpr double kDetailBandTop = 10 + kDetailAvatar + 14;
constexpr double kDetailSymbolTop = kDetailBandTop + 5 + 13;
constexpr double kDetailSymbolHeight = 22;
constexpr double kDetailLotsTop = kDetailSymbolTop + kDetailSymbolHeight + 6;
constexpr double kDetailLotsHeight = 16;
constexpr double kDetailPanelTop = kDetailLotsTop + kDetailLotsHeight + 15;
constexpr double kDetailPanelHeight = 208;
constexpr double kDetailTitleHeight = 17;
constexpr double kDetailValueHeight = 20;
// The order is tied to values_ by index: setModel writes 0 and 2 to 5, refresh writes 1, and even
// indexes land in the left column. Moving a title means moving its value as well.
constexpr const char* kDetailTitleKeys[] = {"Position_OpenPrice", "Position_CurrentPrice", "Position_OpenTime",
                                            "Capital_Margin",     "Position_SL",           "Position_TP"};

std::shared_ptr<ui::Label> detailLabel(const ui::Font& font, const ui::Color& color) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

}  // namespace

// Registration needs a shared pointer to the header, which a constructor cannot give, so the
// set-up happens here in steps. A header made without create has no labels for setModel to write
// to and gets no quotes.
std::shared_ptr<PXMMasterOrderDetailHD> PXMMasterOrderDetailHD::create() {
    auto header = std::make_shared<PXMMasterOrderDetailHD>();
    header->setFrame(ui::Rect{0, 0, zt_shorterSide(), kHeaderHeight});
    header->setupViews();
    PXMMarketSocket::sharedInstance().addDelegate(header);
    return header;
}

// Passes the raw pointer, as no new shared pointer to the header can be had once its destructor
// runs.
PXMMasterOrderDetailHD::~PXMMasterOrderDetailHD() { PXMMarketSocket::sharedInstance().removeDelegate(this); }

void PXMMasterOrderDetailHD::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    avatar_ = std::make_shared<ui::ImageView>(ui::Image::named(kDetailPlaceholder));
    avatar_->setBackgroundColor(theme.darkBackgroundColor);
    // Half the side, 17.5 of 35, together with the clipping below turns the square photo into a
    // circle.
    avatar_->layer()->setCornerRadius(kDetailAvatar / 2);
    avatar_->setClipsToBounds(true);
    nickNameL_ = detailLabel(ui::Font::system(13, ui::FontWeight::medium), theme.titleColor);
    for (const std::shared_ptr<ui::View>& view : {std::shared_ptr<ui::View>(avatar_), std::shared_ptr<ui::View>(nickNameL_)}) {
        addAction(view, core::weakCallback(this, [](PXMMasterOrderDetailHD& self, auto&&...) {
                      if (self.masterBlock_) self.masterBlock_();
                  }));
    }
    recentProfitRateL_ = detailLabel(ui::Font::system(12, ui::FontWeight::medium), theme.subtitleColor);
    band_ = std::make_shared<ui::View>();
    band_->setBackgroundColor(theme.darkBackgroundColor);
    symbol_ = detailLabel(ui::Font::system(18, ui::FontWeight::bold), theme.titleColor);
    marketB_ = std::make_shared<ui::Button>();
    marketB_->setTitle(BundleEx::localized("Tab_Markets") + " >", ui::ControlState::normal);
    marketB_->setTitleColor(theme.mainColor, ui::ControlState::normal);
    marketB_->titleLabel()->setFont(ui::Font::system(13, ui::FontWeight::medium));
    handleButtonSingleTapEvent(*marketB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterOrderDetailHD& self, auto&&...) {
                                   if (self.quotationBlock_) self.quotationBlock_();
                               }));
    amountL_ = detailLabel(ui::Font::system(16, ui::FontWeight::bold), theme.decreasePriceColor);
    amountL_->setTextAlignment(ui::TextAlignment::right);
    lotsL_ = detailLabel(ui::Font::system(12, ui::FontWeight::medium), theme.titleColor);
    followersL_ = detailLabel(ui::Font::system(12, ui::FontWeight::medium), theme.titleColor);
    followersL_->setTextAlignment(ui::TextAlignment::right);
    // Zero lifts the limit on lines, so a long text wraps; layoutSubviews measures the height this
    // takes.
    followersL_->setNumberOfLines(0);
    panel_ = std::make_shared<ui::View>();
    panel_->setBackgroundColor(*ui::Color::fromHex(kDetailPanelHex));
    panel_->layer()->setCornerRadius(6);
    panel_->setClipsToBounds(true);
    // The titles are final from here on, while the values stay blank until setModel fills them.
    for (std::size_t index = 0; index < kPairs; ++index) {
        titles_[index] = detailLabel(ui::Font::system(13, ui::FontWeight::medium), theme.subtitleColor);
        titles_[index]->setText(BundleEx::localized(kDetailTitleKeys[index]));
        values_[index] = detailLabel(ui::Font::system(16, ui::FontWeight::bold), theme.titleColor);
        panel_->addSubview(titles_[index]);
        panel_->addSubview(values_[index]);
    }
    for (const std::shared_ptr<ui::View>& view : std::initializer_list<std::shared_ptr<ui::View>>{
             avatar_, nickNameL_, recentProfitRateL_, band_, symbol_, marketB_, amountL_, lotsL_, followersL_,
             panel_}) {
        addSubview(view);
    }
}

// A null record is ignored and the header keeps showing the one before. The pointer is kept, not a
// copy, so the socket callbacks change the caller's record as well. model_ has to be set before
// refresh, which reads it without a check.
void PXMMasterOrderDetailHD::setModel(const std::shared_ptr<PXMMasterFollowListDTO>& model) {
    if (!model) return;
    model_ = model;
    const auto& theme = PXMThemeManager::sharedManager();
    ui::setRemoteImage(avatar_, model_->profilePhoto, ui::Image::named(kDetailPlaceholder));
    nickNameL_->setText(model_->nickname);
    // The percent sign joins only a real figure, so a missing rate reads "--" and not "--%". The
    // string is kept apart because changeWithText needs the same text again to colour it.
    const std::string rate = model_->profitPercent.empty() ? "--" : model_->profitPercent + "%";
    ui::AttributedString rateText(BundleEx::localized("Home_Genius_Profit_Week") + " " + rate,
                                  {.font = ui::Font::system(12, ui::FontWeight::medium),
                                   .foregroundColor = theme.subtitleColor});
    changeWithText(rateText, rate,
                   ui::TextAttributes{.font = ui::Font::system(12, ui::FontWeight::medium),
                                      .foregroundColor = theme.titleColor});
    recentProfitRateL_->setAttributedText(rateText);
    symbol_->setText(model_->symbol);
    // The side's word is written into the line and then handed to changeWithText, so both uses
    // must share this one string for the colour to find it.
    const std::string side = BundleEx::localized(model_->isBuy() ? "Deal_Buy" : "Deal_Sell");
    ui::AttributedString lots(
        stringWithFormat("%@ %@ %@", {side, model_->volume(), BundleEx::localized("Transcation_Message_Lots")}),
        {.font = ui::Font::system(12, ui::FontWeight::medium), .foregroundColor = theme.titleColor});
    changeWithText(lots, side,
                   ui::TextAttributes{.font = ui::Font::system(12, ui::FontWeight::medium),
                                      .foregroundColor = PXMMarketUtil::colorForSide(model_->side())});
    lotsL_->setAttributedText(lots);
    // The count is used twice: countFormat takes it to pick the wording, and the format then takes
    // it as the number shown.
    followersL_->setText(stringWithFormat(countFormat("Genius_Participate_Follows", model_->followPeopleCount),
                                          {std::to_string(model_->followPeopleCount)}));
    values_[0]->setText(model_->openPrice);
    values_[2]->setText(
        PXMDateFormatter::stringFromTimeInteval(doubleValueOf(model_->openTime), "MM/dd HH:mm", false));
    values_[3]->setText("$" + model_->openMargin);
    values_[4]->setText(masterLevelText(model_->sl));
    values_[5]->setText(masterLevelText(model_->tp));
    // A closed order gets its total here and keeps it, since refresh leaves the amount of such an
    // order alone. For an open one refresh writes the same profit again.
    showAmount(model_->alreadyCloseAll ? model_->totalCloseProfit : model_->profit);
    refresh();
    setNeedsLayout();
}

void PXMMasterOrderDetailHD::showAmount(const std::string& figure) {
    const auto& theme = PXMThemeManager::sharedManager();
    // An empty figure is passed on as no value at all, so that currencyString does not have to
    // read a number from an empty string.
    amountL_->setText(PXMMarketUtil::currencyString(figure.empty() ? std::nullopt : std::optional(figure)));
    amountL_->setTextColor(PXMMarketUtil::moneyColor(figure, theme.increasePriceColor));
    setNeedsLayout();
}

// Shows what the last sync left in the record, so callers sync first. The amount is skipped for a
// closed order, as writing profit there would replace the total that setModel showed.
void PXMMasterOrderDetailHD::refresh() {
    values_[1]->setText(model_->currentPrice);
    if (!model_->alreadyCloseAll) showAmount(model_->profit);
}

// The socket serves more than this order, so a quote for another symbol is dropped before it can
// touch the record.
void PXMMasterOrderDetailHD::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    if (!model_ || quote.s != model_->symbol) return;
    model_->syncAsk(quote.a, quote.b);
    refresh();
}

// A new rate changes the profit without any change in price, which is why it is followed apart
// from the quotes. Rates of other currencies are dropped.
void PXMMasterOrderDetailHD::socket_onReceivedLatestRate(const PXMLatestRateDTO& rate) {
    if (!model_ || rate.c != model_->profitCurrency) return;
    model_->syncProfitRateWithAskRate(rate.a, rate.b);
    refresh();
}

void PXMMasterOrderDetailHD::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().size.width;
    avatar_->setFrame(ui::Rect{kDetailSide, 10, kDetailAvatar, kDetailAvatar});
    const double nameLeft = kDetailSide + kDetailAvatar + 8;
    // The name starts at 15 + 35 + 8 = 58, so a width of 390 leaves it 317. The floor of zero
    // keeps the frame from going negative while the view is still narrow or unsized.
    const double nameWidth = std::max(0.0, width - kDetailSide - nameLeft);
    nickNameL_->setFrame(ui::Rect{nameLeft, 10, nameWidth, 17});
    recentProfitRateL_->setFrame(ui::Rect{nameLeft, 29, nameWidth, 16});
    band_->setFrame(ui::Rect{0, kDetailBandTop, width, 5});
    const double symbolCentre = kDetailSymbolTop + kDetailSymbolHeight / 2;
    // The amount is measured first because it keeps its full width, and the symbol gets what
    // remains.
    const ui::Size amount = amountL_->sizeThatFits(ui::Size{width, 20});
    const double amountLeft = width - kDetailSide - amount.width;
    amountL_->setFrame(ui::Rect{amountLeft, symbolCentre - 10, amount.width, 20});
    const ui::Size market = marketB_->sizeThatFits(ui::Size{width, kDetailSymbolHeight});
    // At a width of 390, an amount of 80 starts at 295; with a link 70 wide the symbol may take
    // 295 - 10 - 70 - 15 - 15 = 185. A symbol that fills this puts the link at 215 to 285, still
    // 10 short of the amount. A shorter symbol keeps its own width and the link follows it by 15.
    const double symbolRoom = std::max(0.0, amountLeft - 10 - market.width - 15 - kDetailSide);
    const double symbolWidth =
        std::min(symbolRoom, symbol_->sizeThatFits(ui::Size{width, kDetailSymbolHeight}).width);
    symbol_->setFrame(ui::Rect{kDetailSide, kDetailSymbolTop, symbolWidth, kDetailSymbolHeight});
    marketB_->setFrame(ui::Rect{kDetailSide + symbolWidth + 15, symbolCentre - market.height / 2, market.width,
                                market.height});
    const double lotsWidth = std::min(lotsL_->sizeThatFits(ui::Size{width, kDetailLotsHeight}).width,
                                      width - 2 * kDetailSide);
    lotsL_->setFrame(ui::Rect{kDetailSide, kDetailLotsTop, lotsWidth, kDetailLotsHeight});
    // The followers give way first when the line is short of room.
    const double followersLeft = kDetailSide + lotsWidth + 15;
    const double followersWidth = std::max(0.0, width - kDetailSide - followersLeft);
    // The height depends on the width, so it is measured after the width is known. Centring on the
    // lots line lets wrapped text grow equally up and down: a height of 30 puts the top at 113 -
    // 15 = 98.
    const double followersHeight = followersL_->sizeThatFits(ui::Size{followersWidth, 40}).height;
    followersL_->setFrame(ui::Rect{followersLeft, kDetailLotsTop + kDetailLotsHeight / 2 - followersHeight / 2,
                                   followersWidth, followersHeight});
    panel_->setFrame(ui::Rect{kDetailSide, kDetailPanelTop, width - 2 * kDetailSide, kDetailPanelHeight});
    // Taken from the screen's shorter side, not from the bounds. At 390 a column is 165 wide, with
    // the left one at 15 and the right one at 195, ending at 360 with the box.
    const double column = (zt_shorterSide() - 30) / 2 - 15;
    for (std::size_t index = 0; index < kPairs; ++index) {
        const double left = index % 2 == 0 ? 15 : 15 + column + 15;
        // Each row is 17 + 8 + 20 + 20 = 65 below the last, so the titles sit at 22, 87 and 152.
        // The last value ends at 197, which leaves 11 of the box's 208.
        const double titleTop = 22 + static_cast<double>(index / 2) * (kDetailTitleHeight + 8 + kDetailValueHeight + 20);
        titles_[index]->setFrame(ui::Rect{left, titleTop, column, kDetailTitleHeight});
        values_[index]->setFrame(ui::Rect{left, titleTop + kDetailTitleHeight + 8, column, kDetailValueHeight});
    }
}
