/*
 * Runs the amount step of a deposit, from the choice of channel to the hand-over to a payment
 * screen. Three shared values steer it: the current channel, the amount and the channel's rate.
 * Each channel change passes through p_updateChannelModel, which rebuilds the rows and asks for
 * the rate, while the amount row writes the amount back through its block. Next checks channel and
 * amount, then branches on the channel's open type. For the in-app payment page, the order number
 * arrives by script message and is used only when the page closes.
 */
#include "Business/Other/Quel/VC/PXMTopUpVC.h"

#include "Business/Base/PXMAlertController.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Business/Other/Quel/Network/PXMTopUpNetwork.h"
#include "Business/Other/Quel/Network/PXMUSDTNetwork.h"
#include "Business/Other/Quel/VC/PXMTopUpRecordListVC.h"
#include "Business/Other/Quel/VC/Remit/PXMRemitInfoVC.h"
#include "Business/Other/Quel/VC/USDT/PXMUSDTListVC.h"
#include "Business/Other/Quel/VC/Card/PXMCardListVC.h"
#include "Business/Other/Quel/VC/PXMTopUpAuditResultVC.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpQuitAT.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCL.h"
#include "Business/Other/Quel/VW/Quel/PXMChannelSTVW.h"
#include "Business/Other/Quel/VW/Quel/Binance/PXMTopUpBinanceTVCL.h"
#include "Business/Other/Quel/VW/Quel/PXMTopUpAmountTVCL.h"
#include "Business/Other/Quel/VW/Quel/PXMTopUpFirstTopUpAmountTVCL.h"
#include "Business/Other/Quel/VW/Quel/PXMTopUpH5ResultConfirmVW.h"
#include "Business/Other/Quel/VW/Quel/PXMTopUpPaxyWayTVCL.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMSafeServiceVW.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMTradingSafeAT.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIView+Shake.h"
#include "Extension/UIViewController+PXMPageJump.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Webview/PXMWebAddress.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "core/Url.h"
#include "core/AsciiText.h"
#include "core/WeakSelf.h"
#include "host/ScriptMessage.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cctype>

namespace {

// This is a position in the table, not a row type: p_rowTypes puts the channel second whenever
// there is one. It must change together with the order built there.
constexpr int kChannelSection = 1;
constexpr double kTopUpButtonSide = 25;
constexpr double kTopUpButtonBottom = 34;
constexpr double kTopUpButtonHeight = 44;
constexpr double kTopUpButtonCorner = 4;
constexpr double kTopUpTableAboveButton = 12;
constexpr double kTopUpRecordHeight = 17;
constexpr double kTopUpRecordFont = 13;
constexpr double kSafetyAboveTableBottom = 27;
constexpr double kTopUpEstimatedRowHeight = 200;
constexpr const char* kTopUpHistoryPath = "/account/history";

}  // namespace

PXMTopUpVC::PXMTopUpVC() { setHidesBottomBarWhenPushed(true); }

std::optional<std::string> PXMTopUpVC::originOfAddress(const std::string& address) {
    const auto url = core::Url::parse(address);
    if (!url || !url->scheme()) return std::nullopt;
    // Scheme and host are lower-cased because the result is later compared as plain text with a
    // message's frame origin. A port is added only when the parsed address has one, so scheme
    // HTTPS, host PAY and port 8443 give "https", "://", "pay" and ":8443"; path and query are
    // dropped.
    const std::string scheme = core::asciiLowercase(*url->scheme());
    const auto host = url->host();
    if ((scheme != "http" && scheme != "https") || !host || host->empty()) return std::nullopt;
    std::string origin = scheme + "://" + core::asciiLowercase(*host);
    if (url->port()) origin += ":" + std::to_string(*url->port());
    return origin;
}

