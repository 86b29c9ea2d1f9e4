/*
 * Sorts a deposit channel's networks by whether they take the entered amount, and creates a USDT
 * order on the one the user picks. viewDidLoad builds the table and the confirm button, then
 * requests the networks; the reply fills available_ and unavailable_, sets loaded_ and preselects
 * the first usable row. Selecting a row stores it in selectChannel_ and enables the button, which
 * sends the order and opens its screen. The table methods reach both lists through listOf, so
 * section numbers and lists stay matched.
 */
#include "Business/Other/Quel/VC/USDT/PXMUSDTListVC.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Quel/DTO/PXMUSDTRemitDTO.h"
#include "Business/Other/Quel/Network/PXMTopUpNetwork.h"
#include "Business/Other/Quel/Network/PXMUSDTNetwork.h"
#include "Business/Other/Quel/VC/USDT/PXMUSDTRechargeInfoVC.h"
#include "Business/Other/Quel/VW/Confirm/PXMDepositOrderLayout.h"
#include "Business/Other/Quel/VW/USDT/PXMUSDTListTVCL.h"
#include "Business/Other/Quel/VW/USDT/PXMUSDTUnAvaiableListTableViewCell.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/Decimal.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kNextSide = 24;
constexpr double kNextHeight = 36;
constexpr double kNextBottom = 15;
constexpr double kNextFont = 16;
constexpr double kTableAboveNext = 5;

// Whether low <= high, both numbers.
bool notAbove(const Decimal& low, const Decimal& high) {
    // The sign of high - low decides: 100 against 100 gives 0 and passes, 100.01 against 100 gives
    // -0.01 and fails. A NaN on either side makes the difference NaN, which counts as false.
    const Decimal difference = high.subtract(low);
    return !difference.isNaN() && (difference.isZero() || !difference.isNegative());
}

// Missing, empty and non-numeric text all become nullopt, so callers have one case to test instead
// of three.
std::optional<Decimal> decimalOf(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    const Decimal value = Decimal::fromString(*text);
    if (value.isNaN()) return std::nullopt;
    return value;
}

}  // namespace

PXMUSDTListVC::PXMUSDTListVC(PXMChannelDTO channelModel, std::optional<PXMChannelRateDTO> rateModel,
                             std::optional<std::string> amount)
    : channelModel_(std::move(channelModel)), rateModel_(std::move(rateModel)), amount_(std::move(amount)) {
    setHidesBottomBarWhenPushed(true);
}

bool PXMUSDTListVC::isAvailable(const PXMChannelDTO& network, const std::optional<std::string>& amount) {
    const auto money = decimalOf(amount);
    const auto minimum = decimalOf(network.limitMinMoney);
    const auto maximum = decimalOf(network.limitMaxMoney);
    if (!money || !minimum || !maximum) return false;
    return notAbove(*money, *maximum) && notAbove(*minimum, *money);
}

void PXMUSDTListVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    const auto& theme = PXMThemeManager::sharedManager();
    ui::TableView& table = *tableView();
    registeReuseCellsWithClasses<PXMUSDTListTVCL, PXMUSDTUnAvaiableListTableViewCell>(table);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    table.setEstimatedRowHeight(kEstimatedRowHeight);
    ui::View& root = *view();
    nextButton_ = std::make_shared<ui::Button>();
    nextButton_->setTitle(BundleEx::localized("Btn_Confirm"), ui::ControlState::normal);
    nextButton_->titleLabel()->setFont(ui::Font::system(kNextFont));
    nextButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    // The title colour is the same in both states; the background image is what shows whether the
    // button can be used.
    nextButton_->setTitleColor(theme.themeTextColor, ui::ControlState::disabled);
    nextButton_->setBackgroundImage(zt_imageWithPureColor(theme.mainColor), ui::ControlState::normal);
    nextButton_->setBackgroundImage(zt_imageWithPureColor(theme.subtitleColor), ui::ControlState::disabled);
    // Half of the height, 18 of 36, gives fully rounded ends. Clipping is needed as well, since
    // the background is an image that would otherwise cover the corners.
    nextButton_->layer()->setCornerRadius(kNextHeight / 2);
    nextButton_->setClipsToBounds(true);
    // Stays disabled until didSelectRowAtIndexPath has stored a network.
    nextButton_->setEnabled(false);
    nextButton_->addTarget(core::weakCallback(this, [](PXMUSDTListVC& self, auto&&...) { self.p_onNextButtonAction(); }),
                           ui::ControlEvents::touchUpInside);
    // The button has to be in the view tree before the constraints below, because both its own and
    // the table's refer to views in that tree.
    pxm_addChildView(root, nextButton_);
    const double bottom = PXMSystemProfile::safeAreaBottomAdapter(kNextBottom);
    pxm_createMasonries(*nextButton_, [&root, bottom](ui::ConstraintMaker& make) {
        make.left().equalTo(root).offset(kNextSide);
        make.right().equalTo(root).offset(-kNextSide);
        make.height().equalTo(kNextHeight);
        make.bottom().equalTo(root).offset(-bottom);
    });
    // Gives the table new constraints that end it 5 points above the button, so the last rows are
    // not hidden behind it.
    gpt_recreateMasonries(table, [this, &root](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(root);
        make.bottom().equalTo(ui::topAnchor(*nextButton_)).offset(-kTableAboveNext);
    });
    // Comes last because the reply uses the registered cells and nextButton_.
    p_getUSDTChannelList();
}

