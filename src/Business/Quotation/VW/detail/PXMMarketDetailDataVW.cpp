/*
 * Turns a symbol record and a day detail into a price line and a grid of day figures, and keeps
 * the two consistent while either is replaced. Both factories store their record first and then
 * run p_setupViews, which fixes the layout and pushes the first data through updateDetail or
 * handleSourceSymbol. After that, updateSymbol redraws the price texts and updateDetail refills
 * the grid, in whichever order they arrive. figuresCode_ ties them together: it names the symbol
 * the grid belongs to, so a record with another code empties the grid. Both paths end in fitGrid,
 * which picks the type size for the room beside the price.
 */
#include "Business/Quotation/VW/detail/PXMMarketDetailDataVW.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"

#include <algorithm>

namespace {

constexpr double kDayEdge = 15;
// Also the height of the hover label, so the two must suit the same value.
constexpr double kDaySeparatorHeight = 44;
constexpr double kDayRowHeight = 16;
constexpr double kDayRowGap = 4;
constexpr double kDayBandHeight = 8;
constexpr double kDayHoverHeight = 50;
constexpr double kDayColumnGap = 8;
constexpr double kDayFieldFontSize = 12;
// How far the figures may shrink to show a long price beside long titles,
// and the steps they shrink by.
constexpr double kDayFieldMinimumFontSize = 8.5;
constexpr double kDayFieldFontStep = 0.5;
// Decides the share layout for a panel built from a list record; one built from a detail asks the
// detail's u_share() instead.
constexpr const char* kDayShareCategory = "SHARE";
// What a figure the broker has not given, or gave as no number, shows
// instead of a wrong one: a price or a change of 0 would read as real.
constexpr const char* kDayNoFigure = "--";

// A missing day figure leaves its grid cell blank, unlike the price line, which shows
// kDayNoFigure.
std::string dayTextOr(const std::optional<std::string>& text) { return text.value_or(""); }

// "+" before a value above zero; a negative one keeps its own "-".
std::string daySignedText(const std::string& text) {
    // The sign is tested on the parsed value, not on the text, so "0.00" stays "0.00" while "0.35"
    // becomes "+0.35" and "-0.35" is returned as it is.
    const Decimal value = decimalOrZero(text);
    return !value.isZero() && !value.isNegative() ? "+" + text : text;
}

std::shared_ptr<ui::Label> dayFieldTitle(const char* key) {
    return createACustomStyleLabelWithText(BundleEx::localized(key) + ":", ui::Font::system(kDayFieldFontSize),
                                           PXMThemeManager::sharedManager().lightTitleColor, ui::TextAlignment::left);
}

// Starts empty; the text comes from fillValues, which can run once all six value labels exist.
std::shared_ptr<ui::Label> dayFieldValue() {
    return createACustomStyleLabelWithText("", ui::Font::system(kDayFieldFontSize), PXMThemeManager::sharedManager().titleColor,
                                           ui::TextAlignment::right);
}

}  // namespace

std::shared_ptr<PXMMarketDetailDataVW> PXMMarketDetailDataVW::viewWithModel(
    std::shared_ptr<PXMSymbolDetailNewDTO> model) {
    auto panel = std::make_shared<PXMMarketDetailDataVW>(Key{});
    // The record has to be in place before p_setupViews, which reads it to choose the layout and
    // to fill the grid.
    panel->model_ = std::move(model);
    panel->p_setupViews();
    return panel;
}

// model_ stays null on this path, and that is how p_setupViews and updateDetail tell the two kinds
// of panel apart.
std::shared_ptr<PXMMarketDetailDataVW> PXMMarketDetailDataVW::viewWithSourceSymbol(
    std::shared_ptr<PXMSymbolDTO> sourceSymbol) {
    auto panel = std::make_shared<PXMMarketDetailDataVW>(Key{});
    panel->sourceSymbol_ = std::move(sourceSymbol);
    panel->p_setupViews();
    return panel;
}

// Public so that std::make_shared can reach it, yet Key is private, so outside code has to go
// through the two factories.
PXMMarketDetailDataVW::PXMMarketDetailDataVW(Key) {}

