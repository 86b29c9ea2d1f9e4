/*
 * Shows the deposit channels as a single-choice list and opens the amount screen for the chosen
 * one. p_getChannelList loads the records, and p_dataSourceChanged then selects the default
 * channel and decides whether Confirm is shown. A tapped row only moves selectIndex_;
 * p_onNextButtonAction turns that index into a channel and passes it on together with the whole
 * list. The index is shared by the cells' selected mark and the confirm step, so it has to mean
 * the same position in both.
 */
#include "Business/Other/Quel/VC/PXMChannelListVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Other/Quel/Network/PXMTopUpNetwork.h"
#include "Business/Other/Quel/VC/PXMTopUpVC.h"
#include "Business/Other/Quel/VW/PXMDepositChannelListTableViewCell.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIViewController+PXMPageJump.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/kit/SkeletonView.h"
#include "ui/controls/Button.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kButtonSide = 25;
constexpr double kButtonBottom = 34;
constexpr double kButtonHeight = 44;
constexpr double kButtonCorner = 4;
constexpr double kServiceAboveButton = 12;
constexpr double kServiceExtraWidth = 6;
constexpr double kServiceImageGap = 6;
constexpr double kTableAboveService = 10;
constexpr double kBottomInset = 16;
// Only a path, completed with the router's scheme and host when the history button is tapped; the
// service route below is already a full URL.
constexpr const char* kHistoryPath = "/account/history";
constexpr const char* kServiceRoute = "vexlin://qzr/app/service?hiddenGroup=YES";

}  // namespace

// The id is only stored here. It is looked up when a list arrives, because the row it belongs to
// is not known before then.
PXMChannelListVC::PXMChannelListVC(int64_t defaultChannelId) : defaultChannelId_(defaultChannelId) {
    setHidesBottomBarWhenPushed(true);
}

// Returns copies of the loaded channels, leaving out records of another type. selectIndex_ is used
// both as a table row and as an index into this list, and the two agree as long as every record is
// a channel. The const_cast is needed to call dataSourceArray() from a const method; the records
// are only read.
std::vector<PXMChannelDTO> PXMChannelListVC::channels() const {
    std::vector<PXMChannelDTO> list;
    for (const auto& record : const_cast<PXMChannelListVC*>(this)->dataSourceArray()) {
        if (const auto channel = std::dynamic_pointer_cast<const PXMChannelDTO>(record)) list.push_back(*channel);
    }
    return list;
}

void PXMChannelListVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    const auto& theme = PXMThemeManager::sharedManager();
    setTitle(BundleEx::localized("Deposit_Options"));
    navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(
        ui::Image::named("icon_topup_history"), ui::BarButtonItemStyle::plain, [] {
            PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kHistoryPath));
        }));
    ui::View& root = *view();
    nexButton_ = std::make_shared<ui::Button>();
    nexButton_->setTitle(BundleEx::localized("Btn_Confirm"), ui::ControlState::normal);
    nexButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    nexButton_->setBackgroundColor(theme.mainColor);
    nexButton_->layer()->setCornerRadius(kButtonCorner);
    nexButton_->setClipsToBounds(true);
    nexButton_->addTarget(core::weakCallback(this, [](PXMChannelListVC& self, auto&&...) {
                              self.p_onNextButtonAction();
                          }),
                          ui::ControlEvents::touchUpInside);
    // Confirm shows once there is a channel to confirm: a failed list leaves it nothing to open.
    nexButton_->setHidden(true);
    serviceButton_ = std::make_shared<ui::Button>();
    serviceButton_->setTitle(BundleEx::localized("Payment_Problem"), ui::ControlState::normal);
    serviceButton_->setTitleColor(theme.titleColor, ui::ControlState::normal);
    serviceButton_->titleLabel()->setFont(ui::Font::system(14, ui::FontWeight::medium));
    if (const auto image = ui::Image::named("icon_first_topup_bottom_service")) {
        serviceButton_->setImage(image->withTintColor(theme.titleColor), ui::ControlState::normal);
    }
    serviceButton_->setTitleEdgeInsets({0, kServiceImageGap, 0, 0});
    serviceButton_->addTarget([](auto&&...) { PXMRouter::openURLString(std::string(kServiceRoute)); },
                              ui::ControlEvents::touchUpInside);
    // Decided once, when the view loads. The table's bottom stays tied to this button whether it
    // is hidden or not.
    serviceButton_->setHidden(!canOpenCustomService());
    // Both buttons must be in the view tree before the constraints below are made, since those
    // refer to the root and to the other button.
    pxm_addChildView(root, nexButton_);
    pxm_addChildView(root, serviceButton_);
    // The layout is stacked from the bottom up. Confirm ends 34 above the root's bottom and is 44
    // high, so its top is at 78; the service button ends 12 higher, at 90, and the table stops 10
    // above the service button's top.
    pxm_createMasonries(*nexButton_, [&root](ui::ConstraintMaker& make) {
        make.left().equalTo(root).offset(kButtonSide);
        make.right().equalTo(root).offset(-kButtonSide);
        make.bottom().equalTo(root).offset(-kButtonBottom);
        make.height().equalTo(kButtonHeight);
    });
    // Measured only after the title, font and image are set, as each of them affects the fitted
    // size. The extra 6 matches the 6-point inset that separates the title from the image: a
    // fitted width of 120 gives a button of 126.
    const double serviceWidth = serviceButton_->sizeThatFits({0, 0}).width + kServiceExtraWidth;
    pxm_createMasonries(*serviceButton_, [this, &root, serviceWidth](ui::ConstraintMaker& make) {
        make.centerX().equalTo(root);
        make.width().equalTo(serviceWidth);
        make.bottom().equalTo(ui::topAnchor(*nexButton_)).offset(-kServiceAboveButton);
    });
    ui::TableView& table = *tableView();
    gpt_recreateMasonries(table, [this, &root](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(root);
        make.bottom().equalTo(ui::topAnchor(*serviceButton_)).offset(-kTableAboveService);
    });
    table.setBackgroundColor(theme.darkBackgroundColor);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    // Rows size themselves, and kRowHeight is only the estimate. The placeholder rows use the same
    // value, which limits the jump when real rows replace them.
    table.setEstimatedRowHeight(kRowHeight);
    table.setContentInset({0, 0, kBottomInset, 0});
    registeReuseCellWithClass<PXMDepositChannelListTableViewCell>(table);
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMChannelListVC& self) { self.p_getChannelList(); }));
    // Comes last because the answer is handled with the button and the table set up above.
    p_getChannelList();
}

