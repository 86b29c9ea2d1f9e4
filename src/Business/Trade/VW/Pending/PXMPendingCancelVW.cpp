#include "Business/Trade/VW/Pending/PXMPendingCancelVW.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Business/Trade/Network/PXMMetaTraderNetwork.h"
#include "Business/Trade/PXMLostAnswerCheck.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kPendingCancelButtonHeight = 35;

std::shared_ptr<ui::Button> plainButton(const std::string& key) {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(BundleEx::localized(key), ui::ControlState::normal);
    button->setTitleColor(PXMThemeManager::sharedManager().titleColor, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(13));
    return button;
}

}  // namespace

std::shared_ptr<PXMPendingCancelVW> PXMPendingCancelVW::showCancelPending(
    const std::shared_ptr<PXMMetaTraderPendingDTO>& pendingModel, const std::shared_ptr<ui::ViewController>& controller,
    SuccessBlock onSuccessBlock) {
    auto popup = create<PXMPendingCancelVW>();
    popup->setPendingModel(pendingModel);
    popup->onSuccessBlock_ = std::move(onSuccessBlock);
    popup->showAlertViewStyleOnParentController(controller);
    return popup;
}

void PXMPendingCancelVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    layer()->setCornerRadius(10);
    setClipsToBounds(true);

    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Pending_DeleteAlertTitle"), ui::Font::system(16),
                                                  theme.titleColor.withAlpha(0.7), ui::TextAlignment::center);
    // A longer language's question takes a second line rather than losing its end.
    titleLabel_->setNumberOfLines(0);
    addSubview(titleLabel_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(*this).offset(10);
        make.left().right().equalTo(*this);
    });
    symbolLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(14), theme.titleColor,
                                                   ui::TextAlignment::right);
    addSubview(symbolLabel_);
    ui::ConstraintMaker::makeConstraints(*symbolLabel_, [this](ui::ConstraintMaker& make) {
        make.height().equalTo(25);
        make.left().equalTo(*this).offset(30);
        make.right().equalTo(ui::centerXAnchor(*this)).offset(-12);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(15);
    });
    sideLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(9), ui::Color::white(),
                                                 ui::TextAlignment::center);
    sideLabel_->layer()->setCornerRadius(7);
    sideLabel_->setClipsToBounds(true);
    addSubview(sideLabel_);
    ui::ConstraintMaker::makeConstraints(*sideLabel_, [this](ui::ConstraintMaker& make) {
        make.width().equalTo(26);
        make.height().equalTo(14);
        make.left().equalTo(ui::centerXAnchor(*this)).offset(12);
        make.centerY().equalTo(*symbolLabel_);
    });
    lotsLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(11), theme.subtitleColor,
                                                 ui::TextAlignment::right);
    addSubview(lotsLabel_);
    ui::ConstraintMaker::makeConstraints(*lotsLabel_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*symbolLabel_);
        make.top().equalTo(ui::bottomAnchor(*symbolLabel_)).offset(5);
        make.left().equalTo(*this).offset(15);
    });
    priceLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(11), theme.subtitleColor,
                                                  ui::TextAlignment::left);
    priceLabel_->setAdjustsFontSizeToFitWidth(true);
    addSubview(priceLabel_);
    ui::ConstraintMaker::makeConstraints(*priceLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*sideLabel_);
        make.right().equalTo(*this).offset(-10);
        make.centerY().equalTo(*lotsLabel_);
    });

    cancelButton_ = plainButton("Btn_Cancel");
    confirmButton_ = plainButton("Btn_Confirm");
    handleButtonSingleTapEvent(*cancelButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMPendingCancelVW& self, auto&&...) {
                                   self.p_onCanacleAction();
                               }));
    handleButtonSingleTapEvent(*confirmButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMPendingCancelVW& self, auto&&...) {
                                   self.p_onConfirmAction();
                               }));
    addSubview(cancelButton_);
    addSubview(confirmButton_);
    ui::ConstraintMaker::makeConstraints(*cancelButton_, [this](ui::ConstraintMaker& make) {
        make.left().bottom().equalTo(*this);
        make.height().equalTo(kPendingCancelButtonHeight);
        make.top().equalTo(ui::bottomAnchor(*lotsLabel_)).offset(15);
    });
    ui::ConstraintMaker::makeConstraints(*confirmButton_, [this](ui::ConstraintMaker& make) {
        make.right().bottom().equalTo(*this);
        make.left().equalTo(ui::rightAnchor(*cancelButton_)).offset(1);
        make.width().height().equalTo(*cancelButton_);
    });
    const auto lineColor = theme.titleColor.withAlpha(0.1);
    auto across = std::make_shared<ui::View>();
    auto between = std::make_shared<ui::View>();
    across->setBackgroundColor(lineColor);
    between->setBackgroundColor(lineColor);
    addSubview(across);
    addSubview(between);
    ui::ConstraintMaker::makeConstraints(*across, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this);
        make.height().equalTo(1);
        make.bottom().equalTo(ui::topAnchor(*cancelButton_));
    });
    ui::ConstraintMaker::makeConstraints(*between, [this, &across](ui::ConstraintMaker& make) {
        make.width().equalTo(1);
        make.centerX().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*across));
        make.bottom().equalTo(*this);
    });
}

void PXMPendingCancelVW::setPendingModel(const std::shared_ptr<PXMMetaTraderPendingDTO>& pendingModel) {
    pendingModel_ = pendingModel;
    if (!pendingModel) return;
    symbolLabel_->setText(pendingModel->symbol);
    sideLabel_->setText(PXMMarketUtil::sideStringWithDirection(pendingModel->direction));
    sideLabel_->setBackgroundColor(PXMMarketUtil::colorWithDirection(pendingModel->direction));
    lotsLabel_->setText(BundleEx::localized("Deal_Lot") + " " + pendingModel->volume);
    priceLabel_->setText(BundleEx::localized("Common_Price") + " " + pendingModel->pendingPrice);
}

void PXMPendingCancelVW::p_onCanacleAction() { doDismissAlertAndSheetView(); }

void PXMPendingCancelVW::p_onConfirmAction() {
    // One cancel in flight: a second tap while it runs would send it again.
    if (cancelling_ || !pendingModel_) return;
    cancelling_ = true;
    showHUDLoading(*this);
    const auto self = std::static_pointer_cast<PXMPendingCancelVW>(shared_from_this());
    const int64_t orderId = pendingModel_->orderId;
    PXMMetaTraderNetwork::cancelPendingOrderWithOrderId(
        std::to_string(orderId), PXMResponseResult::ModelClass(), [self, orderId](const PXMResponseResult& sent) {
            // A lost answer is no failure to retry: the pending orders tell whether it went.
            PXMLostAnswerCheck::resolveCancel(sent, orderId, [self] { PXMLostAnswerCheck::showChecking(*self); },
                                              [self](const PXMResponseResult& result) { self->cancelEnded(result); });
        });
}

void PXMPendingCancelVW::cancelEnded(const PXMResponseResult& result) {
    cancelling_ = false;
    dismissHUDLoading(*this);
    if (!result.isSuccess()) {
        showHUDMessage(*this, result.responseMessage().value_or(""));
        return;
    }
    if (onSuccessBlock_) onSuccessBlock_();
    doDismissAlertAndSheetView();
}