bool PXMTopUpVC::isValidOrderNo(const std::string& orderNo) {
    // The limit is inclusive: 64 characters pass, 65 do not, and an empty text is refused here
    // because all_of would accept it.
    if (orderNo.empty() || orderNo.size() > kMaxOrderNoLength) return false;
    // The parameter is unsigned char because isalnum has undefined behaviour for negative values,
    // which bytes above 127 can be as plain char.
    return std::all_of(orderNo.begin(), orderNo.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

std::optional<std::string> PXMTopUpVC::orderNoOfMessage(const host::ScriptMessage& message,
                                                        const std::string& paymentOrigin) {
    // Name, main frame and origin are checked before the body is looked at. The origin has to
    // match character for character, so paymentOrigin must have the form that originOfAddress
    // returns.
    if (message.name != kRechargeEvent || !message.isMainFrame || message.frameOrigin != paymentOrigin) {
        return std::nullopt;
    }
    if (!message.body.is_object()) return std::nullopt;
    const auto found = message.body.find("orderNo");
    // A number sent as a JSON number, such as 12345 without quotes, is refused and not converted;
    // get would throw on a value that is not a string.
    if (found == message.body.end() || !found->is_string()) return std::nullopt;
    const std::string orderNo = found->get<std::string>();
    if (!isValidOrderNo(orderNo)) return std::nullopt;
    return orderNo;
}

// Clearing the tier leaves the amount as it was. The tier's amount survives the loading of the
// view only if the activity flag is already set, since p_updateChannelModel resets the amount of
// an ordinary deposit.
void PXMTopUpVC::setModel(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& model) {
    model_ = model;
    if (model_) amount_ = model_->money;
}

void PXMTopUpVC::setChannelModel(const std::optional<PXMChannelDTO>& channelModel) {
    channelModel_ = channelModel;
    // Before loading, the buttons that the update works on do not exist, so the channel is only
    // stored and viewDidLoad applies it at its end.
    if (isLoaded_) p_updateChannelModel();
}

// Builds the views in the order their constraints need, then applies the stored channel. The flags
// and data set by the caller beforehand, such as the activity flag and the tier, are first used
// here.
void PXMTopUpVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    isLoaded_ = true;
    const auto& theme = PXMThemeManager::sharedManager();
    setTitle(BundleEx::localized("Capital_Deposit"));
    navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(
        ui::Image::named("icon_topup_history"), ui::BarButtonItemStyle::plain, [](auto&&...) {
            PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kTopUpHistoryPath));
        }));
    ui::View& root = *view();
    root.setBackgroundColor(theme.backgroundColor);
    ui::TableView& table = *tableView();
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setBackgroundColor(theme.darkBackgroundColor);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    table.setEstimatedRowHeight(kTopUpEstimatedRowHeight);
    // All four row classes are registered up front, since a later channel switch can add the
    // purchase row to a table already on screen.
    registeReuseCellsWithClasses<PXMTopUpAmountTVCL, PXMTopUpFirstTopUpAmountTVCL, PXMTopUpPaxyWayTVCL,
                                 PXMTopUpBinanceTVCL>(table);

    nexButton_ = std::make_shared<ui::Button>();
    nexButton_->setTitle(BundleEx::localized("Btn_Next"), ui::ControlState::normal);
    nexButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    nexButton_->setBackgroundColor(theme.mainColor);
    nexButton_->layer()->setCornerRadius(kTopUpButtonCorner);
    nexButton_->addTarget(core::weakCallback(this, [](PXMTopUpVC& self, auto&&...) { self.p_onNextButtonAction(); }),
                          ui::ControlEvents::touchUpInside);
    recordButton_ = std::make_shared<ui::Button>();
    recordButton_->setTitleColor(theme.mainColor, ui::ControlState::normal);
    recordButton_->titleLabel()->setFont(ui::Font::system(kTopUpRecordFont, ui::FontWeight::medium));
    // Hidden until p_updateRecordButton finds a channel type that has a record list.
    recordButton_->setHidden(true);
    recordButton_->addTarget(
        core::weakCallback(this, [](PXMTopUpVC& self, auto&&...) { self.p_onRecordListAction(); }),
        ui::ControlEvents::touchUpInside);
    // Both buttons join the root before any constraint is made, because the record button is
    // placed relative to Next.
    pxm_addChildView(root, nexButton_);
    pxm_addChildView(root, recordButton_);
    pxm_createMasonries(*recordButton_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*nexButton_);
        make.height().equalTo(kTopUpRecordHeight);
        make.bottom().equalTo(ui::topAnchor(*nexButton_)).offset(-kTopUpTableAboveButton);
    });
    safeView_ = PXMSafeServiceVW::create();
    safeView_->setBlock(core::weakCallback(this, [](PXMTopUpVC& self) { self.p_showSafety(); }));
    pxm_addChildView(root, safeView_);
    pxm_createMasonries(*nexButton_, [&root](ui::ConstraintMaker& make) {
        make.left().equalTo(root).offset(kTopUpButtonSide);
        make.right().equalTo(root).offset(-kTopUpButtonSide);
        make.bottom().equalTo(root).offset(-kTopUpButtonBottom);
        make.height().equalTo(kTopUpButtonHeight);
    });
    // This bottom edge is for the state without a record button; p_updateRecordButton sets it anew
    // for each channel. Next's top lies 34 + 44 = 78 above the root's bottom, so the table ends 12
    // higher, at 90.
    gpt_recreateMasonries(table, [this, &root](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(root);
        make.bottom().equalTo(ui::topAnchor(*nexButton_)).offset(-kTopUpTableAboveButton);
    });
    // Tied to the table's bottom and not the root's, so the view moves up with the table when the
    // record button appears.
    pxm_createMasonries(*safeView_, [&table](ui::ConstraintMaker& make) {
        make.centerX().equalTo(table);
        make.bottom().equalTo(table).offset(-kSafetyAboveTableBottom);
    });
    // Comes last because it uses both buttons and the table, and it also runs without a channel,
    // giving a table with the amount row alone.
    p_updateChannelModel();
}