// Fills the line in stages and returns early with whatever can be told so far. No symbol gives
// three "--"; a symbol without a detail gives its bid with "--" for change and percentage, and the
// rise kind keeps its default.
PXMMarketDetailDataVW::PriceLine PXMMarketDetailDataVW::priceLine(const PXMSymbolDTO* symbol,
                                                                  const PXMSymbolDetailDTO* detail) {
    PriceLine line;
    const std::optional<std::string> bid = symbol ? symbol->bid : std::nullopt;
    line.price = bid.value_or(kDayNoFigure);
    line.change = kDayNoFigure;
    line.percent = kDayNoFigure;
    if (!detail) return line;
    // A broken price must not turn into a change against zero.
    if (!bid || !isPlainDecimalText(*bid) || (detail->c && !isPlainDecimalText(*detail->c))) return line;
    // The close is the first operand, so a negative order means the price has risen: a close of
    // 1.10 against a bid of 1.12 gives kRiseUp, and equal values give kRiseNone.
    const int order = PXMMarketUtil::compare(detail->c, bid);
    line.rise = order < 0 ? PXMMarketUtil::kRiseUp : (order > 0 ? PXMMarketUtil::kRiseDown : PXMMarketUtil::kRiseNone);
    // The bid check above also covers symbol: a null symbol leaves bid empty and has returned by
    // now, so the pointer can be dereferenced here.
    const auto day = PXMMarketUtil::dayChange(*bid, detail->c, symbol->priceScale.value_or(0));
    line.change = daySignedText(day.change);
    line.percent = daySignedText(day.percent);
    return line;
}

void PXMMarketDetailDataVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    // Must be settled before the frame, the constraints and the first fill, which all depend on
    // it. A detail record without trade details, or no record at all, gives the plain two-row
    // layout.
    share_ = model_ ? (model_->symbolTradeDetailsDTO && model_->symbolTradeDetailsDTO->u_share())
                    : (sourceSymbol_ && sourceSymbol_->categoryCode == kDayShareCategory);
    // fitGrid takes the panel's width from this frame, so it is set before any figures are filled
    // in.
    setFrame(ui::Rect(0, 0, zt_shorterSide(), share_ ? kShareHeight : kHeight));

    priceL_ = createACustomStyleLabelWithText("", CommonKit::numberFontWithFontName("Roboto-Medium", 24),
                                              theme.titleColor, ui::TextAlignment::center);
    priceL_->setNumberOfLines(2);
    addSubview(priceL_);
    // No width is given: the label is as wide as its text, and the separator and the grid, chained
    // to its right edge, move when the price gets longer or shorter.
    pxm_createMasonries(*priceL_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kDayEdge);
        make.centerY().equalTo(*this);
    });

    auto separator = std::make_shared<ui::View>();
    separator->setBackgroundColor(theme.separatorColor);
    addSubview(separator);
    pxm_createMasonries(*separator, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*priceL_)).offset(kDayEdge);
        make.centerY().equalTo(*this);
        make.width().equalTo(theme.separatorHeight);
        make.height().equalTo(kDaySeparatorHeight);
    });

    grid_ = std::make_shared<ui::View>();
    addSubview(grid_);
    pxm_createMasonries(*grid_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*separator)).offset(kDayEdge);
        // An upper limit rather than an equality, so a narrow grid stays beside the separator
        // instead of being stretched to the margin.
        make.right().lessThanOrEqualTo(*this).offset(-kDayEdge);
        make.centerY().equalTo(*this);
    });
    openL_ = dayFieldTitle("Deal_Today_Open");
    closeL_ = dayFieldTitle("Deal_Yesterday_Close");
    highL_ = dayFieldTitle("Deal_Setting_Max");
    lowL_ = dayFieldTitle("Deal_Setting_Min");
    amoutL_ = dayFieldTitle("Symbol_Amount");
    volumeL_ = dayFieldTitle("Symbol_Volume");
    open_ = dayFieldValue();
    close_ = dayFieldValue();
    high_ = dayFieldValue();
    low_ = dayFieldValue();
    amout_ = dayFieldValue();
    volume_ = dayFieldValue();
    // All twelve labels join the grid before setupGridConstraints relates them to each other and
    // to the grid. The amount and volume pairs are created in the plain layout too, so the code
    // that fills and measures them needs no null checks.
    for (const auto& label : {openL_, open_, highL_, high_, closeL_, close_, lowL_, low_, amoutL_, amout_, volumeL_,
                              volume_}) {
        grid_->addSubview(label);
        createAHuggingLowLayout(*label);
    }
    setupGridConstraints();

    auto band = std::make_shared<ui::View>();
    band->setBackgroundColor(theme.backgroundColor);
    addSubview(band);
    pxm_createMasonries(*band, [&](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*this);
        make.height().equalTo(kDayBandHeight);
    });

    // Added last, so it covers the price line and the grid when shown. It ends above the bottom
    // band: in the 80 high panel it spans 22 to 72, in the 94 high one 36 to 86.
    hoverView_ = std::make_shared<ui::View>();
    hoverView_->setBackgroundColor(theme.backgroundColor);
    hoverView_->setHidden(true);
    addSubview(hoverView_);
    pxm_createMasonries(*hoverView_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this);
        make.bottom().equalTo(*this).offset(-kDayBandHeight);
        make.height().equalTo(kDayHoverHeight);
    });
    hoverLabel_ = createACustomStyleLabelWithText("", CommonKit::numberFontWithFontName("Roboto-Bold", 24),
                                                  theme.lightTitleColor, ui::TextAlignment::left);
    hoverView_->addSubview(hoverLabel_);
    pxm_createMasonries(*hoverLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*hoverView_).offset(kDayEdge);
        make.right().equalTo(*hoverView_).offset(-kDayEdge);
        make.bottom().equalTo(*hoverView_);
        make.height().equalTo(kDaySeparatorHeight);
    });

    // The first fill comes last because it writes to labels created above. On the detail path
    // symbolModel_ is still null, so the redraw that updateDetail asks for returns at once and the
    // price line stays empty.
    if (model_) {
        updateDetail(model_->symbolTradeDetailsDTO
                         ? std::make_shared<PXMSymbolDetailDTO>(*model_->symbolTradeDetailsDTO)
                         : nullptr);
    } else {
        handleSourceSymbol();
    }
}

