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

namespace {

constexpr double kEdge = 15;
constexpr double kSeparatorHeight = 44;
constexpr double kRowHeight = 16;
constexpr double kRowGap = 4;
constexpr double kBandHeight = 8;
constexpr double kHoverHeight = 50;
constexpr const char* kShareCategory = "SHARE";
// What a figure that is no number shows instead of a wrong one.
constexpr const char* kBrokenFigure = "--";

std::string textOr(const std::optional<std::string>& text) { return text.value_or(""); }

// "+" before a value above zero; a negative one keeps its own "-".
std::string signedText(const std::string& text) {
    const Decimal value = decimalOrZero(text);
    return !value.isZero() && !value.isNegative() ? "+" + text : text;
}

std::shared_ptr<ui::Label> fieldTitle(const char* key) {
    return createACustomStyleLabelWithText(BundleEx::localized(key) + ":", ui::Font::system(12),
                                           PXMThemeManager::sharedManager().lightTitleColor, ui::TextAlignment::left);
}

std::shared_ptr<ui::Label> fieldValue() {
    return createACustomStyleLabelWithText("", ui::Font::system(12), PXMThemeManager::sharedManager().titleColor,
                                           ui::TextAlignment::right);
}

}  // namespace

std::shared_ptr<PXMMarketDetailDataVW> PXMMarketDetailDataVW::viewWithModel(
    std::shared_ptr<PXMSymbolDetailNewDTO> model) {
    auto panel = std::make_shared<PXMMarketDetailDataVW>(Key{});
    panel->model_ = std::move(model);
    panel->p_setupViews();
    return panel;
}

std::shared_ptr<PXMMarketDetailDataVW> PXMMarketDetailDataVW::viewWithSourceSymbol(
    std::shared_ptr<PXMSymbolDTO> sourceSymbol) {
    auto panel = std::make_shared<PXMMarketDetailDataVW>(Key{});
    panel->sourceSymbol_ = std::move(sourceSymbol);
    panel->p_setupViews();
    return panel;
}

PXMMarketDetailDataVW::PXMMarketDetailDataVW(Key) {}

PXMMarketDetailDataVW::PriceLine PXMMarketDetailDataVW::priceLine(const PXMSymbolDTO* symbol,
                                                                  const PXMSymbolDetailDTO* detail) {
    PriceLine line;
    const std::optional<std::string> bid = symbol ? symbol->bid : std::nullopt;
    line.price = bid.value_or("0");
    line.change = "0";
    line.percent = "0";
    if (!detail) return line;
    if (!bid || !isPlainDecimalText(*bid) || (detail->c && !isPlainDecimalText(*detail->c))) {
        // A broken price must not turn into a change against zero.
        line.change = kBrokenFigure;
        line.percent = kBrokenFigure;
        return line;
    }
    const int order = PXMMarketUtil::compare(detail->c, bid);
    line.rise = order < 0 ? PXMMarketUtil::kRiseUp : (order > 0 ? PXMMarketUtil::kRiseDown : PXMMarketUtil::kRiseNone);
    const auto change = calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, bid, detail->c);
    line.change = signedText(change.value_or("0"));
    const bool hasClose = detail->c && !decimalOrZero(*detail->c).isZero();
    if (hasClose) {
        const auto ratio = calculateTwoPriceOperationWithType(PXMPriceOperationType::Divide, change,
                                                              ValueText(*detail->c), 4, Decimal::RoundingMode::Up,
                                                              std::string());
        const auto percent = calculateTwoPriceOperationWithType(PXMPriceOperationType::Multiply, ratio, "100");
        line.percent = signedText(percent.value_or("0"));
    }
    return line;
}

void PXMMarketDetailDataVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    share_ = model_ ? (model_->symbolTradeDetailsDTO && model_->symbolTradeDetailsDTO->u_share())
                    : (sourceSymbol_ && sourceSymbol_->categoryCode == kShareCategory);
    setFrame(ui::Rect(0, 0, zt_shorterSide(), share_ ? kShareHeight : kHeight));

    priceL_ = createACustomStyleLabelWithText("", CommonKit::numberFontWithFontName("Roboto-Medium", 24),
                                              theme.titleColor, ui::TextAlignment::center);
    priceL_->setNumberOfLines(2);
    addSubview(priceL_);
    pxm_createMasonries(*priceL_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kEdge);
        make.centerY().equalTo(*this);
    });

    auto separator = std::make_shared<ui::View>();
    separator->setBackgroundColor(theme.separatorColor);
    addSubview(separator);
    pxm_createMasonries(*separator, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*priceL_)).offset(kEdge);
        make.centerY().equalTo(*this);
        make.width().equalTo(theme.separatorHeight);
        make.height().equalTo(kSeparatorHeight);
    });

    grid_ = std::make_shared<ui::View>();
    addSubview(grid_);
    pxm_createMasonries(*grid_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*separator)).offset(kEdge);
        make.right().lessThanOrEqualTo(*this).offset(-kEdge);
        make.centerY().equalTo(*this);
    });
    openL_ = fieldTitle("Deal_Today_Open");
    closeL_ = fieldTitle("Deal_Yesterday_Close");
    highL_ = fieldTitle("Deal_Setting_Max");
    lowL_ = fieldTitle("Deal_Setting_Min");
    amoutL_ = fieldTitle("Symbol_Amount");
    volumeL_ = fieldTitle("Symbol_Volume");
    open_ = fieldValue();
    close_ = fieldValue();
    high_ = fieldValue();
    low_ = fieldValue();
    amout_ = fieldValue();
    volume_ = fieldValue();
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
        make.height().equalTo(kBandHeight);
    });

    hoverView_ = std::make_shared<ui::View>();
    hoverView_->setBackgroundColor(theme.backgroundColor);
    hoverView_->setHidden(true);
    addSubview(hoverView_);
    pxm_createMasonries(*hoverView_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this);
        make.bottom().equalTo(*this).offset(-kBandHeight);
        make.height().equalTo(kHoverHeight);
    });
    hoverLabel_ = createACustomStyleLabelWithText("", CommonKit::numberFontWithFontName("Roboto-Bold", 24),
                                                  theme.lightTitleColor, ui::TextAlignment::left);
    hoverView_->addSubview(hoverLabel_);
    pxm_createMasonries(*hoverLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*hoverView_).offset(kEdge);
        make.right().equalTo(*hoverView_).offset(-kEdge);
        make.bottom().equalTo(*hoverView_);
        make.height().equalTo(kSeparatorHeight);
    });

    if (model_) {
        updateDetail(model_->symbolTradeDetailsDTO
                         ? std::make_shared<PXMSymbolDetailDTO>(*model_->symbolTradeDetailsDTO)
                         : nullptr);
    } else {
        handleSourceSymbol();
    }
}

