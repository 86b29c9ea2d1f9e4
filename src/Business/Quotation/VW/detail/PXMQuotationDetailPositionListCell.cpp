#include "Business/Quotation/VW/detail/PXMQuotationDetailPositionListCell.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Extension/SafeStringsJoin.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/text/TextAttachment.h"
#include "ui/view/Layer.h"

namespace {

// A missing part ends the title there, as the list rows' titles do.
std::optional<std::string> positionRowPart(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

}  // namespace

void PXMQuotationDetailPositionListCell::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    titleLabel_ = createACustomStyleLabelWithText("", ui::Font::system(15, ui::FontWeight::semibold), theme.titleColor,
                                                  ui::TextAlignment::left);
    sideLabel_ = PXMLabel::labelWithInset({0, 6, 0, 6}, "", theme.increasePriceColor,
                                          ui::Font::system(11, ui::FontWeight::medium), ui::TextAlignment::center);
    sideLabel_->layer()->setBorderWidth(theme.separatorHeight);
    sideLabel_->layer()->setCornerRadius(2);
    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named("icon_quotation_close"), ui::ControlState::normal);
    handleButtonSingleTapEvent(*closeButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMQuotationDetailPositionListCell& row, ui::Button&) {
                                   if (row.closeBlock) row.closeBlock();
                               }));
    priceLabel_ = createACustomStyleLabelWithText("", CommonKit::numberFontWithFontName("Roboto-Regular", 14),
                                                  theme.titleColor, ui::TextAlignment::left);
    profitLabel_ = createACustomStyleLabelWithText("", CommonKit::numberFontWithFontName("Roboto-Bold", 15),
                                                   theme.increasePriceColor, ui::TextAlignment::right);
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{titleLabel_, sideLabel_, closeButton_,
                                                                            priceLabel_, profitLabel_}) {
        contentView()->addSubview(part);
    }
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*contentView()).offset(15);
        make.top().equalTo(*contentView()).offset(10);
        make.height().equalTo(19);
    });
    ui::ConstraintMaker::makeConstraints(*sideLabel_, [&](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*titleLabel_);
        make.left().equalTo(ui::rightAnchor(*titleLabel_)).offset(10);
        make.height().equalTo(15);
    });
    ui::ConstraintMaker::makeConstraints(*closeButton_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{20, 20});
        make.right().equalTo(*contentView()).offset(-15);
        make.centerY().equalTo(*contentView());
    });
    ui::ConstraintMaker::makeConstraints(*priceLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(8);
    });
    ui::ConstraintMaker::makeConstraints(*profitLabel_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(ui::leftAnchor(*closeButton_)).offset(-15);
        make.centerY().equalTo(*closeButton_);
    });
}

void PXMQuotationDetailPositionListCell::setModel(std::shared_ptr<PXMMetaTraderPositionDTO> model) {
    model_ = std::move(model);
    if (!model_) return;
    const auto& theme = PXMThemeManager::sharedManager();
    const PXMMetaTraderPositionDTO& position = *model_;
    titleLabel_->setText(SafeStringsJoin({positionRowPart(position.symbol), " ", positionRowPart(position.volume), " ",
                                          BundleEx::localized("Deal_Lot")}));

    const ui::Color sideColor = PXMMarketUtil::colorWithDirection(position.direction);
    sideLabel_->setText(PXMMarketUtil::sideStringWithDirection(position.direction));
    sideLabel_->setTextColor(sideColor);
    sideLabel_->layer()->setBorderColor(sideColor);
    sideLabel_->setBackgroundColor(sideColor.withAlpha(0.1));

    // The live price takes the colour of its move from the open price.
    const ui::Color moveColor = position.u_priceCompareResult == 1    ? theme.increasePriceColor
                                : position.u_priceCompareResult == -1 ? theme.decreasePriceColor
                                                                      : theme.subtitleColor;
    ui::AttributedString line(position.openPrice + " ");
    line.append(ui::AttributedString::attachment(
        ui::TextAttachment::image(ui::Image::named("icon_trade_arrow_right"), ui::Rect(0, -2, 15, 15))));
    line.append(ui::AttributedString(" " + position.currentPrice, ui::TextAttributes{.foregroundColor = moveColor}));
    priceLabel_->setAttributedText(line);

    profitLabel_->setText(PXMMarketUtil::currencyString(position.profit));
    // An empty or unreadable profit reads as 0: the rise colour.
    const bool loss = PXMMarketUtil::compare(position.profit, "0") < 0 && PXMMarketUtil::compare(position.profit, "") > 0;
    profitLabel_->setTextColor(loss ? theme.decreasePriceColor : theme.increasePriceColor);
}