// Chains every row to openL_, whose fixed height and corner position the rest follow, and ties the
// bottom row to the grid's bottom. That gives the grid its height: 16 + 4 + 16 = 36 for two rows,
// 56 for three. Reads share_, so it has to run after that is set.
void PXMMarketDetailDataVW::setupGridConstraints() {
    // A value sits 4 right of its title on the title's line; the right column
    // starts 8 right of the left column's values.
    const auto valueBeside = [](ui::Label& value, ui::Label& title) {
        pxm_createMasonries(value, [&](ui::ConstraintMaker& make) {
            make.height().centerY().equalTo(title);
            make.left().equalTo(ui::rightAnchor(title)).offset(kDayRowGap);
        });
    };
    pxm_createMasonries(*openL_, [&](ui::ConstraintMaker& make) {
        make.height().equalTo(kDayRowHeight);
        make.top().left().equalTo(*grid_);
    });
    valueBeside(*open_, *openL_);
    pxm_createMasonries(*highL_, [&](ui::ConstraintMaker& make) {
        make.height().centerY().equalTo(*openL_);
        make.left().equalTo(ui::rightAnchor(*open_)).offset(kDayColumnGap);
    });
    // The high pair sets both edges of the right column: later right titles start at highL_'s left
    // edge and their values end at high_'s right edge.
    valueBeside(*high_, *highL_);
    pxm_createMasonries(*high_, [&](ui::ConstraintMaker& make) { make.right().lessThanOrEqualTo(*grid_); });

    // Exactly one row may be passed as last, since that is the one pinned to the grid's bottom.
    const auto nextRow = [&](ui::Label& title, ui::Label& above, bool last) {
        pxm_createMasonries(title, [&](ui::ConstraintMaker& make) {
            make.height().equalTo(*openL_);
            make.top().equalTo(ui::bottomAnchor(above)).offset(kDayRowGap);
            make.left().equalTo(*openL_);
            if (last) make.bottom().equalTo(*grid_);
        });
    };
    const auto rightColumn = [&](ui::Label& leftValue, ui::Label& rightTitle, ui::Label& rightValue,
                                 ui::Label& leftTitle) {
        valueBeside(leftValue, leftTitle);
        // The value is held on both sides, by its own title and by open_'s right edge, so the
        // column grows to its widest pair and the right-aligned figures line up.
        pxm_createMasonries(leftValue, [&](ui::ConstraintMaker& make) { make.right().equalTo(ui::rightAnchor(*open_)); });
        pxm_createMasonries(rightTitle, [&](ui::ConstraintMaker& make) {
            make.height().centerY().equalTo(leftTitle);
            make.left().equalTo(ui::leftAnchor(*highL_));
        });
        valueBeside(rightValue, rightTitle);
        pxm_createMasonries(rightValue, [&](ui::ConstraintMaker& make) { make.right().equalTo(ui::rightAnchor(*high_)); });
    };
    // The close row is the bottom one in the plain layout; with shares the amount row below it
    // takes that part.
    nextRow(*closeL_, *openL_, !share_);
    rightColumn(*close_, *lowL_, *low_, *closeL_);
    if (share_) {
        nextRow(*amoutL_, *closeL_, true);
        rightColumn(*amout_, *volumeL_, *volume_, *amoutL_);
    } else {
        // These four get no constraints in the plain layout, so hiding them is what keeps them off
        // the panel, although fillValues still writes their texts.
        for (const auto& label : {amoutL_, amout_, volumeL_, volume_}) label->setHidden(true);
    }
}

