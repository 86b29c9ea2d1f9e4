#include "Business/User/Coupon/VC/PXMCouponsDetailVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"
#include "Business/User/Coupon/Network/PXMCouponsNetwork.h"
#include "Business/User/Coupon/VW/PXMCouponsDetailFooter.h"
#include "Business/User/Coupon/VW/PXMCouponsDetailHD.h"
#include "Extension/NSDateFormatter+Suffix.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDateFormatter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"

namespace {

constexpr int kDetailRowsNewUser = 4;
constexpr int kDetailRows = 3;

std::string couponDetailDate(double milliseconds) {
    if (!(milliseconds > 0)) return "";
    return pxm_stringFromDate(PXMDateFormatter::commonFormatterWithoutSeconds(),
                              Date{std::chrono::milliseconds(static_cast<int64_t>(milliseconds))});
}

}  // namespace

void PXMCouponsDetailVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    p_setupViews();
}

void PXMCouponsDetailVC::p_setupViews() {
    setTitle(BundleEx::localized("Bonus_Rules"));
    ui::TableView& table = *tableView();
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    table.setEstimatedRowHeight(kEstimatedRowHeight);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    p_handleHeaderFooter();
}

void PXMCouponsDetailVC::p_handleHeaderFooter() {
    header_ = PXMCouponsDetailHD::initWithModel(model_);
    footer_ = PXMCouponsDetailFooter::initWithModel(model_);
    footer_->setReloadBlock(core::weakCallback(this, [](PXMCouponsDetailVC& page) { page.p_getCouponDetail(); }));
    ui::TableView& table = *tableView();
    table.setTableHeaderView(header_);
    table.setTableFooterView(footer_);
    table.reloadData();
}

void PXMCouponsDetailVC::p_getCouponDetail() {
    if (!model_) return;
    showHUDLoading(*view());
    PXMCouponsNetwork::getRedPackDetailWithId(
        model_->redPackageId, PXMResponseResult::modelClass<PXMCouponsDTO>(),
        core::weakCallback(this, [](PXMCouponsDetailVC& page, const PXMResponseResult& result) {
            dismissHUDLoading(*page.view());
            const auto coupon = result.record<PXMCouponsDTO>();
            if (!result.isSuccess() || !coupon) return;
            page.model_ = std::make_shared<PXMCouponsDTO>(*coupon);
            page.p_handleHeaderFooter();
            showHUDSuccess(*page.view(), BundleEx::localized("Coupons_Receive_Success"));
        }));
}

std::pair<std::string, std::string> PXMCouponsDetailVC::rowAt(int row) const {
    if (!model_) return {};
    const PXMCouponsDTO& coupon = *model_;
    switch (row) {
        case 0:
            return {BundleEx::localized("Type"), coupon.name};
        case 1:
            return {BundleEx::localized("Receive_Time"),
                    coupon.receiveTime > 0 ? couponDetailDate(coupon.receiveTime) : "--"};
        case 2:
            if (coupon.statusType() == PXMCouponsDTO::kStatusUsed) {
                return {BundleEx::localized("Service_Time"), coupon.useTime > 0 ? couponDetailDate(coupon.useTime) : "--"};
            }
            return {BundleEx::localized("Expires_Time"),
                    coupon.expireTime > 0 ? couponDetailDate(coupon.expireTime) : coupon.expireDesc};
        case 3:
            return {BundleEx::localized("Applicable_User"), BundleEx::localized("Vouchers_New_User")};
        default:
            return {};
    }
}

int PXMCouponsDetailVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMCouponsDetailVC::numberOfRowsInSection(ui::TableView&, int) {
    if (!model_) return 0;
    return model_->u_isNewUser() ? kDetailRowsNewUser : kDetailRows;
}

std::shared_ptr<ui::TableViewCell> PXMCouponsDetailVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                             const ui::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(kCellIdentifier);
    if (!cell) {
        const PXMThemeManager& theme = PXMThemeManager::sharedManager();
        cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::value1, kCellIdentifier);
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
        cell->textLabel()->setFont(ui::Font::system(14));
        cell->textLabel()->setTextColor(theme.lightTitleColor);
        cell->detailTextLabel()->setFont(ui::Font::system(14));
        cell->detailTextLabel()->setTextColor(theme.titleColor);
        cell->detailTextLabel()->setNumberOfLines(0);
    }
    const auto [title, value] = rowAt(indexPath.row);
    cell->textLabel()->setText(title);
    cell->detailTextLabel()->setText(value);
    return cell;
}