// Brings the whole screen in line with channelModel_ and starts the requests that depend on it. It
// needs the views from viewDidLoad, so setChannelModel calls it only once isLoaded_ is true.
void PXMTopUpVC::p_updateChannelModel() {
    // A new channel clears a typed or chosen amount: the amount row reports
    // no amount on reload. An offer's amount is its tier's throughout.
    if (!isActivityDeposit_) amount_.reset();
    p_updateRecordButton();
    tableView()->reloadData();
    // A cell that the table keeps across the reload is not new to amountRow, which therefore does
    // not pass it the channel; this call does.
    if (const auto cell = amountCell(); cell && !isActivityDeposit_) cell->updateChannelModel(channelModel_);
    view()->layoutIfNeeded();
    p_getChannelRate();
    // Every crypto channel that becomes current asks for the purchase
    // addresses, so a purchase row added by a switch has them too.
    if (channelModel_ && channelModel_->u_openType() == PXMTopUpHelper::kOpenCrypto) p_getUSDTTutorial();
}

// The index in this list is the section number, and both the section count and the cell choice
// come from it, so they cannot disagree. An ordinary crypto deposit gives amount, channel,
// purchase, which is {1, 0, 3}; without a channel the list is {1}, or {2} for an offer.
std::vector<int> PXMTopUpVC::p_rowTypes() const {
    std::vector<int> types{isActivityDeposit_ ? kFixedAmountRow : kAmountRow};
    if (!channelModel_) return types;
    types.push_back(kChannelRow);
    if (channelModel_->u_openType() == PXMTopUpHelper::kOpenCrypto) types.push_back(kBinanceRow);
    return types;
}