void PXMChannelListVC::p_getChannelList() {
    // Placeholder rows of the channel row's height until the first list arrives.
    if (dataSourceArray().empty()) {
        showSkeleton();
        // showSkeleton() returns nothing to work with here, so the placeholder is looked up from
        // the table, and its height is left alone if there is none. On a refresh with records
        // present this whole block is skipped and the rows stay visible.
        if (const auto skeleton = ui::SkeletonView::skeletonOf(*tableView())) skeleton->setRowHeight(kRowHeight);
    }
    auto self = core::weakSelf(this).lock();
    PXMTopUpNetwork::getChannelListWithModelClass(
        PXMResponseResult::modelClass<PXMChannelDTO>(), [self](const PXMResponseResult& result) {
            self->processNetworkResponse(
                result, core::weakCallback(self.get(), [](PXMChannelListVC& screen) { screen.p_dataSourceChanged(); }),
                PXMPageLoadConfig::emptyConfig(nullptr), PXMPageLoadConfig::failedConfig(nullptr));
        });
}

// Finds the row of the default channel: with ids 7, 9 and 12 and a default of 9, selectIndex_
// becomes 1. If an id appears twice, the last row wins, as the loop does not stop at a match. If
// the default is not listed, selectIndex_ keeps its value, which p_onNextButtonAction checks
// against the list before use.
void PXMChannelListVC::p_dataSourceChanged() {
    const auto list = channels();
    for (std::size_t row = 0; row < list.size(); ++row) {
        if (list[row].channelId == defaultChannelId_) selectIndex_ = static_cast<int64_t>(row);
    }
    nexButton_->setHidden(list.empty());
}

void PXMChannelListVC::setSelectIndex(int64_t selectIndex) {
    selectIndex_ = selectIndex;
    // The whole table is reloaded because two rows change at once: the old one loses its mark and
    // the new one gains it.
    tableView()->reloadData();
}

int PXMChannelListVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMChannelListVC::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray().size());
}

std::shared_ptr<ui::TableViewCell> PXMChannelListVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                          const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMDepositChannelListTableViewCell>(tableView.dequeueReusableCellWithIdentifier(
        PXMBaseTVCL::tableViewCellID<PXMDepositChannelListTableViewCell>()));
    const auto& record = dataSourceArray()[static_cast<std::size_t>(indexPath.row)];
    if (const auto channel = std::dynamic_pointer_cast<const PXMChannelDTO>(record)) cell->setChannelModel(*channel);
    // Set for selected and unselected rows alike, since a reused cell may still carry the mark of
    // its former row.
    cell->setSelectFlag(indexPath.row == selectIndex_);
    return cell;
}

void PXMChannelListVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    setSelectIndex(indexPath.row);
}

void PXMChannelListVC::p_onNextButtonAction() {
    const auto list = channels();
    // Covers both no selection and an index left over from a longer list: with index 4 and only
    // three channels, Confirm does nothing.
    if (selectIndex_ < 0 || static_cast<std::size_t>(selectIndex_) >= list.size()) return;
    // The amount screen is created on the first confirm and reused afterwards, so state it holds
    // can outlast a visit. The list and the chosen channel are therefore handed over on every
    // confirm, before the push.
    if (!quelViewController_) quelViewController_ = std::make_shared<PXMTopUpVC>();
    quelViewController_->setChannels(list);
    quelViewController_->setChannelModel(list[static_cast<std::size_t>(selectIndex_)]);
    if (const auto navigation = navigationController()) navigation->pushViewController(quelViewController_, true);
}
