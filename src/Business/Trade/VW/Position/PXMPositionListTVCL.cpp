/*
 * Builds, fills and lays out the card of one open position. pxm_initUI creates the views once;
 * setPositionModel then fills in everything, while refreshQuote redoes the prices and the profit
 * alone. Both then ask for a layout, and layoutCard computes the frames from the measured texts,
 * so a new text without a layout would keep an old frame. The tags come from the common symbol
 * list and are looked up again when its change notification arrives. renderPrices and renderProfit
 * read positionModel_ unchecked, so their callers test it first.
 */
#include "Business/Trade/VW/Position/PXMPositionListTVCL.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/Manager/PXMCommonSymbolListManager.h"
#include "Business/Quotation/Model/PXMCommonSymbolListModel.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Extension/NSString+Decimal.h"
#include "Util/Decimal.h"
#include "Extension/NSString+Extension.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Extension.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/PXMDateFormatter.h"
#include "Util/PXMSymbolSideModel.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

constexpr double kInset = 15;
constexpr double kTitleHeight = 20;
constexpr double kSideGap = 10;
constexpr double kSideHeight = 15;
constexpr double kTagLineCentre = 11.5;
constexpr double kTagGap = 4;
// The price line starts this far below the title when a tag, leverage or description shows, and
// kPriceBelowTitle below it when none does: with the title's bottom at 40, that is 65 or 48.
constexpr double kPriceBelowTags = 25;
constexpr double kPriceBelowTitle = 8;
constexpr double kRowGap = 6;
constexpr double kButtonTop = 8;
constexpr ui::Size kButtonSize{64, 26};
// The second column's left edge on a design 375 wide; layoutCard scales it by the screen's shorter
// side, so a screen 390 wide puts it at 208.
constexpr double kColumnDesignX = 200;
constexpr double kDesignWidth = 375;
constexpr const char* kTagTextHex = "158BFF";
constexpr const char* kTagBackgroundHex = "E2F2FF";
constexpr const char* kTagHkTextHex = "FA7A00";
constexpr const char* kTagHkBackgroundHex = "FFF2EA";
constexpr const char* kLeverageTextHex = "488A84";
constexpr const char* kLeverageBackgroundHex = "ECF4F6";
constexpr const char* kLineHex = "DADADA";
constexpr const char* kSettingBackgroundHex = "ECF0FA";
constexpr double kClosedAlpha = 0.2;
constexpr int kProfitRatioScale = 4;
constexpr int kProfitPercentScale = 2;

// The parsed colour is dereferenced without a check, so the text has to be one fromHex accepts;
// the callers here pass the constants above.
ui::Color hex(const char* text) { return *ui::Color::fromHex(text); }

std::shared_ptr<ui::Label> makeLabel(const ui::Font& font, const ui::Color& color,
                                     ui::TextAlignment alignment = ui::TextAlignment::left) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    return label;
}

std::shared_ptr<PXMLabel> makeTag(const ui::Font& font, const ui::EdgeInsets& insets) {
    auto label = std::make_shared<PXMLabel>();
    label->setFont(font);
    label->setU_edgeInset(insets);
    label->setTextAlignment(ui::TextAlignment::center);
    label->setHidden(true);
    return label;
}

ui::Size fitted(const ui::Label& label) { return label.sizeThatFits({1e6, 1e6}); }

ui::AttributedString imageText(const char* name, const std::optional<ui::Color>& tint, const ui::Rect& bounds) {
    auto image = ui::Image::named(name);
    if (image && tint) image = image->withTintColor(*tint);
    return CommonKit::imageToAttributedStringWithImage(image, bounds);
}

// A figure the server left out or sent malformed shows as "--".
std::string figure(const std::string& value) { return value.empty() ? std::string("--") : value; }

// A missing category compares unequal to both strings, so it counts as no share.
bool isShare(const std::optional<std::string>& category) { return category == "SHARE" || category == "SHARE_HK"; }

}  // namespace

// A profit of 12.5 over a margin of 100 gives the ratio 0.1250, then 12.50 and "+12.50%"; 1 over 3
// gives 0.3333 and "+33.33%". Both texts and the zero margin are tested before the division, and
// an empty result leaves the rate label blank.
std::string PXMPositionListTVCL::profitPercentText(const std::string& profit, const std::string& margin) {
    // Without a profit, or a margin to measure it by, there is no rate.
    if (!isPlainDecimalText(profit) || !isPlainDecimalText(margin) || decimalOrZero(margin).isZero()) return "";
    // The ratio rounded to four places is the percentage rounded to two;
    // every quote asks, so the ratio is not written out and read back.
    const Decimal ratio = priceOperandValue(profit).divideRounded(priceOperandValue(margin),
                                                                  kProfitRatioScale, Decimal::RoundingMode::Plain);
    const Decimal percent = ratio.multiply(Decimal::hundred());
    if (percent.isNaN()) return "";
    return addSymbol(percent.toFixedString(kProfitPercentScale)) + "%";
}