void PXMUSDTListVC::p_getUSDTChannelList() {
    showPageLoad(*view(), PXMPageLoadConfig::loadingConfig());
    // Holds the screen until the reply arrives. shared_from_this requires that a shared pointer
    // already owns the controller, so this cannot be called from the constructor.
    const auto self = std::static_pointer_cast<PXMUSDTListVC>(shared_from_this());
    PXMTopUpNetwork::getSubChannelListWithChannelId(
        channelModel_.channelId, PXMResponseResult::modelClass<PXMChannelDTO>(), [self](const PXMResponseResult& result) {
            dismissPageLoadView(*self->view());
            if (!result.isSuccess()) {
                // The failure view belongs to this screen's own view, so a strong capture in its
                // handler would form a cycle and keep the screen alive.
                const auto weak = core::weakSelf(self.get());
                showPageLoad(*self->view(), PXMPageLoadConfig::failedConfig([weak] {
                                 if (const auto screen = weak.lock()) dismissPageLoadView(*screen->view());
                             }));
                return;
            }
            // Each network goes into exactly one list, and the server's order is kept within each.
            for (const auto& network : result.records<PXMChannelDTO>()) {
                (isAvailable(*network, self->amount_) ? self->available_ : self->unavailable_).push_back(*network);
            }
            // Must be set before the reload: numberOfSectionsInTableView returns 0 while it is
            // false and the lists would not appear.
            self->loaded_ = true;
            self->tableView()->reloadData();
            // With nothing to preselect, selectChannel_ stays empty and the button stays disabled.
            if (self->available_.empty()) return;
            const ui::IndexPath first{kAvailableSection, 0};
            // Called directly to store the network and enable the button; the next call marks the
            // row in the table. Both follow the reload, so that the row exists by then.
            self->didSelectRowAtIndexPath(*self->tableView(), first);
            self->tableView()->selectRowAtIndexPath(first, false, ui::TableViewScrollPosition::none);
        });
}

// Any index other than kAvailableSection yields the unavailable list.
const std::vector<PXMChannelDTO>& PXMUSDTListVC::listOf(int section) const {
    return section == kAvailableSection ? available_ : unavailable_;
}

// Both sections exist once loaded, even if one list is empty, so section indexes do not shift; an
// empty section is hidden through its header instead.
int PXMUSDTListVC::numberOfSectionsInTableView(ui::TableView&) { return loaded_ ? 2 : 0; }

int PXMUSDTListVC::numberOfRowsInSection(ui::TableView&, int section) {
    return static_cast<int>(listOf(section).size());
}

std::shared_ptr<ui::TableViewCell> PXMUSDTListVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                        const ui::IndexPath& indexPath) {
    const bool available = indexPath.section == kAvailableSection;
    // Both kinds of row are handled through PXMUSDTListTVCL. The unavailable cell class must
    // therefore derive from it, or the cast would give null.
    auto cell = std::dynamic_pointer_cast<PXMUSDTListTVCL>(tableView.dequeueReusableCellWithIdentifier(
        available ? PXMBaseTVCL::tableViewCellID<PXMUSDTListTVCL>()
                  : PXMBaseTVCL::tableViewCellID<PXMUSDTUnAvaiableListTableViewCell>()));
    cell->setChannelModel(listOf(indexPath.section).at(static_cast<std::size_t>(indexPath.row)));
    return cell;
}

// Goes together with viewForHeaderInSection: an empty list gets height 0 here and no view there,
// so no title stands above nothing.
std::optional<double> PXMUSDTListVC::heightForHeaderInSection(ui::TableView&, int section) {
    return listOf(section).empty() ? 0 : PXMDepositOrderLayout::kSectionHeaderHeight;
}

std::shared_ptr<ui::View> PXMUSDTListVC::viewForHeaderInSection(ui::TableView&, int section) {
    if (listOf(section).empty()) return nullptr;
    return PXMDepositOrderLayout::sectionHeader(
        BundleEx::localized(section == kAvailableSection ? "USDT_Avaiable" : "USDT_UnAvaiable"), true);
}

void PXMUSDTListVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    // A tap on an unavailable network changes nothing: the earlier choice stays stored and the
    // button keeps its state.
    if (indexPath.section != kAvailableSection) return;
    // Stores a copy of the network, not a reference into available_.
    selectChannel_ = available_.at(static_cast<std::size_t>(indexPath.row));
    nextButton_->setEnabled(true);
}

void PXMUSDTListVC::p_onNextButtonAction() {
    if (!selectChannel_) return;
    showHUDLoading(*view());
    // The callback works with this copy, so picking another row while the request runs cannot give
    // the new order the wrong name or confirm flag.
    const PXMChannelDTO network = *selectChannel_;
    // Sends the same amount_ that isAvailable compared with the network's limits.
    PXMUSDTNetwork::addUSDTWithChannelId(
        network.channelId, amount_, PXMResponseResult::modelClass<PXMUSDTRemitDTO>(),
        core::weakCallback(this, [network](PXMUSDTListVC& self, const PXMResponseResult& result) {
            dismissHUDLoading(*self.view());
            const auto order = result.record<PXMUSDTRemitDTO>();
            // Success without an order record is treated as a failure, since the next screen could
            // not be built. The selection remains, so the user can confirm again.
            if (!result.isSuccess() || !order) {
                showHUDMessage(*self.view(), result.responseMessage().value_or(""));
                return;
            }
            auto opened = std::make_shared<PXMUSDTRemitDTO>(*order);
            // The order takes its channel name from the chosen network, not from the reply.
            opened->payChannel = network.name;
            auto screen = std::make_shared<PXMUSDTRechargeInfoVC>(opened, false, network.autoConfirmFlag);
            if (const auto navigation = self.navigationController()) navigation->pushViewController(screen, true);
        }));
}
