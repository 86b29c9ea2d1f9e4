#include "Business/Other/Quel/VW/Quel/PXMTopUpRecordListTVCL.h"

#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Extension/NSString+TimeSpan.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kRowSide = 15;
constexpr double kRowTop = 10;
constexpr double kRowHeight = 26;
constexpr double kRowFont = 14;
constexpr double kTitleShare = 0.6;
constexpr double kLineGap = 10;
constexpr double kButtonWidth = 88;
constexpr double kButtonHeight = 32;
constexpr double kButtonRight = 10;
constexpr double kButtonBottom = 5;
constexpr double kButtonFont = 16;
constexpr double kButtonCorner = 6;
constexpr double kStatusFont = 15;
const ui::Color kStatusGreen{0, 177 / 255.0, 95 / 255.0, 1};
const ui::Color kStatusRed{243 / 255.0, 0, 11 / 255.0, 1};

std::shared_ptr<PXMTTitleValueVW> makeRow(const std::string& titleKey) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto config = std::make_shared<PXMTitleValueViewConfig>();
    config->titleLabelWidhtPercent = kTitleShare;
    auto row = PXMTTitleValueVW::initWithFrame({}, PXMTitleValueDirectionHorizontal, config);
    row->titleLabel()->setText(BundleEx::localized(titleKey));
    row->titleLabel()->setFont(ui::Font::system(kRowFont));
    row->titleLabel()->setTextColor(theme.subtitleColor);
    row->valueLabel()->setFont(ui::Font::system(kRowFont));
    row->valueLabel()->setTextColor(theme.titleColor);
    row->valueLabel()->setTextAlignment(ui::TextAlignment::left);
    return row;
}

}  // namespace

std::string PXMTopUpRecordListTVCL::checkTitleKey(int64_t status) {
    switch (status) {
        case PXMTopUpHelper::kStatusOrder:
        case PXMTopUpHelper::kStatusWait: return "Record_Amend";
        case PXMTopUpHelper::kStatusVerifyPass:
        case PXMTopUpHelper::kStatusSuccess: return "Record_Examine";
        default: return "";
    }
}

bool PXMTopUpRecordListTVCL::isFailedStatus(int64_t status) {
    return status == PXMTopUpHelper::kStatusTimeout || status == PXMTopUpHelper::kStatusFail ||
           status == PXMTopUpHelper::kStatusCancel;
}

void PXMTopUpRecordListTVCL::pxm_initUI() {
    PXMBaseShadowTableViewCell::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& card = *bgView();
    amountView_ = makeRow("Deposit_TopUpAmount");
    actualAmountView_ = makeRow("Deposit_ActualAmountPaid");
    orderTimeView_ = makeRow("Record_OrderStartTime");
    orderNumView_ = makeRow("Record_OrderNo");
    std::shared_ptr<ui::View> above;
    for (const auto& row : {amountView_, actualAmountView_, orderTimeView_, orderNumView_}) {
        pxm_addChildView(card, row);
        pxm_createMasonries(*row, [&card, &above](ui::ConstraintMaker& make) {
            make.left().equalTo(card).offset(kRowSide);
            make.right().equalTo(card).offset(-kRowSide);
            make.height().equalTo(kRowHeight);
            if (above) make.top().equalTo(ui::bottomAnchor(*above));
            else make.top().equalTo(card).offset(kRowTop);
        });
        above = row;
    }
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(theme.titleColor.withAlpha(0.1));
    pxm_addChildView(card, line);
    pxm_createMasonries(*line, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*orderNumView_);
        make.top().equalTo(ui::bottomAnchor(*orderNumView_)).offset(kLineGap);
        make.height().equalTo(1);
    });
    checkButton_ = std::make_shared<ui::Button>();
    checkButton_->titleLabel()->setFont(ui::Font::system(kButtonFont));
    checkButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    checkButton_->setBackgroundColor(theme.mainColor);
    checkButton_->layer()->setCornerRadius(kButtonCorner);
    checkButton_->setClipsToBounds(true);
    checkButton_->addTarget(
        core::weakCallback(this, [](PXMTopUpRecordListTVCL& self, auto&&...) { self.p_onCheckAction(); }),
        ui::ControlEvents::touchUpInside);
    statusLable_ = std::make_shared<ui::Label>();
    statusLable_->setFont(ui::Font::system(kStatusFont));
    pxm_addChildView(card, checkButton_);
    pxm_addChildView(card, statusLable_);
    ui::View& separator = *line;
    pxm_createMasonries(*checkButton_, [&card, &separator](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(separator)).offset(kLineGap);
        make.right().equalTo(card).offset(-kButtonRight);
        make.width().equalTo(kButtonWidth);
        make.height().equalTo(kButtonHeight);
        make.bottom().equalTo(card).offset(-kButtonBottom).priority(ui::LayoutPriority::defaultLow);
    });
    pxm_createMasonries(*statusLable_, [this, &card](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kRowSide);
        make.centerY().equalTo(*checkButton_);
        make.right().equalTo(ui::leftAnchor(*checkButton_)).offset(-kButtonRight);
    });
}

void PXMTopUpRecordListTVCL::setRecordModel(const PXMBaseRemitDTO& recordModel) {
    const std::string usd = PXMMarketUtil::USDCurrencyString();
    amountView_->valueLabel()->setText(recordModel.u_orderRecharge().value_or("") + usd);
    actualAmountView_->valueLabel()->setText(recordModel.u_orderMoney().value_or("") +
                                             recordModel.currencyType.value_or(""));
    orderTimeView_->valueLabel()->setText(timeSpane(recordModel.createTime));
    orderNumView_->valueLabel()->setText(recordModel.orderNo.value_or(""));
    statusLable_->setText(recordModel.remittanceStatusName.value_or(""));
    statusLable_->setTextColor(isFailedStatus(recordModel.u_remitStatus) ? kStatusRed : kStatusGreen);
    const std::string titleKey = checkTitleKey(recordModel.u_remitStatus);
    checkButton_->setTitle(titleKey.empty() ? "" : BundleEx::localized(titleKey), ui::ControlState::normal);
    checkButton_->setHidden(titleKey.empty());
}

void PXMTopUpRecordListTVCL::p_onCheckAction() {
    if (onCheckActionBlock_) onCheckActionBlock_();
}