// The order matters: makeLabels and makeButtons add their views to container_, so it has to exist
// before them, and the tag update at the end touches labels that makeLabels created. A subclass
// that adds to the container calls this first.
void PXMPositionListTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.darkBackgroundColor);
    contentView()->setBackgroundColor(theme.darkBackgroundColor);
    // A symbol list that arrives after the row was bound can show or hide tags, and that moves the
    // price line, hence the new layout. The callback holds the row weakly, so the observer does
    // not keep it alive.
    symbolListObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMCommonSymbolListManager::kCommonSymbolListChangedNotification, nullptr,
        core::weakCallback(this, [](PXMPositionListTVCL& self, const core::Notification&) {
            self.p_updateTagLeverageAndDesc();
            self.setNeedsLayout();
        }));
    addLongPressToShowQuickTranscationWithBlock(
        contentView(), [weak = core::weakSelf(this)]() -> std::shared_ptr<PXMSymbolSideModel> {
            // Symbol and direction are read when the block runs, so a reused row offers its
            // present position; the result is null while none is bound.
            const auto self = weak.lock();
            if (!self || !self->positionModel_) return nullptr;
            return PXMSymbolSideModel::modelWithSymbol(
                self->positionModel_->symbol,
                static_cast<int>(PXMMarketUtil::sideWithDirection(self->positionModel_->direction)));
        });
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    contentView()->addSubview(container_);
    makeLabels();
    makeButtons();
    p_updateTagLeverageAndDesc();
}

void PXMPositionListTVCL::makeLabels() {
    const auto& theme = PXMThemeManager::sharedManager();
    titleLabel_ = makeLabel(ui::Font::system(16, ui::FontWeight::semibold), theme.titleColor);
    tagLabel_ = makeTag(ui::Font::system(10, ui::FontWeight::medium), {2, 2, 2, 2});
    tagLabel_->setTextColor(hex(kTagTextHex));
    leverageLabel_ = makeTag(ui::Font::system(10, ui::FontWeight::medium), {2, 2, 2, 2});
    leverageLabel_->setTextColor(hex(kLeverageTextHex));
    leverageLabel_->setBackgroundColor(hex(kLeverageBackgroundHex));
    descLabel_ = makeLabel(ui::Font::system(11), theme.lightTitleColor);
    descLabel_->setHidden(true);
    sideLabel_ = makeTag(ui::Font::system(11, ui::FontWeight::medium), {0, 6, 0, 6});
    sideLabel_->setHidden(false);
    sideLabel_->setTextColor(theme.increasePriceColor);
    sideLabel_->layer()->setBorderWidth(theme.separatorHeight);
    sideLabel_->layer()->setCornerRadius(2);
    profitLabel_ = makeLabel(CommonKit::numberFontWithFontName("Roboto-Medium", 16), theme.increasePriceColor,
                             ui::TextAlignment::right);
    profitPercentLabel_ = makeLabel(CommonKit::numberFontWithFontName("Roboto-Regular", 14), theme.titleColor,
                                    ui::TextAlignment::right);
    const ui::Font regular14 = CommonKit::numberFontWithFontName("Roboto-Regular", 14);
    priceLabel_ = makeLabel(regular14, theme.titleColor);
    changeLabel_ = makeLabel(regular14, theme.titleColor);
    const ui::Font regular12 = CommonKit::numberFontWithFontName("Roboto-Regular", 12);
    slLabel_ = makeLabel(regular12, theme.lightTitleColor);
    tpLabel_ = makeLabel(regular12, theme.lightTitleColor);
    timeLabel_ = makeLabel(regular12, theme.lightTitleColor);
    line_ = std::make_shared<ui::View>();
    line_->setBackgroundColor(hex(kLineHex));
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{
             titleLabel_, tagLabel_, leverageLabel_, descLabel_, sideLabel_, profitLabel_, profitPercentLabel_,
             priceLabel_, changeLabel_, slLabel_, tpLabel_, line_, timeLabel_}) {
        container_->addSubview(view);
    }
    const auto openDetail = core::weakCallback(this, [](PXMPositionListTVCL& self, ui::GestureRecognizer&) {
        if (self.onSymbolBlock_) self.onSymbolBlock_();
    });
    addAction(titleLabel_, openDetail);
    addAction(sideLabel_, openDetail);
}

