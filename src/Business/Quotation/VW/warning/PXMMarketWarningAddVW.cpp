/*
 * Builds the alert form and keeps one alert record in step with the user's choices. create() lays
 * the sections out once at fixed positions; setModel() then fills in the symbol, the editor's step
 * and decimals, and the bid as starting price. Option taps and price edits go straight into the
 * current warningModel_, so there is no collecting step before the record is read.
 * setWarningModel() swaps in another record and shows its values. For an existing alert it has to
 * come after setModel(), which writes the symbol code and bid into whatever record is current.
 */
#include "Business/Quotation/VW/warning/PXMMarketWarningAddVW.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/DTO/PXMMarketWarningDTO.h"
#include "Business/Quotation/Manager/PXMMarketWarningManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMDigitalEditVW.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningBand.h"
#include "Business/Quotation/VW/warning/PXMQuotationWarningAddGridView.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Shake.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"

namespace {

constexpr double kAddSide = 15;
constexpr double kAddTitleTop = 10;
constexpr double kAddTitleHeight = 20;
constexpr double kAddPriceTop = 32;
constexpr double kAddPriceHeight = 18;
constexpr double kAddCaptionHeight = 25;
constexpr double kAddRowHeight = 35;
constexpr double kAddPriceLineHeight = 40;
constexpr double kAddCaptionFont = 12;
constexpr double kAddTitleFont = 15;
constexpr double kAddSmallFont = 13;
constexpr int kAddShakeTimes = 5;
constexpr double kAddShakeDelta = 5;
constexpr double kAddShakeSpeed = 0.03;
// Where the sections start, top to bottom.
constexpr double kAddBenchmarkY = 55;
// Each start adds up the heights above it, so a changed height moves the later sections along: 55
// + 25 + 35 = 115 here, 115 + 25 + 35 = 175 for the price line, 175 + 40 = 215 for the repetition.
// That last caption and its two rows end at 215 + 25 + 70 = 310, within kHeight (320), which is a
// separate constant and does not follow these.
constexpr double kAddDirectionY = kAddBenchmarkY + kAddCaptionHeight + kAddRowHeight;
constexpr double kAddPriceLineY = kAddDirectionY + kAddCaptionHeight + kAddRowHeight;
constexpr double kAddRemindY = kAddPriceLineY + kAddPriceLineHeight;

}  // namespace

// build() runs only after make_shared has finished, because no shared_ptr owns the object inside
// its constructor and the weak callbacks made in build() refer back to it.
std::shared_ptr<PXMMarketWarningAddVW> PXMMarketWarningAddVW::create() {
    auto form = std::make_shared<PXMMarketWarningAddVW>(Key{});
    form->build();
    return form;
}

// The form starts with a record because setModel() and the option callbacks dereference
// warningModel_ without a check; setWarningModel() keeps this up by refusing null.
PXMMarketWarningAddVW::PXMMarketWarningAddVW(Key) : warningModel_(PXMMarketWarningDTO::newWarningDefaultModel()) {}

// Empty means "unknown", which differs from 0 decimals. With no positive price scale, "0.0100"
// leaves "0100", then "01", so 2; "1.0" leaves nothing, so 0; "1" has no point and gives no
// answer.
std::optional<uint64_t> PXMMarketWarningAddVW::decimalsForSymbol(int64_t priceScale,
                                                                 const std::optional<std::string>& tickSize) {
    if (priceScale > 0) return static_cast<uint64_t>(priceScale);
    if (!tickSize) return std::nullopt;
    const std::size_t dot = tickSize->find('.');
    if (dot == std::string::npos) return std::nullopt;
    std::string digits = tickSize->substr(dot + 1);
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits.size();
}

// The setters use the labels, options and editor unchecked, so all of them have to be created
// here.
void PXMMarketWarningAddVW::build() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    setFrame({0, 0, width, kHeight});
    setBackgroundColor(ui::Color::white());
    titleL_ = createACustomStyleLabelWithText("", ui::Font::system(kAddTitleFont, ui::FontWeight::medium),
                                              theme.titleColor, ui::TextAlignment::left);
    titleL_->setFrame({kAddSide, kAddTitleTop, width - 2 * kAddSide, kAddTitleHeight});
    addSubview(titleL_);
    priceL_ = createACustomStyleLabelWithText("", ui::Font::system(kAddSmallFont), theme.subtitleColor,
                                              ui::TextAlignment::left);
    priceL_->setFrame({kAddSide, kAddPriceTop, width - 2 * kAddSide, kAddPriceHeight});
    addSubview(priceL_);
    benchmarkL_ = addCaption("Deal_Warning_Benchmark", kAddBenchmarkY);
    directionL_ = addCaption("Deal_Warning_Direction_Price", kAddDirectionY);
    remindL_ = addCaption("Deal_Warning_Frequency", kAddRemindY);
    buildOptions();
    buildPriceLine(kAddPriceLineY);
}