// A null record leaves the old texts on screen. Otherwise the grid is checked against the record's
// code first, so that the change is not figured from another symbol's close.
void PXMMarketDetailDataVW::updateSymbol(std::shared_ptr<PXMSymbolDTO> symbol) {
    symbolModel_ = std::move(symbol);
    if (!symbolModel_) return;
    if (symbolModel_->symbolCode.value_or("") != figuresCode_) {
        // Another symbol is shown now: no day figures, nor a change against
        // its close, until its own detail arrives.
        symbolDetail_.reset();
        // With the detail gone, the price line below falls back to "--" for change and percentage,
        // and the next updateDetail counts as a first one and redraws it.
        figuresCode_.clear();
        fillValues("", "", "", "", "", "");
    }
    const PriceLine line = priceLine(symbolModel_.get(), symbolDetail_.get());
    const ui::Color color = PXMMarketUtil::colorWithRise(line.rise);
    const ui::Font small = CommonKit::numberFontWithFontName("Roboto-Regular", 12);
    // Price on the first line, change and percentage in the small font on the second, which is why
    // priceL_ allows two lines. The hover text repeats the same parts without the line break.
    ui::AttributedString text(line.price + "  ", ui::TextAttributes{.foregroundColor = color});
    text.append(ui::AttributedString("\n"));
    text.append(ui::AttributedString(line.change + "  ", ui::TextAttributes{.font = small, .foregroundColor = color}));
    text.append(ui::AttributedString(line.percent + "%", ui::TextAttributes{.font = small, .foregroundColor = color}));
    priceL_->setAttributedText(text);

    ui::AttributedString hover(line.price + "  ", ui::TextAttributes{.foregroundColor = color});
    hover.append(ui::AttributedString(line.change + "  ", ui::TextAttributes{.font = small, .foregroundColor = color}));
    hover.append(ui::AttributedString(line.percent + "%", ui::TextAttributes{.font = small, .foregroundColor = color}));
    hoverLabel_->setAttributedText(hover);
    // Needed even when fillValues has just fitted the grid, because the new price text may have
    // changed the label's width since.
    fitGrid();
}

void PXMMarketDetailDataVW::updateDetail(std::shared_ptr<PXMSymbolDetailDTO> detail) {
    // Read before the move overwrites the old detail. Later details refill the grid without
    // redrawing the price line, which picks up a new close at the next updateSymbol. A null detail
    // makes the one after it a first again.
    const bool first = !symbolDetail_;
    symbolDetail_ = std::move(detail);
    if (!symbolDetail_) return;
    // The figures are the shown symbol's; built from the detail, the detail's.
    figuresCode_ = symbolModel_ ? symbolModel_->symbolCode.value_or("")
                                : (model_ ? model_->symbolCode.value_or("") : std::string());
    fillValues(dayTextOr(symbolDetail_->o), dayTextOr(symbolDetail_->c), dayTextOr(symbolDetail_->h),
               dayTextOr(symbolDetail_->l), symbolDetail_->u_amount(), symbolDetail_->u_volume());
    if (first) updateSymbol(symbolModel_);
}