void PXMPositionListTVCL::makeButtons() {
    const auto& theme = PXMThemeManager::sharedManager();
    settingButton_ = std::make_shared<ui::Button>();
    settingButton_->titleLabel()->setFont(ui::Font::system(12, ui::FontWeight::medium));
    settingButton_->setTitle(BundleEx::localized("Position_SL") + "/" + BundleEx::localized("Position_TP"),
                             ui::ControlState::normal);
    settingButton_->setBackgroundColor(hex(kSettingBackgroundHex));
    settingButton_->layer()->setCornerRadius(4);
    settingButton_->layer()->setBorderWidth(1.0 / ui::Screen::main().scale());
    settingButton_->addTarget(core::weakCallback(this, [](PXMPositionListTVCL& self, auto&&...) {
                                  if (self.onSettingBlock_) self.onSettingBlock_();
                              }),
                              ui::ControlEvents::touchUpInside);
    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->titleLabel()->setFont(ui::Font::system(12, ui::FontWeight::medium));
    closeButton_->setTitle(BundleEx::localized("Position_Close"), ui::ControlState::normal);
    closeButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    closeButton_->layer()->setCornerRadius(4);
    closeButton_->addTarget(core::weakCallback(this, [](PXMPositionListTVCL& self, auto&&...) {
                                if (self.onCloseBlock_) self.onCloseBlock_();
                            }),
                            ui::ControlEvents::touchUpInside);
    container_->addSubview(settingButton_);
    container_->addSubview(closeButton_);
    // No position is bound yet, so this gives both buttons their closed-market look until
    // setPositionModel runs.
    renderButtons();
}

// Null just drops the model and leaves the texts as they were; refreshQuote then does nothing
// until another position is bound. For a real position an empty symbol or volume is written as
// "--", so a gap in the record cannot pass for the row's earlier value.
void PXMPositionListTVCL::setPositionModel(const std::shared_ptr<PXMMetaTraderPositionDTO>& position) {
    positionModel_ = position;
    if (!position) return;
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& record = *position;
    titleLabel_->setText(figure(record.symbol) + " " + figure(record.volume) + " " + BundleEx::localized("Deal_Lot"));
    p_updateTagLeverageAndDesc();
    renderPrices();
    // Builds "name: value" with just the value in the title colour; the name sets no colour of its
    // own, so the label's lighter one applies. An empty level reads "--".
    const auto level = [&theme](const char* key, const std::string& value) {
        ui::AttributedString text(BundleEx::localized(key) + ": ");
        text.append(ui::AttributedString(figure(value), {.foregroundColor = theme.titleColor}));
        return text;
    };
    slLabel_->setAttributedText(level("Position_SL", record.sl));
    tpLabel_->setAttributedText(level("Position_TP", record.tp));
    timeLabel_->setText(PXMDateFormatter::stringFromTimeInteval(record.openTime));
    const ui::Color side = PXMMarketUtil::colorWithDirection(record.direction);
    sideLabel_->setText(PXMMarketUtil::sideStringWithDirection(record.direction));
    sideLabel_->setTextColor(side);
    sideLabel_->layer()->setBorderColor(side);
    sideLabel_->setBackgroundColor(side.withAlpha(0.1));
    renderProfit();
    renderButtons();
    setNeedsLayout();
}

// Expects the bound record to have been updated in place, as it takes no argument and reads the
// figures from the same object. New figures can have other widths, so the frames must be computed
// again.
void PXMPositionListTVCL::refreshQuote() {
    if (!positionModel_) return;
    renderPrices();
    renderProfit();
    setNeedsLayout();
}

void PXMPositionListTVCL::renderProfit() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& record = *positionModel_;
    profitLabel_->setText(PXMMarketUtil::currencyString(record.profit));
    profitPercentLabel_->setText(profitPercentText(record.profit, record.margin));
    // An empty or unreadable profit counts as 0, in the rise colour, and so
    // does one that shows as $0.00.
    const ui::Color profit = PXMMarketUtil::moneyColor(record.profitAmount(), theme.increasePriceColor);
    profitLabel_->setTextColor(profit);
    profitPercentLabel_->setTextColor(profit);
}