// The band runs the full width while the inset moves only the text, which lines up with the title
// at kAddSide.
std::shared_ptr<PXMLabel> PXMMarketWarningAddVW::addCaption(const std::string& key, double y) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto caption = PXMLabel::labelWithInset({0, kAddSide, 0, 0}, BundleEx::localized(key), theme.subtitleColor,
                                            ui::Font::system(kAddCaptionFont, ui::FontWeight::medium),
                                            ui::TextAlignment::left);
    caption->setBackgroundColor(pxm_warningBandColor());
    caption->setFrame({0, y, zt_shorterSide(), kAddCaptionHeight});
    addSubview(caption);
    return caption;
}

std::shared_ptr<ui::View> PXMMarketWarningAddVW::addRow(double y) {
    auto row = std::make_shared<ui::View>(ui::Rect{0, y, zt_shorterSide(), kAddRowHeight});
    addSubview(row);
    return row;
}

std::shared_ptr<PXMQuotationWarningAddGridView> PXMMarketWarningAddVW::addOption(ui::View& row, const char* key,
                                                                                 bool selected, double x, double y,
                                                                                 std::function<void()> block) {
    auto option = PXMQuotationWarningAddGridView::viewWithTitle(BundleEx::localized(key), selected, std::move(block));
    const double half = zt_shorterSide() / 2;
    option->setFrame({x, y, half - kAddSide, PXMQuotationWarningAddGridView::kHeight});
    row.addSubview(option);
    return option;
}

void PXMMarketWarningAddVW::buildOptions() {
    const double half = zt_shorterSide() / 2;
    const double top = (kAddRowHeight - PXMQuotationWarningAddGridView::kHeight) / 2;
    // Wraps a change to the form as a tap callback that holds the form weakly, so the options it
    // owns do not keep it alive in a cycle. The change reads self.warningModel_ when tapped, not
    // now, and so reaches a record set later by setWarningModel().
    const auto write = [this](auto change) {
        return core::weakCallback(this, [change](PXMMarketWarningAddVW& self) { change(self); });
    };
    const auto sideRow = addRow(kAddBenchmarkY + kAddCaptionHeight);
    benchmarkBid_ = addOption(*sideRow, "Deal_Warning_Benchmark_Bid", true, kAddSide, top,
                              write([](PXMMarketWarningAddVW& self) { self.pickSide(PXMMarketWarningDirectionTypeSell); }));
    benchmarkAsk_ = addOption(*sideRow, "Deal_Warning_Benchmark_Ask", false, half, top,
                              write([](PXMMarketWarningAddVW& self) { self.pickSide(PXMMarketWarningDirectionTypeBuy); }));
    const auto compareRow = addRow(kAddDirectionY + kAddCaptionHeight);
    // Captures write by value and hands only the type on to the callback, so nothing in the stored
    // block refers to this function's locals.
    const auto compare = [write](uint64_t type) {
        return write([type](PXMMarketWarningAddVW& self) {
            self.warningModel_->compareOperator = PXMMarketWarningManager::keyStringWithCompareType(type);
        });
    };
    directionMore_ = addOption(*compareRow, "Deal_Warning_Direction_Price_More", true, kAddSide, top,
                               compare(PXMMarketWarningCompareTypeGE));
    directionLess_ = addOption(*compareRow, "Deal_Warning_Direction_Price_Less", false, half, top,
                               compare(PXMMarketWarningCompareTypeLE));
    const auto remindRow = addRow(kAddRemindY + kAddCaptionHeight);
    // addRow() makes a row one line high; this one is doubled to 70 because the third option sits
    // a line lower, at top + 35.
    remindRow->setFrame({0, kAddRemindY + kAddCaptionHeight, zt_shorterSide(), 2 * kAddRowHeight});
    const auto remind = [write](uint64_t type) {
        return write([type](PXMMarketWarningAddVW& self) {
            self.warningModel_->alarmType = PXMMarketWarningManager::keyStringWithRemindType(type);
        });
    };
    remindOnce_ = addOption(*remindRow, "Deal_Warning_Frequency_Once", true, kAddSide, top,
                            remind(PXMMarketWarningRemindTypeOnlyOnce));
    remindPerDay_ = addOption(*remindRow, "Deal_Warning_Frequency_Per_Day", false, half, top,
                              remind(PXMMarketWarningRemindTypeDayOnce));
    remindEveryTime_ = addOption(*remindRow, "Deal_Warning_Frequency_Every_Time", false, kAddSide,
                                 top + kAddRowHeight, remind(PXMMarketWarningRemindTypeEveryOnce));
    // Kept for alerts that repeat every time; a new choice cannot be that.
    remindEveryTime_->setHidden(true);
}