void PXMTopUpVC::p_getChannelRate() {
    if (!channelModel_) return;
    PXMTopUpNetwork::getChannelRateWithChannelId(
        channelModel_->channelId, PXMResponseResult::modelClass<PXMChannelRateDTO>(),
        core::weakCallback(this, [](PXMTopUpVC& self, const PXMResponseResult& result) {
            const auto rate = result.record<PXMChannelRateDTO>();
            // A failed answer drops the stored rate, so an earlier rate is not handed on to the
            // payment screens, and the server's message is shown.
            if (!result.isSuccess() || !rate) {
                self.rateChannelModel_.reset();
                showHUDMessage(*self.view(), result.responseMessage().value_or(""));
                return;
            }
            self.rateChannelModel_ = *rate;
            // The answer goes straight to the amount cell that exists now. If there is none yet,
            // the stored rate reaches the cell when amountRow makes it.
            if (self.isActivityDeposit_) {
                if (const auto cell = self.firstDepositAmountCell()) {
                    cell->updateChanneRate(self.rateChannelModel_, self.channelModel_);
                }
            } else if (const auto cell = self.amountCell()) {
                cell->updateChanneRate(self.rateChannelModel_, self.channelModel_);
            }
            // As with a UIKit table, an empty update pair makes the rows' automatic heights be
            // measured again without reloading the cells, so a running edit in the amount field is
            // not disturbed.
            self.tableView()->beginUpdates();
            self.tableView()->endUpdates();
        }));
}

int PXMTopUpVC::numberOfSectionsInTableView(ui::TableView&) { return static_cast<int>(p_rowTypes().size()); }

int PXMTopUpVC::numberOfRowsInSection(ui::TableView&, int) { return 1; }

std::shared_ptr<ui::TableViewCell> PXMTopUpVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                     const ui::IndexPath& indexPath) {
    const auto types = p_rowTypes();
    // A section beyond the current list falls back to the amount row instead of reading past the
    // end of the vector.
    const int type = indexPath.section < static_cast<int>(types.size()) ? types[indexPath.section] : kAmountRow;
    if (type == kChannelRow) {
        auto cell = std::dynamic_pointer_cast<PXMTopUpPaxyWayTVCL>(
            tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMTopUpPaxyWayTVCL>()));
        cell->setChannelModel(channelModel_);
        // The switch mark is hidden for an offer, in step with p_showChannelSheet, which refuses
        // to open for one.
        cell->exchangeImageV()->setHidden(isActivityDeposit_);
        paxyWayCell_ = cell;
        return cell;
    }
    if (type == kBinanceRow) return binanceRow(tableView);
    // Both amount types end here; amountRow picks the cell class from the activity flag.
    return amountRow(tableView);
}

std::shared_ptr<ui::TableViewCell> PXMTopUpVC::binanceRow(ui::TableView& tableView) {
    auto cell = std::dynamic_pointer_cast<PXMTopUpBinanceTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMTopUpBinanceTVCL>()));
    // The addresses are read at the moment of the tap, not when the row is made, because the
    // tutorial answer may come later. Until it does, a tap does nothing.
    cell->setBuyBlock(core::weakCallback(this, [](PXMTopUpVC& self) {
        if (self.binanceBuyUrl_ && !self.binanceBuyUrl_->empty()) PXMRouter::openURLString(*self.binanceBuyUrl_);
    }));
    cell->setVideoBlock(core::weakCallback(this, [](PXMTopUpVC& self) {
        if (self.binanceVideoUrl_ && !self.binanceVideoUrl_->empty()) PXMRouter::openURLString(*self.binanceVideoUrl_);
    }));
    return cell;
}

// Dequeues the amount cell that fits the kind of deposit and remembers it weakly, so that rate
// answers and Next can reach it while the table owns it.
std::shared_ptr<ui::TableViewCell> PXMTopUpVC::amountRow(ui::TableView& tableView) {
    if (isActivityDeposit_) {
        auto cell = std::dynamic_pointer_cast<PXMTopUpFirstTopUpAmountTVCL>(tableView.dequeueReusableCellWithIdentifier(
            PXMBaseTVCL::tableViewCellID<PXMTopUpFirstTopUpAmountTVCL>()));
        cell->setModel(model_);
        cell->setBonusTag(bonusTag_);
        // The comparison must come before the weak pointer is overwritten, or no cell would ever
        // count as new. A cell already known got its rate from p_getChannelRate.
        const bool isNew = firstDepositAmountCell_.lock() != cell;
        firstDepositAmountCell_ = cell;
        if (isNew && rateChannelModel_) cell->updateChanneRate(rateChannelModel_, channelModel_);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<PXMTopUpAmountTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMTopUpAmountTVCL>()));
    cell->setOnAmountChangeBlock(core::weakCallback(this, [](PXMTopUpVC& self, const std::optional<std::string>& amount) {
        // An empty text is stored as no amount, so clearing the field and never typing leave the
        // same state.
        self.amount_ = amount && !amount->empty() ? amount : std::nullopt;
    }));
    const bool isNew = amountCell_.lock() != cell;
    amountCell_ = cell;
    // A row made after the rate arrived gets the rate with the channel.
    if (isNew && channelModel_) {
        if (rateChannelModel_) cell->updateChanneRate(rateChannelModel_, channelModel_);
        else cell->updateChannelModel(channelModel_);
    }
    return cell;
}

void PXMTopUpVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    if (indexPath.section == kChannelSection) p_showChannelSheet();
}

void PXMTopUpVC::p_showChannelSheet() {
    // An offer is bound to its channel, and without a list or a current channel there is nothing
    // to switch.
    if (isActivityDeposit_ || channels_.empty() || !channelModel_) return;
    auto sheet = PXMBaseAlertSTVW::create<PXMChannelSTVW>();
    sheet->setSelectIndexBlock(core::weakCallback(this, [](PXMTopUpVC& self, int64_t index) {
        // The index is checked against the list as it is at the time of the choice, since
        // setChannels may have replaced it while the sheet was open. Choosing the current channel
        // again also runs the full update and so clears the amount.
        if (index < 0 || static_cast<std::size_t>(index) >= self.channels_.size()) return;
        self.setChannelModel(self.channels_[static_cast<std::size_t>(index)]);
    }));
    // The current channel is found by its id. With ids 7, 9 and 12 and 9 current, the sheet gets
    // index 1; an id no longer in the list selects the first entry.
    const auto current = std::find_if(channels_.begin(), channels_.end(), [this](const PXMChannelDTO& each) {
        return each.channelId == channelModel_->channelId;
    });
    sheet->handleChannels(channels_, current == channels_.end() ? 0 : current - channels_.begin());
    sheet->showSheetViewStyleOnParentController(core::weakSelf(this).lock());
}

void PXMTopUpVC::p_showSafety() {
    auto alert = PXMBaseAlertSTVW::create<PXMTradingSafeAT>(false);
    alert->setServiceBlock([] { gotoDefaultCustomServiceControllerThenHiddenGroup(); });
    alert->showAlertViewStyleOnParentController(core::weakSelf(this).lock());
}

// Checks the channel, then the amount, and hands over to the method for the channel's open type.
// The methods called from the switch use channelModel_ without testing it, so they rely on these
// checks.
void PXMTopUpVC::p_onNextButtonAction() {
    // A running edit ends first, so Next sends the amount the tile has just judged.
    if (const auto cell = amountCell()) {
        const auto& field = cell->inputV()->inputView();
        if (field->isFirstResponder()) field->resignFirstResponder();
    }
    if (!channelModel_) {
        if (const auto cell = paxyWayCell()) shake(cell);
        return;
    }
    if (!amount_ || amount_->empty()) {
        // The amount is always in section 0, so this finds the ordinary and the fixed row alike.
        if (const auto cell = tableView()->cellForRowAtIndexPath({0, 0})) shake(cell);
        return;
    }
    switch (channelModel_->u_openType()) {
        case PXMTopUpHelper::kOpenH5: doH5Recharge(false); break;
        case PXMTopUpHelper::kOpenH5External: doH5Recharge(true); break;
        case PXMTopUpHelper::kOpenCreditCard: doCreditRecharge(); break;
        case PXMTopUpHelper::kOpenRemittance: doRemitRecharge(); break;
        case PXMTopUpHelper::kOpenCrypto: doUSDTRecharge(); break;
        // An open type not named above leaves the screen as it is.
        default: break;
    }
}

void PXMTopUpVC::doCreditRecharge() {
    // The rate may still be empty here, as Next does not wait for the rate request; the card
    // screen is given whatever has arrived.
    auto cards = std::make_shared<PXMCardListVC>(*channelModel_, rateChannelModel_, amount_);
    if (const auto navigation = navigationController()) navigation->pushViewController(cards, true);
}

