/*
 * Draws an open position as the shared order header, a line running from open price to live price,
 * and the profit beside the close button. pxm_initUI builds the parts once and setModel then
 * refills them from a record, so the setup has to come first. The row computes no prices or
 * profit: the figures and the comparison result are read from the record.
 */
#include "Business/Quotation/VW/detail/PXMQuotationDetailPositionListCell.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailOrderHeader.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Extension/UILabel+Category.h"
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

void PXMQuotationDetailPositionListCell::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    titleLabel_ = PXMQuotationDetailOrderHeader::makeTitleLabel();
    sideLabel_ = PXMQuotationDetailOrderHeader::makeSideLabel();
    // The weak reference avoids a cycle between the row, its button and the tap handler.
    // closeBlock is looked up at tap time, so the owner can assign it after the row is built;
    // without one the tap does nothing.
    closeButton_ = PXMQuotationDetailOrderHeader::makeCloseButton(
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
    PXMQuotationDetailOrderHeader::layout(*contentView(), *titleLabel_, *sideLabel_, *closeButton_);
    // The title ends 29 below the top, so this line starts at 37.
    ui::ConstraintMaker::makeConstraints(*priceLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(8);
    });
    // The profit hangs on the button and not on the title, so it stays vertically centred in the
    // row and grows to the left as its text gets longer.
    ui::ConstraintMaker::makeConstraints(*profitLabel_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(ui::leftAnchor(*closeButton_)).offset(-15);
        make.centerY().equalTo(*closeButton_);
    });
}

void PXMQuotationDetailPositionListCell::setModel(std::shared_ptr<PXMMetaTraderPositionDTO> model) {
    // A null record is stored too: model() then returns null, while the labels keep their last
    // content.
    model_ = std::move(model);
    if (!model_) return;
    const auto& theme = PXMThemeManager::sharedManager();
    const PXMMetaTraderPositionDTO& position = *model_;
    PXMQuotationDetailOrderHeader::show(*titleLabel_, *sideLabel_, position.symbol, position.volume, position.direction);


    // The live price takes the colour of its move from the open price.
    const ui::Color moveColor = position.u_priceCompareResult == 1    ? theme.increasePriceColor
                                : position.u_priceCompareResult == -1 ? theme.decreasePriceColor
                                                                      : theme.subtitleColor;
    // The line is built from three runs: an open price of "1.1000" and a live price of "1.1050"
    // read as 1.1000, the arrow, 1.1050. The first run has no colour attribute of its own; the
    // move colour belongs to the last run alone.
    ui::AttributedString line(position.openPrice + " ");
    line.append(ui::AttributedString::attachment(
        ui::TextAttachment::image(ui::Image::named("icon_trade_arrow_right"), ui::Rect(0, -2, 15, 15))));
    // A comparison result of 1 gives the rise colour and -1 the fall colour; any other value falls
    // back to the subtitle colour.
    line.append(ui::AttributedString(" " + position.u_shownCurrentPrice(),
                                     ui::TextAttributes{.foregroundColor = moveColor}));
    priceLabel_->setAttributedText(line);

    // Text and colour both come from the same profit value, so they are set together on every
    // refill.
    profitLabel_->setText(PXMMarketUtil::currencyString(position.profit));
    // An empty or unreadable profit reads as 0: the rise colour.
    profitLabel_->setTextColor(PXMMarketUtil::moneyColor(position.profit, theme.increasePriceColor));
}
