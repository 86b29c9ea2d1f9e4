#include "Business/Other/Quel/VW/History/PXMRechargeHistoryTVCL.h"

#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Business/Other/Quel/VW/Audit/PXMAuditStepModel.h"
#include "Extension/NSString+TimeSpan.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kHistoryRowTop = 15;
constexpr double kHistoryRowSecondLineGap = 10;
constexpr double kHistoryRowLineGap = 8;
constexpr double kHistoryRowValueGap = 10;
constexpr double kHistoryRowTitleFont = 15;
constexpr double kHistoryRowTextFont = 13;
constexpr uint32_t kHistoryRowCaptionRgb = 0x999999;
constexpr uint32_t kHistoryRowPaidRgb = 0x00B15F;

std::shared_ptr<ui::Label> historyRowLabel(double size, ui::FontWeight weight, const ui::Color& color,
                                           ui::TextAlignment alignment) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(ui::Font::system(size, weight));
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    return label;
}

bool historyRowClosedUnpaid(int64_t status) {
    return status == PXMTopUpHelper::kStatusTimeout || status == PXMTopUpHelper::kStatusFail ||
           status == PXMTopUpHelper::kStatusCancel;
}

// A status the app does not know says what its progress screen says, not
// whatever name came with it.
std::string historyRowStatusText(int64_t status, const std::optional<std::string>& serverName) {
    if (status == PXMTopUpHelper::kStatusUnknown) return PXMTopUpHelper::unknownStatusText();
    return serverName.value_or("");
}

}  // namespace

ui::Color PXMRechargeHistoryTVCL::depositStatusColor(int64_t status) {
    if (status == PXMTopUpHelper::kStatusSuccess) return ui::Color::fromRgbValue(kHistoryRowPaidRgb);
    if (historyRowClosedUnpaid(status)) return PXMAuditStepModel::failedColor();
    return PXMThemeManager::sharedManager().subtitleColor;
}

ui::Color PXMRechargeHistoryTVCL::withdrawalStatusColor(int64_t status) {
    const auto& theme = PXMThemeManager::sharedManager();
    // Neither paid nor refused: an unknown status reads in the quiet colour.
    if (status == PXMTopUpHelper::kStatusUnknown) return theme.subtitleColor;
    return historyRowClosedUnpaid(status) || status == PXMTopUpHelper::kStatusRefunded ? theme.redColor
                                                                                         : theme.greenColor;
}

void PXMRechargeHistoryTVCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Color caption = ui::Color::fromRgbValue(kHistoryRowCaptionRgb);
    nameLabel_ = historyRowLabel(kHistoryRowTitleFont, ui::FontWeight::medium, theme.titleColor, ui::TextAlignment::left);
    amountLable_ =
        historyRowLabel(kHistoryRowTitleFont, ui::FontWeight::medium, theme.titleColor, ui::TextAlignment::right);
    orderNumberTextLabel_ =
        historyRowLabel(kHistoryRowTextFont, ui::FontWeight::regular, caption, ui::TextAlignment::left);
    orderNumberTextLabel_->setText(BundleEx::localized("Record_OrderNo"));
    orderNumberLabel_ =
        historyRowLabel(kHistoryRowTextFont, ui::FontWeight::regular, theme.titleColor, ui::TextAlignment::right);
    timeTextLabel_ = historyRowLabel(kHistoryRowTextFont, ui::FontWeight::regular, caption, ui::TextAlignment::left);
    timeTextLabel_->setText(BundleEx::localized("Home_Genius_Filter_Time"));
    timeLabel_ =
        historyRowLabel(kHistoryRowTextFont, ui::FontWeight::regular, theme.titleColor, ui::TextAlignment::left);
    statusLabel_ =
        historyRowLabel(kHistoryRowTextFont, ui::FontWeight::regular, theme.subtitleColor, ui::TextAlignment::right);
    // The values give way first when a line is too narrow.
    for (const auto& value : {amountLable_, orderNumberLabel_, timeLabel_}) createACompressionLowLayout(*value);
    layOutLabels();
}

void PXMRechargeHistoryTVCL::layOutLabels() {
    ui::View& content = *contentView();
    const double padding = PXMThemeManager::sharedManager().xPadding;
    for (const auto& label : {nameLabel_, amountLable_, orderNumberTextLabel_, orderNumberLabel_, timeTextLabel_,
                              timeLabel_, statusLabel_}) {
        pxm_addChildView(content, label);
    }
    pxm_createMasonries(*nameLabel_, [&content, padding](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(padding);
        make.top().equalTo(content).offset(kHistoryRowTop);
    });
    pxm_createMasonries(*amountLable_, [this, &content, padding](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-padding);
        make.centerY().equalTo(*nameLabel_);
        make.left().greaterThanOrEqualTo(ui::rightAnchor(*nameLabel_)).offset(kHistoryRowValueGap);
    });
    pxm_createMasonries(*orderNumberTextLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*nameLabel_);
        make.top().equalTo(ui::bottomAnchor(*nameLabel_)).offset(kHistoryRowSecondLineGap);
    });
    pxm_createMasonries(*orderNumberLabel_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*amountLable_);
        make.centerY().equalTo(*orderNumberTextLabel_);
        make.left().greaterThanOrEqualTo(ui::rightAnchor(*orderNumberTextLabel_)).offset(kHistoryRowValueGap);
    });
    pxm_createMasonries(*timeTextLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*nameLabel_);
        make.top().equalTo(ui::bottomAnchor(*orderNumberTextLabel_)).offset(kHistoryRowLineGap);
    });
    pxm_createMasonries(*timeLabel_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*amountLable_);
        make.centerY().equalTo(*timeTextLabel_);
        make.left().greaterThanOrEqualTo(ui::rightAnchor(*timeTextLabel_)).offset(kHistoryRowValueGap);
    });
    pxm_createMasonries(*statusLabel_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*amountLable_);
        make.top().equalTo(ui::bottomAnchor(*timeLabel_)).offset(kHistoryRowLineGap);
    });
}

void PXMRechargeHistoryTVCL::setRechargeHistoryModel(const PXMRechargeHistoryDTO& model) {
    rechargeHistoryModel_ = model;
    drawModel_.reset();
    nameLabel_->setText(model.channelName.value_or(""));
    amountLable_->setText(PXMMarketUtil::currencyString(model.orderMoney));
    timeLabel_->setText(timeSpane(model.orderTime));
    orderNumberLabel_->setText(model.orderNo.value_or(""));
    // A known status shows the server's own text: one the colours do not name
    // (in review, refunded, being paid) reads in the quiet colour.
    const int64_t status = PXMTopUpHelper::quelOrderStatusWithStatuString(model.orderStatus);
    statusLabel_->setText(historyRowStatusText(status, model.orderStatusName));
    statusLabel_->setTextColor(depositStatusColor(status));
}

void PXMRechargeHistoryTVCL::setDrawModel(const PXMCashOutRecordDTO& model) {
    drawModel_ = model;
    rechargeHistoryModel_.reset();
    nameLabel_->setText(model.u_bankNameCardNoString());
    amountLable_->setText(PXMMarketUtil::currencyString(model.withdrawMoney));
    timeLabel_->setText(timeSpane(model.createTime));
    orderNumberLabel_->setText(model.withdrawNo.value_or(""));
    const int64_t status = PXMTopUpHelper::quelOrderStatusWithStatuString(model.status);
    statusLabel_->setText(historyRowStatusText(status, model.orderStatusName));
    statusLabel_->setTextColor(withdrawalStatusColor(status));
}