void PXMPositionListTVCL::renderPrices() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& record = *positionModel_;
    // The comparison result picks colour and arrow together: 1 is the rise pair, -1 the fall pair,
    // and any other value leaves the subtitle colour and no arrow.
    const char* arrow = nullptr;
    ui::Color compare = theme.subtitleColor;
    if (record.u_priceCompareResult == 1) {
        compare = theme.increasePriceColor;
        arrow = "icon_trade_arrow_up";
    } else if (record.u_priceCompareResult == -1) {
        compare = theme.decreasePriceColor;
        arrow = "icon_trade_arrow_down";
    }
    // A copy and not a reference: the current price is appended below, and appending to the cached
    // text itself would make it grow with each quote.
    ui::AttributedString price = openPriceText();
    price.append(ui::AttributedString(" " + figure(record.u_shownCurrentPrice()), {.foregroundColor = compare}));
    priceLabel_->setAttributedText(std::move(price));
    ui::AttributedString change(figure(record.u_priceChange()), {.foregroundColor = compare});
    if (arrow) change.append(changeArrowText(arrow, compare));
    changeLabel_->setAttributedText(std::move(change));
}

// The cache is keyed by the raw price text. Testing for a missing text as well is needed because
// openPriceTextPrice_ starts empty: a first position with an empty price would match it, and a
// text never made would be dereferenced.
const ui::AttributedString& PXMPositionListTVCL::openPriceText() {
    const std::string& openPrice = positionModel_->openPrice;
    if (!openPriceText_ || openPrice != openPriceTextPrice_) {
        if (!priceArrow_) priceArrow_ = imageText("icon_trade_arrow_right", std::nullopt, {0, -2, 15, 15});
        openPriceText_ = ui::AttributedString(figure(openPrice) + " ");
        openPriceText_->append(*priceArrow_);
        openPriceTextPrice_ = openPrice;
    }
    return *openPriceText_;
}

// Name and tint together form the key: if the theme's colours change, the same arrow needs another
// tint. The reference points into the cache and its content changes at the next remake, so the
// caller appends it at once.
const ui::AttributedString& PXMPositionListTVCL::changeArrowText(const char* arrow, const ui::Color& tint) {
    if (!changeArrow_ || arrow != changeArrowName_ || tint != changeArrowTint_) {
        changeArrow_ = imageText(arrow, tint, {0, -1, 12, 12});
        changeArrowName_ = arrow;
        changeArrowTint_ = tint;
    }
    return *changeArrow_;
}

// Changes the look alone: the buttons still take taps while the market is closed, and the list
// answers those with the next opening time. A row with no position counts as closed.
void PXMPositionListTVCL::renderButtons() {
    const auto& theme = PXMThemeManager::sharedManager();
    const bool open = positionModel_ && positionModel_->tradeOpen;
    const ui::Color closed = theme.titleColor.withAlpha(kClosedAlpha);
    settingButton_->setBackgroundColor(open ? theme.backgroundColor : closed);
    settingButton_->layer()->setBorderColor(open ? theme.titleColor : ui::Color::clear());
    settingButton_->setTitleColor(open ? theme.titleColor : theme.themeTextColor, ui::ControlState::normal);
    closeButton_->setBackgroundColor(open ? theme.mainColor : closed);
}

// All three labels are hidden first, so a symbol without a tag, leverage or description, or one
// absent from the list, cannot keep those of the row's earlier position.
void PXMPositionListTVCL::p_updateTagLeverageAndDesc() {
    tagLabel_->setHidden(true);
    leverageLabel_->setHidden(true);
    descLabel_->setHidden(true);
    if (!positionModel_) return;
    const auto symbol =
        PXMCommonSymbolListManager::sharedManager().getCommonSymbolListModelWithCode(positionModel_->symbol);
    if (symbol && symbol->tag && !symbol->tag->empty()) {
        const bool hk = symbol->categoryCode == "SHARE_HK";
        tagLabel_->setText(*symbol->tag);
        tagLabel_->setTextColor(hex(hk ? kTagHkTextHex : kTagTextHex));
        tagLabel_->setBackgroundColor(hex(hk ? kTagHkBackgroundHex : kTagBackgroundHex));
        tagLabel_->setHidden(false);
    }
    // Leverage shows for the share categories alone. Subtracting from 1 finds values above it: "5"
    // gives -4 and shows as "5X", while "1" gives 0 and "0.5" gives 0.5, so both stay hidden, as
    // does a text that does not parse.
    if (symbol && isShare(symbol->categoryCode)) {
        const std::string leverage = symbol->u_leverage();
        const auto value = plainDecimalValue(leverage);
        // A leverage of exactly 1 is no leverage.
        if (value && Decimal::fromString("1").subtract(*value).isNegative()) {
            leverageLabel_->setText(leverage + "X");
            leverageLabel_->setHidden(false);
        }
    }
    // The description comes from the position itself, so it shows even when the symbol list has no
    // entry.
    if (!positionModel_->symbolDesc.empty()) {
        descLabel_->setText(positionModel_->symbolDesc);
        descLabel_->setHidden(false);
    }
}

void PXMPositionListTVCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    layoutCard();
}

void PXMPositionListTVCL::layoutCard() {
    const ui::Rect bounds = contentView()->bounds();
    // The strip left below the card forms the gap between rows: a row of 168 with an inset of 10
    // gives a card of 158.
    container_->setFrame({0, 0, bounds.size.width, std::max(0.0, bounds.size.height - cardBottomInset())});
    const double width = container_->bounds().size.width;
    const double column = zt_shorterSide() * kColumnDesignX / kDesignWidth;

    const ui::Size title = fitted(*titleLabel_);
    titleLabel_->setFrame({kInset, titleTop(), title.width, kTitleHeight});
    const double titleCentre = titleTop() + kTitleHeight / 2;
    const ui::Size side = fitted(*sideLabel_);
    sideLabel_->setFrame({kInset + title.width + kSideGap, titleCentre - kSideHeight / 2, side.width, kSideHeight});
    const ui::Size profit = fitted(*profitLabel_);
    profitLabel_->setFrame({width - kInset - profit.width, titleCentre - profit.height / 2, profit.width, profit.height});

    // The tag line: tag, leverage, description, each after the last shown one.
    const double titleBottom = titleTop() + kTitleHeight;
    const double tagCentre = titleBottom + kTagLineCentre;
    // x is the left edge of the next shown label: a first tag 20 wide puts the next one at 15 + 20
    // + 4 = 39. Hidden labels are skipped without moving x, so they leave no hole.
    double x = kInset;
    bool anyTag = false;
    for (ui::Label* label : {static_cast<ui::Label*>(tagLabel_.get()), static_cast<ui::Label*>(leverageLabel_.get()),
                             descLabel_.get()}) {
        if (label->isHidden()) continue;
        ui::Size size = fitted(*label);
        // The description comes last and is cut to end 8 short of the second column; tag and
        // leverage keep their full width.
        if (label == descLabel_.get()) size.width = std::max(0.0, std::min(size.width, column - 8 - x));
        label->setFrame({x, tagCentre - size.height / 2, size.width, size.height});
        x += size.width + kTagGap;
        anyTag = true;
    }

    const double priceTop = titleBottom + (anyTag ? kPriceBelowTags : kPriceBelowTitle);
    const ui::Size price = fitted(*priceLabel_);
    priceLabel_->setFrame({kInset, priceTop, std::max(0.0, column - 8 - kInset), price.height});
    const double priceCentre = priceTop + price.height / 2;
    const ui::Size percent = fitted(*profitPercentLabel_);
    profitPercentLabel_->setFrame(
        {width - kInset - percent.width, priceCentre - percent.height / 2, percent.width, percent.height});
    const ui::Size change = fitted(*changeLabel_);
    // The change gives way to the percentage and ends at least 20 before it. On a card 375 wide,
    // with the percentage 60 wide and the column at 200, it gets at most 375 - 15 - 60 - 20 - 200
    // = 80.
    const double changeWidth = std::max(0.0, std::min(change.width, width - kInset - percent.width - 20 - column));
    changeLabel_->setFrame({column, priceCentre - change.height / 2, changeWidth, change.height});

    const double slTop = priceTop + price.height + kRowGap;
    const ui::Size sl = fitted(*slLabel_);
    slLabel_->setFrame({kInset, slTop, std::max(0.0, column - 8 - kInset), sl.height});
    // Take profit uses the stop loss's height, so the two share one line without a second
    // measurement.
    tpLabel_->setFrame({column, slTop, std::max(0.0, width - kInset - column), sl.height});
    const double lineTop = slTop + sl.height + kRowGap;
    const double separator = PXMThemeManager::sharedManager().separatorHeight;
    line_->setFrame({kInset, lineTop, std::max(0.0, width - 2 * kInset), separator});
    const double buttonTop = lineTop + separator + kButtonTop;
    closeButton_->setFrame({width - kInset - kButtonSize.width, buttonTop, kButtonSize.width, kButtonSize.height});
    settingButton_->setFrame(
        {width - kInset - 2 * kButtonSize.width - kInset, buttonTop, kButtonSize.width, kButtonSize.height});
    const ui::Size time = fitted(*timeLabel_);
    // The time ends one inset before the settings button: on a card 375 wide it spans 15 to 202
    // and the button starts at 217.
    timeLabel_->setFrame({kInset, buttonTop + (kButtonSize.height - time.height) / 2,
                          std::max(0.0, width - 3 * kInset - 2 * kButtonSize.width - kInset), time.height});
}