void PXMMarketWarningAddVW::buildPriceLine(double y) {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    auto line = std::make_shared<ui::View>(ui::Rect{kAddSide, y, width - 2 * kAddSide, theme.separatorHeight});
    line->setBackgroundColor(theme.separatorColor);
    addSubview(line);
    auto label = createACustomStyleLabelWithText(BundleEx::localized("Deal_Price"), ui::Font::system(kAddSmallFont),
                                                 theme.titleColor, ui::TextAlignment::left);
    // The width leaves three margins: left of the label, between label and editor, and right of
    // the editor. On a width of 375 the label is 375 - 200 - 45 = 130 wide and ends at 145, and
    // the editor starts at 160.
    label->setFrame({kAddSide, y, width - kEditorWidth - 3 * kAddSide, kAddPriceLineHeight});
    addSubview(label);
    priceEditView_ = PXMDigitalEditVW::create(
        {width - kAddSide - kEditorWidth, y + (kAddPriceLineHeight - PXMDigitalEditVW::kFieldHeight) / 2, kEditorWidth,
         PXMDigitalEditVW::kFieldHeight});
    priceEditView_->textField()->setFont(ui::Font::system(kAddSmallFont));
    priceEditView_->textField()->setPlaceholder(BundleEx::localized("Deal_Price_PlaceHolder"));
    priceEditView_->setMinValue("0.01");
    // The text is stored as the editor reports it, with no check of its content here.
    priceEditView_->setValueChangeBlock(core::weakCallback(
        this, [](PXMMarketWarningAddVW& self, const std::string& value) { self.warningModel_->price = value; }));
    addSubview(priceEditView_);
}

// A missing price empties the field, so no price of an earlier symbol or record stays visible.
void PXMMarketWarningAddVW::setEditorPrice(const std::optional<std::string>& price) {
    priceEditView_->updateTextFiled(price.value_or(""));
}

// The side is recorded even before a symbol is set; only the price needs model_. A price typed by
// hand is replaced by that of the picked side.
void PXMMarketWarningAddVW::pickSide(uint64_t direction) {
    warningModel_->direction = PXMMarketWarningManager::keyStringWithDirectionType(direction);
    if (!model_) return;
    const auto& price = direction == PXMMarketWarningDirectionTypeSell ? model_->bid : model_->ask;
    setEditorPrice(price);
    // Written after the editor is updated, so the record ends up with the symbol's own value: a
    // missing price stays missing here, while the editor was given an empty string.
    warningModel_->price = price;
}

// Overwrites the symbol code and price of the current record but leaves its direction, condition
// and repetition alone. The model is kept because pickSide() takes its prices from it later.
void PXMMarketWarningAddVW::setModel(const std::shared_ptr<PXMSymbolDTO>& model) {
    if (!model) return;
    model_ = model;
    priceEditView_->setStep(model->tickSize);
    // A missing price scale counts as 0 and so falls through to the tick size. If neither gives an
    // answer, the editor's decimals are left untouched.
    if (const auto decimals = decimalsForSymbol(model->priceScale.value_or(0), model->tickSize)) {
        priceEditView_->setDecimalPlaces(*decimals);
    }
    titleL_->setText(model->symbolCode.value_or(""));
    // Built once per call and not refreshed by later quotes; a missing price leaves its place
    // after the colon blank.
    priceL_->setText(BundleEx::localized("Deal_Waring_Reference_Price") + ": " + BundleEx::localized("Market_Bid") +
                     ":" + model->bid.value_or("") + " " + BundleEx::localized("Market_Ask") + ":" +
                     model->ask.value_or(""));
    // The bid matches the Bid option that buildOptions() preselects.
    setEditorPrice(model->bid);
    warningModel_->symbolCode = model->symbolCode;
    warningModel_->price = model->bid;
}

// The record is shared with the caller, not copied, so each later choice changes the caller's
// object at once.
void PXMMarketWarningAddVW::setWarningModel(const std::shared_ptr<PXMMarketWarningDTO>& warningModel) {
    if (!warningModel) return;
    warningModel_ = warningModel;
    setEditorPrice(warningModel->price);
    // Both flags of a pair are set from the record, which also clears the earlier choice; a
    // direction that is neither Sell nor Buy leaves both unselected.
    benchmarkBid_->setSelectFlag(warningModel->u_direction() == PXMMarketWarningDirectionTypeSell);
    benchmarkAsk_->setSelectFlag(warningModel->u_direction() == PXMMarketWarningDirectionTypeBuy);
    directionMore_->setSelectFlag(warningModel->u_compareOperator() == PXMMarketWarningCompareTypeGE);
    directionLess_->setSelectFlag(warningModel->u_compareOperator() == PXMMarketWarningCompareTypeLE);
    remindOnce_->setSelectFlag(warningModel->u_alarmType() == PXMMarketWarningRemindTypeOnlyOnce);
    remindPerDay_->setSelectFlag(warningModel->u_alarmType() == PXMMarketWarningRemindTypeDayOnce);
    // The option stays hidden even when its flag is set. Such an alert shows no visible repetition
    // as chosen, and its alarmType stays as it is until one of the other two is tapped.
    remindEveryTime_->setSelectFlag(warningModel->u_alarmType() == PXMMarketWarningRemindTypeEveryOnce);
}

// Moves only the price editor, not the form, and leaves the record alone.
void PXMMarketWarningAddVW::shakePrice() { shake(priceEditView_, kAddShakeTimes, kAddShakeDelta, kAddShakeSpeed); }