void PXMMarketDetailDataVW::setupGridConstraints() {
    // A value sits 4 right of its title on the title's line; the right column
    // starts 8 right of the left column's values.
    const auto valueBeside = [](ui::Label& value, ui::Label& title) {
        pxm_createMasonries(value, [&](ui::ConstraintMaker& make) {
            make.height().centerY().equalTo(title);
            make.left().equalTo(ui::rightAnchor(title)).offset(kRowGap);
        });
    };
    pxm_createMasonries(*openL_, [&](ui::ConstraintMaker& make) {
        make.height().equalTo(kRowHeight);
        make.top().left().equalTo(*grid_);
    });
    valueBeside(*open_, *openL_);
    pxm_createMasonries(*highL_, [&](ui::ConstraintMaker& make) {
        make.height().centerY().equalTo(*openL_);
        make.left().equalTo(ui::rightAnchor(*open_)).offset(8);
    });
    valueBeside(*high_, *highL_);
    pxm_createMasonries(*high_, [&](ui::ConstraintMaker& make) { make.right().lessThanOrEqualTo(*grid_); });

    const auto nextRow = [&](ui::Label& title, ui::Label& above, bool last) {
        pxm_createMasonries(title, [&](ui::ConstraintMaker& make) {
            make.height().equalTo(*openL_);
            make.top().equalTo(ui::bottomAnchor(above)).offset(kRowGap);
            make.left().equalTo(*openL_);
            if (last) make.bottom().equalTo(*grid_);
        });
    };
    const auto rightColumn = [&](ui::Label& leftValue, ui::Label& rightTitle, ui::Label& rightValue,
                                 ui::Label& leftTitle) {
        valueBeside(leftValue, leftTitle);
        pxm_createMasonries(leftValue, [&](ui::ConstraintMaker& make) { make.right().equalTo(ui::rightAnchor(*open_)); });
        pxm_createMasonries(rightTitle, [&](ui::ConstraintMaker& make) {
            make.height().centerY().equalTo(leftTitle);
            make.left().equalTo(ui::leftAnchor(*highL_));
        });
        valueBeside(rightValue, rightTitle);
        pxm_createMasonries(rightValue, [&](ui::ConstraintMaker& make) { make.right().equalTo(ui::rightAnchor(*high_)); });
    };
    nextRow(*closeL_, *openL_, !share_);
    rightColumn(*close_, *lowL_, *low_, *closeL_);
    if (share_) {
        nextRow(*amoutL_, *closeL_, true);
        rightColumn(*amout_, *volumeL_, *volume_, *amoutL_);
    } else {
        for (const auto& label : {amoutL_, amout_, volumeL_, volume_}) label->setHidden(true);
    }
}

void PXMMarketDetailDataVW::updateSymbol(std::shared_ptr<PXMSymbolDTO> symbol) {
    symbolModel_ = std::move(symbol);
    if (!symbolModel_) return;
    const PriceLine line = priceLine(symbolModel_.get(), symbolDetail_.get());
    const ui::Color color = PXMMarketUtil::colorWithRise(line.rise);
    const ui::Font small = CommonKit::numberFontWithFontName("Roboto-Regular", 12);
    ui::AttributedString text(line.price + "  ", ui::TextAttributes{.foregroundColor = color});
    text.append(ui::AttributedString("\n"));
    text.append(ui::AttributedString(line.change + "  ", ui::TextAttributes{.font = small, .foregroundColor = color}));
    text.append(ui::AttributedString(line.percent + "%", ui::TextAttributes{.font = small, .foregroundColor = color}));
    priceL_->setAttributedText(text);

    ui::AttributedString hover(line.price + "  ", ui::TextAttributes{.foregroundColor = color});
    hover.append(ui::AttributedString(line.change + "  ", ui::TextAttributes{.font = small, .foregroundColor = color}));
    hover.append(ui::AttributedString(line.percent + "%", ui::TextAttributes{.font = small, .foregroundColor = color}));
    hoverLabel_->setAttributedText(hover);
}

void PXMMarketDetailDataVW::updateDetail(std::shared_ptr<PXMSymbolDetailDTO> detail) {
    const bool first = !symbolDetail_;
    symbolDetail_ = std::move(detail);
    if (!symbolDetail_) return;
    fillValues(textOr(symbolDetail_->o), textOr(symbolDetail_->c), textOr(symbolDetail_->h),
               textOr(symbolDetail_->l), symbolDetail_->u_amount(), symbolDetail_->u_volume());
    if (first) updateSymbol(symbolModel_);
}

void PXMMarketDetailDataVW::handleSourceSymbol() {
    if (!sourceSymbol_) return;
    fillValues(textOr(sourceSymbol_->o), textOr(sourceSymbol_->yc), textOr(sourceSymbol_->u_max),
               textOr(sourceSymbol_->u_min), sourceSymbol_->u_amount(), sourceSymbol_->u_volume());
    updateSymbol(sourceSymbol_);
}

void PXMMarketDetailDataVW::handleHover(bool hover) { hoverView_->setHidden(!hover); }

void PXMMarketDetailDataVW::fillValues(const std::string& open, const std::string& close, const std::string& high,
                                       const std::string& low, const std::string& amount, const std::string& volume) {
    open_->setText(open);
    close_->setText(close);
    high_->setText(high);
    low_->setText(low);
    amout_->setText(amount);
    volume_->setText(volume);
}