void PXMTopUpVC::p_updateRecordButton() {
    // The record link depends on u_Type, whereas Next and the purchase row go by u_openType; the
    // two are separate values of the channel.
    const int64_t type = channelModel_ ? channelModel_->u_Type() : PXMTopUpHelper::kChannelUnknown;
    const bool shown = type == PXMTopUpHelper::kChannelRemittance || type == PXMTopUpHelper::kChannelCrypto;
    recordButton_->setHidden(!shown);
    if (shown) {
        const char* title = type == PXMTopUpHelper::kChannelRemittance ? "Deposit_Btn_Record" : "USDT_Btn_Record";
        recordButton_->setTitle(BundleEx::localized(title), ui::ControlState::normal);
    }
    ui::View& root = *view();
    ui::View& above = shown ? static_cast<ui::View&>(*recordButton_) : *nexButton_;
    // The table's constraints are replaced as a set, hence the repeated left, right and top, so no
    // old bottom edge remains beside the new one. With the record button shown, the table ends 78
    // + 12 + 17 + 12 = 119 above the root's bottom, otherwise at 90.
    gpt_recreateMasonries(*tableView(), [&root, &above](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(root);
        make.bottom().equalTo(ui::topAnchor(above)).offset(-kTopUpTableAboveButton);
    });
}

void PXMTopUpVC::p_onRecordListAction() {
    if (!channelModel_) return;
    // The channel type passed on decides which orders the list loads, so it must be u_Type and not
    // the open type.
    auto records = std::make_shared<PXMTopUpRecordListVC>(channelModel_->u_Type());
    if (const auto navigation = navigationController()) navigation->pushViewController(records, true);
}

// The order is created on the server before any screen opens, and the order screen then gets only
// its id.
void PXMTopUpVC::doRemitRecharge() {
    showHUDLoading(*view());
    PXMTopUpNetwork::addRemitWithChannelId(
        channelModel_->channelId, amount_, PXMResponseResult::modelClass<PXMRemitListDTO>(),
        core::weakCallback(this, [](PXMTopUpVC& self, const PXMResponseResult& result) {
            // The loading sign goes first, so that it is gone on the failure path too.
            dismissHUDLoading(*self.view());
            const auto order = result.record<PXMRemitListDTO>();
            if (!result.isSuccess() || !order) {
                showHUDMessage(*self.view(), result.responseMessage().value_or(""));
                return;
            }
            // The false marks an order just made; the record list passes true for the same screen.
            auto screen = std::make_shared<PXMRemitInfoVC>(order->idField, false);
            if (const auto navigation = self.navigationController()) navigation->pushViewController(screen, true);
        }));
}

void PXMTopUpVC::doUSDTRecharge() {
    // No order is requested here: channel, rate and amount travel on to the network list.
    auto networks = std::make_shared<PXMUSDTListVC>(*channelModel_, rateChannelModel_, amount_);
    if (const auto navigation = navigationController()) navigation->pushViewController(networks, true);
}

void PXMTopUpVC::p_getUSDTTutorial() {
    PXMUSDTNetwork::getTutorialWithCompletionBlock(
        core::weakCallback(this, [](PXMTopUpVC& self, const PXMResponseResult& result) {
            const auto* data = result.rawData();
            // A failure stays silent and keeps addresses from an earlier answer; the purchase row
            // is an extra and the deposit can go on without it.
            if (!result.isSuccess() || !data || !data->is_object()) return;
            // A key that is absent or not a string yields no value, so a successful answer without
            // an address clears the old one.
            const auto text = [data](const char* key) -> std::optional<std::string> {
                const auto found = data->find(key);
                if (found == data->end() || !found->is_string()) return std::nullopt;
                return found->get<std::string>();
            };
            self.binanceVideoUrl_ = text("videoUrl");
            self.binanceBuyUrl_ = text("url");
        }));
}

