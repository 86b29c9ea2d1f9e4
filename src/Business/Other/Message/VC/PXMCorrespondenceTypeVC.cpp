#include "Business/Other/Message/VC/PXMCorrespondenceTypeVC.h"

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Message/DTO/PXMCorrespondenceTypeDTO.h"
#include "Business/Other/Message/Network/PXMCorrespondenceNetwork.h"
#include "Extension/NSString+Base64.h"
#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kTypeTitleFont = 16;
constexpr double kTypeBadgeFont = 10;
constexpr double kTypeBadgeCorner = 6;
constexpr double kTypeBadgeRight = 10;
constexpr double kTypeBadgeHeight = 12;
constexpr double kTypeBadgePadding = 3;
constexpr const char* kMessageListPath = "/message/list";
constexpr const char* kMessageNoticePath = "/message/notice";

std::shared_ptr<ui::Button> makeTypeBadge(ui::View& content) {
    auto badge = std::make_shared<ui::Button>();
    badge->setTag(PXMCorrespondenceTypeVC::kBadgeTag);
    badge->titleLabel()->setFont(ui::Font::system(kTypeBadgeFont));
    badge->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    badge->setBackgroundColor(ui::Color::systemRed());
    // A single digit still makes a round badge.
    badge->setContentEdgeInsets({0, kTypeBadgePadding, 0, kTypeBadgePadding});
    badge->setUserInteractionEnabled(false);
    badge->layer()->setCornerRadius(kTypeBadgeCorner);
    badge->setClipsToBounds(true);
    content.addSubview(badge);
    ui::ConstraintMaker::makeConstraints(*badge, [&content](ui::ConstraintMaker& make) {
        make.centerY().equalTo(content);
        make.right().equalTo(content).offset(-kTypeBadgeRight);
        make.height().equalTo(kTypeBadgeHeight);
        make.width().greaterThanOrEqualTo(kTypeBadgeHeight);
    });
    return badge;
}

std::shared_ptr<ui::TableViewCell> makeTypeCell(const std::string& identifier) {
    auto cell = PXMBaseTVCL::create(ui::TableViewCellStyle::standard, identifier);
    cell->setAccessoryType(ui::TableViewCellAccessoryType::disclosureIndicator);
    cell->textLabel()->setTextColor(PXMThemeManager::sharedManager().titleColor);
    cell->textLabel()->setFont(ui::Font::system(kTypeTitleFont, ui::FontWeight::medium));
    makeTypeBadge(*cell->contentView());
    return cell;
}

void fillTypeBadge(ui::TableViewCell& cell, int64_t count) {
    const auto badge = std::dynamic_pointer_cast<ui::Button>(cell.contentView()->viewWithTag(PXMCorrespondenceTypeVC::kBadgeTag));
    if (!badge) return;
    badge->setHidden(count < 1);
    badge->setTitle(std::to_string(count), ui::ControlState::normal);
}

std::string messageCentreUrl(const char* path) {
    return PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, path);
}

}  // namespace

void PXMCorrespondenceTypeVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("Message"));
    ui::TableView& table = *tableView();
    table.setRowHeight(kRowHeight);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    PXMAnalytics::logEvent("viewMessages");
    getDataList();
    p_getNoticeUnreadCount();
}

void PXMCorrespondenceTypeVC::getDataList() {
    showPageLoadingView(*view());
    PXMCorrespondenceNetwork::getMessageTypeListWithModelClass(
        PXMResponseResult::modelClass<PXMCorrespondenceTypeDTO>(),
        core::weakCallback(this, [](PXMCorrespondenceTypeVC& self, const PXMResponseResult& result) {
            self.processNetworkResponse(result, PXMPageLoadConfig::ActionBlock());
        }));
}

void PXMCorrespondenceTypeVC::p_getNoticeUnreadCount() {
    PXMCorrespondenceNetwork::getNoticeUnreadCountWithModelClass(
        PXMResponseResult::ModelClass(),
        core::weakCallback(this, [](PXMCorrespondenceTypeVC& self, const PXMResponseResult& result) {
            self.noticeUnreadCount_ = PXMCorrespondenceTypeDTO::noticeUnreadCountFromResponse(result);
            if (const auto& table = self.tableView()) table->reloadData();
        }));
}

int PXMCorrespondenceTypeVC::numberOfSectionsInTableView(ui::TableView&) { return 2; }

int PXMCorrespondenceTypeVC::numberOfRowsInSection(ui::TableView&, int section) {
    return section == kSectionNotice ? 1 : static_cast<int>(dataSourceArray().size());
}

std::shared_ptr<ui::TableViewCell> PXMCorrespondenceTypeVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                  const ui::IndexPath& indexPath) {
    const std::string identifier = PXMBaseTVCL::tableViewCellID<PXMBaseTVCL>();
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) cell = makeTypeCell(identifier);
    if (indexPath.section == kSectionNotice) {
        cell->textLabel()->setText(BundleEx::localized("Message_Type_Announcement"));
        fillTypeBadge(*cell, noticeUnreadCount_);
        return cell;
    }
    const auto type =
        std::dynamic_pointer_cast<const PXMCorrespondenceTypeDTO>(dataSourceArray().at(static_cast<std::size_t>(indexPath.row)));
    cell->textLabel()->setText(type ? type->typeDesc.value_or("") : "");
    fillTypeBadge(*cell, type ? type->unreadCount : 0);
    return cell;
}

void PXMCorrespondenceTypeVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    if (indexPath.section == kSectionTypes) openMessageType(static_cast<std::size_t>(indexPath.row));
    else openNotices();
    tableView.reloadData();
}

void PXMCorrespondenceTypeVC::openMessageType(std::size_t index) {
    auto& records = dataSourceArray();
    if (index >= records.size()) return;
    const auto type = std::dynamic_pointer_cast<const PXMCorrespondenceTypeDTO>(records[index]);
    if (!type) return;
    const std::string url = stringWithFormat("%@?msgType=%@&typeDesc=%@",
                                             {messageCentreUrl(kMessageListPath),
                                              zt_stringByURLEncode(type->typeCode.value_or("")),
                                              zt_stringByURLEncode(type->typeDesc.value_or(""))});
    PXMRouter::openURLString(url, shared_from_this());
    // The session's message dot is not cleared here: other types may still
    // hold unread messages. The list asks the server again once it has loaded.
    auto read = std::make_shared<PXMCorrespondenceTypeDTO>(*type);
    read->unreadCount = 0;
    records[index] = read;
}

void PXMCorrespondenceTypeVC::openNotices() {
    PXMRouter::openURLString(messageCentreUrl(kMessageNoticePath), shared_from_this());
    noticeUnreadCount_ = 0;
}
