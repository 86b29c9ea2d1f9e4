/*
 * Shows one position as a line and sends its close request to the trading-account service.
 * pxm_initUI builds the views, setModel refills them from a position, and the close button hands
 * the model held at that moment to p_close. There the position's tradeOpen flag decides between a
 * notice of the next opening and a request for the full volume. The service's answer arrives in a
 * callback that holds the screen only weakly.
 */
#include "Business/Quotation/VW/symbol/PXMSymbolListPositionVWCL.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Extension/SafeStringsJoin.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

void PXMSymbolListPositionVWCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(rowHexColor("FAFCFF"));
    titleLabel_ = createACustomStyleLabelWithText("", ui::Font::system(12, ui::FontWeight::medium), theme.titleColor,
                                                  ui::TextAlignment::left);
    // The insets of 6 at the left and right pad the text; the chip has no width constraint, so its
    // width follows the side's wording.
    sideLabel_ = PXMLabel::labelWithInset({0, 6, 0, 6}, "", theme.increasePriceColor,
                                          ui::Font::system(11, ui::FontWeight::medium), ui::TextAlignment::center);
    sideLabel_->layer()->setBorderWidth(theme.separatorHeight);
    sideLabel_->layer()->setCornerRadius(2);
    profitLabel_ = createACustomStyleLabelWithText("", CommonKit::numberFontWithFontName("Roboto-Medium", 12),
                                                   theme.increasePriceColor, ui::TextAlignment::right);
    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named("icon_quotation_close"), ui::ControlState::normal);
    for (const auto& part :
         std::initializer_list<std::shared_ptr<ui::View>>{titleLabel_, sideLabel_, profitLabel_, closeButton_}) {
        pxm_addChildView(*contentView(), part);
    }
    // The handler reads model_ when the tap comes, not when the view is built, so a reused line
    // closes the position it was last given. The weak capture avoids a cycle through the button,
    // which the line owns.
    handleButtonSingleTapEvent(*closeButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMSymbolListPositionVWCL& line, ui::Button&) {
                                   line.p_close(line.model_);
                               }));
    // Two chains share the line: the chip and then the title from the left edge, the close button
    // and then the profit from the right. The title and both labels' texts can change length
    // without moving the button.
    ui::ConstraintMaker::makeConstraints(*sideLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*contentView()).offset(13);
        make.centerY().equalTo(*contentView());
        make.height().equalTo(15);
    });
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*sideLabel_)).offset(5);
        make.centerY().equalTo(*sideLabel_);
    });
    ui::ConstraintMaker::makeConstraints(*closeButton_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{16, 16});
        make.right().equalTo(*contentView()).offset(-13);
        make.centerY().equalTo(*contentView());
    });
    ui::ConstraintMaker::makeConstraints(*profitLabel_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(ui::leftAnchor(*closeButton_)).offset(-6);
        make.centerY().equalTo(*closeButton_);
    });
}

void PXMSymbolListPositionVWCL::setModel(std::shared_ptr<PXMMetaTraderPositionDTO> model) {
    // A null model is stored before the early return. The views keep their old texts, but a tap on
    // the close button then finds no position and does nothing.
    model_ = std::move(model);
    if (!model_) return;
    const auto& theme = PXMThemeManager::sharedManager();
    const PXMMetaTraderPositionDTO& position = *model_;
    titleLabel_->setText(SafeStringsJoin({position.symbol, " ", position.volume, " ", BundleEx::localized("Deal_Lot")}));
    sideLabel_->setText(PXMMarketUtil::sideStringWithDirection(position.direction));
    // One colour serves the chip's text, its border and, at a tenth of full opacity, its fill, so
    // the three always agree on the direction.
    const ui::Color sideColor = PXMMarketUtil::colorWithDirection(position.direction);
    sideLabel_->setTextColor(sideColor);
    sideLabel_->layer()->setBorderColor(sideColor);
    sideLabel_->setBackgroundColor(sideColor.withAlpha(0.1));
    profitLabel_->setText(PXMMarketUtil::currencyString(position.profit));
    // An empty or unreadable profit reads as 0, and so does one that shows as $0.00: the rise colour.
    profitLabel_->setTextColor(PXMMarketUtil::moneyColor(position.profit, theme.increasePriceColor));
}

void PXMSymbolListPositionVWCL::p_close(const std::shared_ptr<PXMMetaTraderPositionDTO>& position) {
    if (!position) return;
    // The screen is noted at the tap, so a later message goes to the screen the user closed from,
    // not to whichever is current by then. The weak pointer lets that screen go away while the
    // request runs.
    const std::weak_ptr<ui::ViewController> controller = CommonKit::currentViewController();
    // With trading closed no request is sent; the alert gets the position's next opening time
    // instead.
    if (!position->tradeOpen) {
        PXMMarketUtil::showNextOpenTimeAlert(position->nextOpenTime, controller.lock());
        return;
    }
    // Passing the position's own volume closes all of it: a position of 0.50 lots asks for 0.50.
    PXMMetaTraderACTManager::shardManager().close(
        position, position->volume, controller.lock(), [controller](const PXMResponseResult& result) {
            // A closed position leaves the service's list at once; the rows
            // drop it at their next bind.
            if (result.responseCode() == PXMResponseResult::kCodeSuccess) return;
            // Only a failure is reported, and only while the screen still exists. A result without
            // a message is shown as empty text.
            if (const auto screen = controller.lock()) showHUDMessage(*screen->view(), result.responseMessage().value_or(""));
        });
}