void PXMTopUpVC::doH5Recharge(bool external) {
    showHUDLoading(*view());
    // Copied now because amount_ can change while the request runs, and the logged amount should
    // be the one that was sent.
    const std::string amount = amount_.value_or("");
    PXMTopUpNetwork::getH5PayAddressWithChannelId(
        channelModel_->channelId, amount_, nullptr,
        core::weakCallback(this, [external, amount](PXMTopUpVC& self, const PXMResponseResult& result) {
            dismissHUDLoading(*self.view());
            const auto* data = result.rawData();
            if (!result.isSuccess() || !data || !data->is_object()) {
                showHUDMessage(*self.view(), result.responseMessage().value_or(""));
                return;
            }
            const auto found = data->find("openAddress");
            // A missing or non-string address becomes an empty text, so both cases end in the same
            // error message below.
            const std::string address = found != data->end() && found->is_string() ? found->get<std::string>() : "";
            if (address.empty()) {
                showHUDMessage(*self.view(), BundleEx::localized("Net_Error"));
                return;
            }
            // A payment page takes card data: it opens, in the app or in the browser, only over https
            // (plain http to this machine alone, where the local test broker serves its pages).
            if (!PXMWebAddress::isLoadable(address)) {
                showHUDMessage(*self.view(), BundleEx::localized("Deposit_Page_Not_Secure"));
                return;
            }
            if (external) CommonKit::openUrl(address);
            else self.openPaymentPage(address);
            // Logged only after a page has been opened; the failure paths above all return before
            // it.
            PXMAnalytics::logEvent("deposit", nlohmann::ordered_json{{"channel", external ? "H5_EXTERNAL" : "H5"},
                                                                     {"amount", amount}});
        }));
}

void PXMTopUpVC::openPaymentPage(const std::string& address) {
    // Forgets the number of an earlier payment, or closing this page without a report would ask
    // about the old order.
    h5OrderNo_.reset();
    const std::string origin = originOfAddress(address).value_or("");
    auto page = PXMWebViewVC::create(address, std::nullopt);
    page->setShowClose(true);
    page->setDidReceiveScriptMessageBlock(
        core::weakCallback(this, [origin](PXMTopUpVC& self, const host::ScriptMessage& message) {
            // A message that does not qualify leaves the stored number alone, and a later valid
            // one replaces it, so the last valid number counts. The origin is fixed from the
            // address first opened and does not follow the page to another site.
            if (auto orderNo = orderNoOfMessage(message, origin)) self.h5OrderNo_ = std::move(orderNo);
        }));
    page->setOnPageCloseBlock(core::weakCallback(this, [](PXMTopUpVC& self) { self.onPageClosed(); }));
    page->setHidesBottomBarWhenPushed(true);
    if (const auto navigation = navigationController()) navigation->pushViewController(page, true);
}

// Asks about the result only if the page reported an order; closing it without one returns quietly
// to the amount.
void PXMTopUpVC::onPageClosed() {
    if (!h5OrderNo_ || !isViewLoaded()) return;
    // The dialog's callback keeps its own copy, because opening another payment page resets
    // h5OrderNo_.
    const std::string orderNo = *h5OrderNo_;
    PXMTopUpH5ResultConfirmVW::showAlertViewOnParentView(
        *view(), core::weakCallback(this, [orderNo](PXMTopUpVC& self) {
            auto progress = std::make_shared<PXMTopUpAuditResultVC>(orderNo, false);
            if (const auto navigation = self.navigationController()) navigation->pushViewController(progress, true);
        }));
}

// True lets the navigation go back at once. For an offer the answer is false and the question is
// shown instead, so leaving then depends on giveupBlock, which pops the screen itself.
bool PXMTopUpVC::navigationShouldPopOnBackButton() {
    if (!isActivityDeposit_) return true;
    auto alert = PXMBaseAlertSTVW::create<PXMFirstTopUpQuitAT>();
    // Holds the screen weakly, so the alert does not keep it alive, and does nothing if the screen
    // is gone by then.
    alert->giveupBlock = [weakSelf = core::weakSelf(this)] {
        const auto screen = weakSelf.lock();
        if (!screen) return;
        if (const auto navigation = screen->navigationController()) navigation->popViewController(true);
    };
    alert->showAlertViewStyleOnParentController(core::weakSelf(this).lock());
    return false;
}
