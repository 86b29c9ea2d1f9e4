/*
 * Draws one fund movement as a rounded card inside the table cell. pxm_initUI() creates the labels
 * once, setCapitalFlowModel() fills them and asks for a new layout, and layoutSubviews() places
 * them by their measured text. The labels must therefore exist before a record is set.
 */
#include "Business/Trade/VW/CapitalFlow/PXMCapitalListTVCL.h"

#include "Business/Trade/DTO/PXMCapitalFlowDTO.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+TimeSpan.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kFlowCardVertical = 6;
constexpr double kFlowCardInset = 15;
constexpr double kFlowTitleTop = 13;
constexpr double kFlowTimeGap = 10;

std::shared_ptr<ui::Label> flowLabel(const ui::Font& font, const ui::Color& color, ui::TextAlignment alignment) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    return label;
}

}  // namespace

void PXMCapitalListTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    contentView()->setBackgroundColor(theme.backgroundColor);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(8);
    container_->setClipsToBounds(true);
    contentView()->addSubview(container_);
    titleLabel_ = flowLabel(ui::Font::system(16, ui::FontWeight::semibold), theme.titleColor, ui::TextAlignment::left);
    timeLabel_ = flowLabel(CommonKit::numberFontWithFontName("Roboto-Regular", 13), theme.lightTitleColor,
                           ui::TextAlignment::left);
    amountLabel_ = flowLabel(CommonKit::numberFontWithFontName("Roboto-Medium", 16), theme.increasePriceColor,
                             ui::TextAlignment::right);
    container_->addSubview(titleLabel_);
    container_->addSubview(timeLabel_);
    container_->addSubview(amountLabel_);
}

// A null record returns before anything is touched. Otherwise every label and the amount's colour
// are written anew, so nothing of an earlier record remains on a reused cell.
void PXMCapitalListTVCL::setCapitalFlowModel(const std::shared_ptr<const PXMCapitalFlowDTO>& capitalFlowModel) {
    if (!capitalFlowModel) return;
    capitalFlowModel_ = capitalFlowModel;
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& flow = *capitalFlowModel;
    amountLabel_->setText(PXMMarketUtil::currencyString(flow.amount));
    // The sign is read from the record's raw amount, not from the formatted text. For example,
    // 25.5 takes the rise colour, while 0 and -25.5 take the fall colour.
    const auto amount = plainDecimalValue(flow.amount);
    const bool moneyIn = amount && !amount->isZero() && !amount->isNegative();
    amountLabel_->setTextColor(moneyIn ? theme.increasePriceColor : theme.decreasePriceColor);
    titleLabel_->setText(flow.desc);
    timeLabel_->setText(timeSpane(flow.time));
    // The frames depend on the measured texts, so new texts need a new layout pass.
    setNeedsLayout();
}

// Label frames are relative to the container, not to the cell. A cell 375 by 85 gives a container
// of 345 by 73.
void PXMCapitalListTVCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    const double width = std::max(0.0, bounds.size.width - 2 * kFlowCardInset);
    const double height = std::max(0.0, bounds.size.height - 2 * kFlowCardVertical);
    container_->setFrame({kFlowCardInset, kFlowCardVertical, width, height});
    // The amount keeps its width; title and time give way.
    const ui::Size amount = amountLabel_->sizeThatFits({1e6, 1e6});
    amountLabel_->setFrame({width - kFlowCardInset - amount.width, (height - amount.height) / 2, amount.width,
                            amount.height});
    // Three insets: left of the text, between text and amount, and right of the amount. With a
    // width of 345 and an amount 90 wide, 210 remain: the text may run from 15 to 225 and the
    // amount starts at 240.
    const double textWidth = std::max(0.0, width - 3 * kFlowCardInset - amount.width);
    const ui::Size title = titleLabel_->sizeThatFits({1e6, 1e6});
    titleLabel_->setFrame({kFlowCardInset, kFlowTitleTop, std::min(title.width, textWidth), title.height});
    const ui::Size time = timeLabel_->sizeThatFits({1e6, 1e6});
    timeLabel_->setFrame({kFlowCardInset, kFlowTitleTop + title.height + kFlowTimeGap, std::min(time.width, textWidth),
                          time.height});
}