void PXMMarketDetailDataVW::handleSourceSymbol() {
    if (!sourceSymbol_) return;
    // The list record holds the previous close in yc, where the detail has it in c.
    fillValues(dayTextOr(sourceSymbol_->o), dayTextOr(sourceSymbol_->yc), dayTextOr(sourceSymbol_->u_max),
               dayTextOr(sourceSymbol_->u_min), sourceSymbol_->u_amount(), sourceSymbol_->u_volume());
    // Must precede updateSymbol, which would otherwise see a code differing from figuresCode_ and
    // clear the figures just filled in.
    figuresCode_ = sourceSymbol_->symbolCode.value_or("");
    updateSymbol(sourceSymbol_);
}

// Only toggles visibility; updateSymbol keeps the hover text current while it is hidden.
void PXMMarketDetailDataVW::handleHover(bool hover) { hoverView_->setHidden(!hover); }

void PXMMarketDetailDataVW::fillValues(const std::string& open, const std::string& close, const std::string& high,
                                       const std::string& low, const std::string& amount, const std::string& volume) {
    open_->setText(open);
    close_->setText(close);
    high_->setText(high);
    low_->setText(low);
    amout_->setText(amount);
    volume_->setText(volume);
    // New texts can change the grid's width while the room stays the same, and fitGrid would then
    // return early on the old fit.
    fittedRoom_.reset();
    fitGrid();
}

// The figures take the room the price line leaves them. Where a long price
// beside long titles would not fit, all twelve labels shrink together, so
// that no title or figure is cut and the grid keeps one size of type. A
// quote that leaves the price line as wide as before changes nothing here.
void PXMMarketDetailDataVW::fitGrid() {
    // The four edges are the panel's left margin, both sides of the separator and the right
    // margin. With a panel 375 wide, a separator of 0.5 and a price 110 wide, 375 - 60 - 0.5 - 110
    // leaves 204.5.
    const double room = frame().width() - 4 * kDayEdge - PXMThemeManager::sharedManager().separatorHeight -
                        priceL_->intrinsicContentSize().width;
    if (fittedRoom_ == room) return;
    fittedRoom_ = room;
    // Starts from the full size each time, so the type grows back when the price gets shorter. The
    // loop condition sets the fonts as it measures, and measuring comes before the size check, so
    // the labels are left in the final size, 8.5 included. At 8.5 it stops even if the grid is
    // still wider than the room.
    double size = kDayFieldFontSize;
    while (gridWidthAt(size) > room && size > kDayFieldMinimumFontSize) size -= kDayFieldFontStep;
}

// Changes the labels as well as measuring them: each call leaves all twelve in the given font
// size.
double PXMMarketDetailDataVW::gridWidthAt(double fontSize) {
    const ui::Font font = ui::Font::system(fontSize);
    const auto fieldWidth = [&font](ui::Label& title, ui::Label& value) {
        title.setFont(font);
        value.setFont(font);
        return title.intrinsicContentSize().width + kDayRowGap + value.intrinsicContentSize().width;
    };
    double left = std::max(fieldWidth(*openL_, *open_), fieldWidth(*closeL_, *close_));
    double right = std::max(fieldWidth(*highL_, *high_), fieldWidth(*lowL_, *low_));
    // Measured outside the share check so that the hidden labels get the same font; their widths
    // count only in the share layout.
    const double amount = fieldWidth(*amoutL_, *amout_);
    const double volume = fieldWidth(*volumeL_, *volume_);
    if (share_) {
        left = std::max(left, amount);
        right = std::max(right, volume);
    }
    // Mirrors the constraints: each column is as wide as its widest title, gap and value. Columns
    // of 70 and 80 give 70 + 8 + 80 = 158. A gap changed in one place has to change in the other.
    return left + kDayColumnGap + right;
}
