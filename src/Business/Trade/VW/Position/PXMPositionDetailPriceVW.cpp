/*
 * Draws two price columns, with the current price and its change laid as a centred pair over one
 * of them. create builds the views once; setPositionModel then writes texts and colours and
 * requests a layout, and layoutSubviews measures those texts to place the pair. The column widths
 * follow from the bounds alone, while the pair's position depends on the text, so a change of text
 * needs a new layout pass.
 */
#include "Business/Trade/VW/Position/PXMPositionDetailPriceVW.h"

#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Extension/NSString+Decimal.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr double kSpacing = 15;
constexpr double kLeading = 15;
constexpr double kTrailing = 10;
constexpr double kTop = 5;
constexpr double kBottom = 10;
constexpr double kRiseGap = 5;
constexpr double kTitleAlpha = 0.7;

// The value starts empty. In the current-price block it stays so, because openLabel_ and
// riseLabel_ take the lower half of that block instead.
std::shared_ptr<PXMTTitleValueVW> priceBlock(const char* title, ui::TextAlignment valueAlignment) {
    const auto& theme = PXMThemeManager::sharedManager();
    return PXMTTitleValueVW::initWithDirection(PXMTitleValueDirectionVertical, BundleEx::localized(title),
                                               ui::Font::system(12), theme.titleColor.withAlpha(kTitleAlpha),
                                               ui::TextAlignment::center, "", ui::Font::system(20, ui::FontWeight::bold),
                                               theme.titleColor, valueAlignment);
}

// "+" before a value or percentage that is 0 or more; a negative one keeps
// its "-", and a text that is no figure ("--") stays as it is.
std::string signedText(const std::string& value) {
    // The trailing % is cut only for the test: "0.52%" is checked as "0.52", then the full text is
    // formatted to "+0.52%".
    const std::string_view figure = std::string_view(value).substr(0, value.size() - (value.ends_with('%') ? 1 : 0));
    if (!isPlainDecimalText(figure)) return value;
    return zt_positiveNumberFormat(value, "+").value_or(value);
}

}  // namespace

std::shared_ptr<PXMPositionDetailPriceVW> PXMPositionDetailPriceVW::create(const ui::Rect& frame) {
    // setupView must follow construction at once, since layoutSubviews and setPositionModel use
    // the views without a null check.
    auto strip = std::make_shared<PXMPositionDetailPriceVW>(Key{}, frame);
    strip->setupView();
    return strip;
}

PXMPositionDetailPriceVW::PXMPositionDetailPriceVW(Key, const ui::Rect& frame) : ui::View(frame) {}

void PXMPositionDetailPriceVW::setupView() {
    const auto& theme = PXMThemeManager::sharedManager();
    openPriceView_ = priceBlock("Position_OpenPrice", ui::TextAlignment::center);
    currentPriceView_ = priceBlock("Position_CurrentPrice", ui::TextAlignment::right);
    addSubview(openPriceView_);
    addSubview(currentPriceView_);
    openLabel_ = std::make_shared<ui::Label>();
    openLabel_->setFont(ui::Font::system(20, ui::FontWeight::bold));
    openLabel_->setTextColor(theme.titleColor);
    openLabel_->setTextAlignment(ui::TextAlignment::center);
    riseLabel_ = std::make_shared<ui::Label>();
    riseLabel_->setFont(ui::Font::system(10));
    riseLabel_->setTextColor(theme.titleColor);
    riseLabel_->setNumberOfLines(2);
    // As children of currentPriceView_, both labels take frames in that block's coordinates, not
    // in the strip's.
    currentPriceView_->addSubview(openLabel_);
    currentPriceView_->addSubview(riseLabel_);
}

void PXMPositionDetailPriceVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect box = bounds();
    // At 375 by 70 each column is (375 - 15 - 15 - 10) / 2 = 167.5 wide and 55 high. The lower
    // bound of 0 keeps small bounds from giving negative sizes.
    const double width = std::max(0.0, (box.size.width - kLeading - kSpacing - kTrailing) / 2);
    const double height = std::max(0.0, box.size.height - kTop - kBottom);
    currentPriceView_->setFrame({kLeading, kTop, width, height});
    openPriceView_->setFrame({kLeading + width + kSpacing, kTop, width, height});
    const ui::Size price = openLabel_->sizeThatFits({width, height});
    const ui::Size rise = riseLabel_->sizeThatFits({width, height});
    // The change keeps its measured width and the price gives way when space is short. In a 167.5
    // column, a price of 80 and a change of 40 both fit, and the pair starts at (167.5 - 80 - 5 -
    // 40) / 2 = 21.25.
    const double priceWidth = std::min(price.width, std::max(0.0, width - rise.width - kRiseGap));
    const double priceLeft = (width - priceWidth - kRiseGap - rise.width) / 2;
    openLabel_->setFrame({priceLeft, height / 2, priceWidth, height / 2});
    // Three quarters of the height is the middle of the lower half, so the change is centred on
    // the price beside it.
    riseLabel_->setFrame({priceLeft + priceWidth + kRiseGap, height * 3 / 4 - rise.height / 2, rise.width, rise.height});
}

void PXMPositionDetailPriceVW::setPositionModel(const std::shared_ptr<PXMMetaTraderPositionDTO>& position) {
    positionModel_ = position;
    // A null record is stored, but the texts already drawn stay.
    if (!position) return;
    const auto& theme = PXMThemeManager::sharedManager();
    openPriceView_->valueLabel()->setText(position->openPrice);
    riseLabel_->setText(signedText(position->u_priceChangeRate()) + "\n" + signedText(position->u_priceChange()));
    // A change read as a decimal: only a rise takes the rise colour.
    const Decimal change = decimalOrZero(position->u_priceChange());
    // A change that is no number was read as 0 above, so it takes the fall colour too.
    const ui::Color color =
        !change.isZero() && !change.isNegative() ? theme.increasePriceColor : theme.decreasePriceColor;
    riseLabel_->setTextColor(color);
    openLabel_->setTextColor(color);
    openLabel_->setText(position->u_shownCurrentPrice());
    // The new texts may differ in width, so the pair has to be measured and centred again.
    setNeedsLayout();
}
