/*
 * Takes an amount for one withdrawal channel, works out the fee and what the user receives, and
 * leads on to the account screen that fits. Each appearance starts p_loadData, whose three answers
 * are stored first and then applied together by p_loaded. The amount cell reports edits, and
 * p_checkEnableStatus derives amount_, receivedAmount_ and the state of the Next button from the
 * cell's text. Next repeats that check, asks for consent if a bonus would be lost, then requests
 * the account and chooses between summary and form by the code of the answer.
 */
#include "Business/Other/Withdraw/VC/PXMCashOutVC.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/Text/PXMCommonTextSTVW.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCL.h"
#include "Business/Other/Quel/VW/Quel/PXMChannelSTVW.h"
#include "Business/Other/Quel/VW/Quel/PXMTopUpPaxyWayTVCL.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutFeeInfoDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutInfoDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutPageInfoDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutZotaInfoDTO.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthInfoVC.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthInputVC.h"
#include "Business/Other/Withdraw/VC/ZotaPay/PXMCashOutZotaBankCardVC.h"
#include "Business/Other/Withdraw/VC/ZotaPay/PXMCashOutZotaInfoVC.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutAmountTVCL.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutRewardDeductAT.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMSafeServiceVW.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMTradingSafeAT.h"
#include "Business/User/DTO/PXMUserTagDTO.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIViewController+PXMPageJump.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDispatchGroup.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/event/FirstResponder.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"

#include <algorithm>

namespace {

constexpr double kDrawButtonSide = 25;
constexpr double kDrawButtonBottom = 34;
constexpr double kDrawButtonHeight = 44;
constexpr double kDrawRulesHeight = 20;
constexpr double kDrawRulesAboveButton = 10;
constexpr double kDrawTableAboveRules = 10;
constexpr double kDrawTableTopInset = 5;
constexpr double kDrawLineHeight = 0.5;
constexpr double kDrawSafeAboveLine = 8;
constexpr double kDrawEstimatedRowHeight = 200;
constexpr unsigned kDrawPrimaryAction = 1;
constexpr uint32_t kDrawRulesRgb = 0x0253B1;
constexpr const char* kDrawHistoryPath = "/account/history";
constexpr const char* kDrawHistoryQuery = "?type=withdraw";
constexpr const char* kDrawDepositPath = "/account/recharge";

// A missing value is read as "0" and so gives false, like a zero or negative one.
bool drawAboveZero(const std::optional<std::string>& value) {
    return PXMMarketUtil::compare(value.value_or("0"), std::string("0")) > 0;
}

}  // namespace

PXMCashOutVC::PXMCashOutVC() { setHidesBottomBarWhenPushed(true); }

// Needs no instance, so the channel list can put the same item in its own bar. The query is
// appended after urlWithScheme has joined scheme, host and path.
std::shared_ptr<ui::BarButtonItem> PXMCashOutVC::withdrawalHistoryItem() {
    return std::make_shared<ui::BarButtonItem>(
        ui::Image::named("icon_topup_history"), ui::BarButtonItemStyle::plain, [](auto&&...) {
            PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kDrawHistoryPath) +
                                     kDrawHistoryQuery);
        });
}

void PXMCashOutVC::setChannelModel(Channel channelModel) {
    // Compares pointers, not contents: setting the same object again keeps its fee rule, while an
    // equal copy counts as another channel and drops it.
    if (channelModel == channelModel_) return;
    channelModel_ = std::move(channelModel);
    // Another channel's fee never applies to this one, not while this one's
    // rule loads, nor when its load fails.
    feeInfoModel_.reset();
    // The channel can be set before the view exists, as the channel list does on its first
    // confirm; the cells then read it when they are first built.
    if (isViewLoaded()) tableView()->reloadData();
}

void PXMCashOutVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("Capital_Withdrawal"));
    navigationItem()->setRightBarButtonItem(withdrawalHistoryItem());
    // Buttons first: the table's bottom edge is anchored to the rules button, which has to exist
    // by then.
    buildButtons();
    buildTable();
}

void PXMCashOutVC::buildButtons() {
    ui::View& root = *view();
    nexButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Btn_Next"));
    // Starts disabled. p_checkEnableStatus is the one place that can enable it, once a channel, a
    // valid amount and a known fee are there.
    nexButton_->setEnabled(false);
    nexButton_->addTarget(core::weakCallback(this, [](PXMCashOutVC& self, auto&&...) { self.p_onNextButtonAction(); }),
                          ui::ControlEvents::touchUpInside);
    pxm_addChildView(root, nexButton_);
    pxm_createMasonries(*nexButton_, [&root](ui::ConstraintMaker& make) {
        make.left().equalTo(root).offset(kDrawButtonSide);
        make.right().equalTo(root).offset(-kDrawButtonSide);
        make.bottom().equalTo(root).offset(-kDrawButtonBottom);
        make.height().equalTo(kDrawButtonHeight);
    });
    rulesButton_ = createACustomStyleButtonWith(
        BundleEx::localized("Genius_Rules_Title") + ">>", ui::Color::fromRgbValue(kDrawRulesRgb),
        ui::Font::system(13, ui::FontWeight::medium),
        core::weakCallback(this, [](PXMCashOutVC& self, ui::Button&) { self.p_showRules(); }));
    pxm_addChildView(root, rulesButton_);
    // The screen is stacked from the bottom up. Next reaches from 34 to 78 above the edge, this
    // button from 88 to 108, and the table ends at 118.
    pxm_createMasonries(*rulesButton_, [this, &root](ui::ConstraintMaker& make) {
        make.centerX().equalTo(root);
        make.height().equalTo(kDrawRulesHeight);
        make.bottom().equalTo(ui::topAnchor(*nexButton_)).offset(-kDrawRulesAboveButton);
    });
}

void PXMCashOutVC::buildTable() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& root = *view();
    ui::TableView& table = *tableView();
    gpt_recreateMasonries(table, [this, &root](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(root);
        make.bottom().equalTo(ui::topAnchor(*rulesButton_)).offset(-kDrawTableAboveRules);
    });
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    table.setEstimatedRowHeight(kDrawEstimatedRowHeight);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setContentInset({kDrawTableTopInset, 0, 0, 0});
    table.setBackgroundColor(theme.backgroundColor);
    registeReuseCellsWithClasses<PXMCashOutAmountTVCL, PXMTopUpPaxyWayTVCL>(table);

    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(theme.separatorColor);
    pxm_addChildView(root, line);
    pxm_createMasonries(*line, [&root, &table](ui::ConstraintMaker& make) {
        make.left().right().equalTo(root);
        make.top().equalTo(ui::bottomAnchor(table));
        make.height().equalTo(kDrawLineHeight);
    });
    safeView_ = PXMSafeServiceVW::create();
    safeView_->setBlock(core::weakCallback(this, [](PXMCashOutVC& self) { self.p_showSafety(); }));
    pxm_addChildView(root, safeView_);
    // The view hangs on the line but lies above it, its lower edge 8 over that of the line. It
    // therefore covers part of the table's lower end, and being added later it is drawn on top.
    pxm_createMasonries(*safeView_, [&root, &line](ui::ConstraintMaker& make) {
        make.centerX().equalTo(root);
        make.bottom().equalTo(ui::bottomAnchor(*line)).offset(-kDrawSafeAboveLine);
    });
}

// Loads on each appearance and not once in viewDidLoad, so that coming back from an account or
// deposit screen brings fresh limits, fee and deposit state.
void PXMCashOutVC::viewWillAppear(bool animated) {
    PXMBaseTBVC::viewWillAppear(animated);
    p_loadData();
}

// Sends three requests side by side and waits for all of them through the group. Each enter comes
// before its request, since a callback that answers at once would otherwise leave a group it never
// entered, and notify comes after the last enter so that it cannot fire early. Without a channel
// nothing is loaded, and no loading sign appears.
void PXMCashOutVC::p_loadData() {
    if (!channelModel_) return;
    isLoading_ = true;
    showHUDLoading(*view());
    auto group = std::make_shared<PXMDispatchGroup>();
    group->enter();
    PXMCashOutNetwork::withdrawalPageInfoWithModelClass(
        PXMResponseResult::modelClass<PXMCashOutPageInfoDTO>(), channelModel_->id,
        [weakSelf = core::weakSelf(this), group](const PXMResponseResult& result) {
            const auto self = weakSelf.lock();
            const auto record = result.record<PXMCashOutPageInfoDTO>();
            // A failed answer, or one without a record, leaves the page info of an earlier load in
            // place.
            if (self && result.isSuccess() && record) self->pageInfoModel_ = record;
            // Left outside the condition, for failures and for a screen that is gone too. One
            // missing leave would keep notify from firing, and the loading sign would stay.
            group->leave();
        });
    group->enter();
    PXMCashOutNetwork::getFeeInfoWithModelClass(
        PXMResponseResult::modelClass<PXMCashOutFeeInfoDTO>(), channelModel_->type, channelModel_->id,
        [weakSelf = core::weakSelf(this), group](const PXMResponseResult& result) {
            const auto self = weakSelf.lock();
            // Unlike the page info, a successful answer without a record clears the rule, and the
            // fee then reads as unknown. A failed answer leaves the field untouched.
            if (self && result.isSuccess()) self->feeInfoModel_ = result.record<PXMCashOutFeeInfoDTO>();
            group->leave();
        });
    group->enter();
    PXMUserNetwork::getUserTagWithModelClass(
        PXMResponseResult::modelClass<PXMUserTagDTO>(),
        [weakSelf = core::weakSelf(this), group](const PXMResponseResult& result) {
            const auto self = weakSelf.lock();
            if (self && result.isSuccess()) {
                const auto tag = result.record<PXMUserTagDTO>();
                // A successful answer without a record counts as no deposit yet; a failed one
                // leaves the flag as it was.
                self->depositedFlag_ = tag && tag->finishFirstDeposit;
            }
            group->leave();
        });
    // The screen stays until the three answers are in.
    const auto self = std::static_pointer_cast<PXMCashOutVC>(shared_from_this());
    group->notify([self] { self->p_loaded(); });
}

void PXMCashOutVC::p_loaded() {
    isLoading_ = false;
    dismissHUDLoading(*view());
    const auto cell = amoutCell();
    if (pageInfoModel_ && cell) {
        // The limits go into the cell before p_checkEnableStatus runs, because that method asks
        // the cell whether its amount is valid.
        cell->updateMin(pageInfoModel_->bottomLimit, pageInfoModel_->topLimit);
        cell->handleDepositDesc(pageInfoModel_->withdrawAmountDesc, pageInfoModel_->riskAmount);
    }
    // New limits or a new fee rule apply to the amount on show at once.
    p_checkEnableStatus();
    // isAlerted_ holds back only this automatic notice, so that it appears once per screen object
    // and not after each load. The cell's reason action calls p_showCashBonusNotice directly and
    // can bring it up again.
    if (!isAlerted_) p_showCashBonusNotice();
}

void PXMCashOutVC::p_showCashBonusNotice() {
    // Leaves before isAlerted_ is set, so a later load that does bring a text can still show the
    // notice by itself.
    if (!pageInfoModel_ || pageInfoModel_->cashBonusUseRuleTips.value_or("").empty()) return;
    PXMCashOutRewardDeductAT::Actions actions;
    // After a first deposit the notice has a single button that closes it. Before one, the user
    // can put the deposit off or go to the deposit page, which is opened from this screen.
    if (depositedFlag_) {
        actions.push_back(PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_IKnow"), kDrawPrimaryAction));
    } else {
        actions.push_back(PXMAlertAction::actionWithTitle(BundleEx::localized("First_Deposit_Later"), kDrawPrimaryAction));
        actions.push_back(PXMAlertAction::actionWithTitle(
            BundleEx::localized("Capital_Deposit"), kDrawPrimaryAction,
            core::weakCallback(this, [](PXMCashOutVC& self) {
                PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kDrawDepositPath),
                                         std::static_pointer_cast<ui::ViewController>(self.shared_from_this()));
            })));
    }
    const auto notice = PXMCashOutRewardDeductAT::viewWithTitle(
        pageInfoModel_->cashBonusUseRuleTips, pageInfoModel_->riskAmountDescContent,
        BundleEx::localized("Bonus_Cash_Bonus") + " " + BundleEx::localized("Genius_Rules"), std::move(actions));
    notice->showAlertViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
    isAlerted_ = true;
}

void PXMCashOutVC::p_showRules() {
    // Uses the page info loaded last; if none has arrived yet, the sheet opens with its title and
    // no text.
    const auto sheet = PXMCommonTextSTVW::viewWithTitle(BundleEx::localized("Genius_Rules_Title"),
                                                        pageInfoModel_ ? pageInfoModel_->extraPrompt : std::nullopt);
    sheet->showSheetViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

void PXMCashOutVC::p_showSafety() {
    auto alert = PXMBaseAlertSTVW::create<PXMTradingSafeAT>(true);
    alert->setServiceBlock([] { gotoDefaultCustomServiceController(); });
    alert->showAlertViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

int PXMCashOutVC::numberOfSectionsInTableView(ui::TableView&) { return 2; }

int PXMCashOutVC::numberOfRowsInSection(ui::TableView&, int) { return 1; }

std::shared_ptr<ui::TableViewCell> PXMCashOutVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                       const ui::IndexPath& indexPath) {
    if (indexPath.section == kChannelSection) {
        auto cell = std::dynamic_pointer_cast<PXMTopUpPaxyWayTVCL>(
            tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMTopUpPaxyWayTVCL>()));
        if (channelModel_) cell->setDrawChannelModel(*channelModel_);
        // Set both ways on each pass, because a reused cell keeps the visibility it was last
        // given, and canExchange_ can change between two passes.
        cell->exchangeImageV()->setHidden(!canExchange_);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<PXMCashOutAmountTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMCashOutAmountTVCL>()));
    // Set here as well as in p_showFee, since a cell that is built after the load has missed that
    // update.
    cell->setFeeCaption(feeCaption());
    cell->setCustomAmountBlock(core::weakCallback(
        this, [](PXMCashOutVC& self, const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record) {
            self.p_amountReported(record);
        }));
    cell->setReloadBlock(core::weakCallback(this, [](PXMCashOutVC& self) {
        // An empty pair of update calls makes the table work out its row heights again without
        // reloading the cells, so an edit in progress is not cut off. The duration of 0 lets the
        // new height apply without animation.
        ui::View::animate(0, [&self] {
            self.tableView()->beginUpdates();
            self.tableView()->endUpdates();
        });
    }));
    cell->setCheckReasonBlock(core::weakCallback(this, [](PXMCashOutVC& self) { self.p_showCashBonusNotice(); }));
    // Remembered so that loads and edits can update the cell on show directly, without a reload
    // that would rebuild it.
    amoutCell_ = cell;
    return cell;
}

void PXMCashOutVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    if (indexPath.section == kChannelSection) p_showChannelSheet();
}

void PXMCashOutVC::p_showChannelSheet() {
    if (!canExchange_ || channels_.empty()) return;
    std::vector<PXMCashOutChannelDTO> rows;
    // A null channel becomes an empty row instead of being left out, so that a row number in the
    // sheet is also the index in channels_.
    for (const auto& channel : channels_) rows.push_back(channel ? *channel : PXMCashOutChannelDTO{});
    const auto current = std::find(channels_.begin(), channels_.end(), channelModel_);
    auto sheet = PXMBaseAlertSTVW::create<PXMChannelSTVW>();
    // The current channel is found by pointer: with channels A, B, C and B in use, the difference
    // is 1. A channel that is not in the list marks row 0.
    sheet->handleChannels(std::move(rows), current == channels_.end() ? 0 : current - channels_.begin());
    sheet->setSelectIndexBlock(core::weakCallback(this, [](PXMCashOutVC& self, int64_t index) {
        // The index comes from a sheet that may have been open for a while, so it is tested
        // against the list as it is now.
        if (index < 0 || static_cast<std::size_t>(index) >= self.channels_.size()) return;
        self.setChannelModel(self.channels_[static_cast<std::size_t>(index)]);
        // Follows the change of channel, because the requests take id and type from channelModel_.
        // It also runs when the current row is picked again, and then refreshes its data.
        self.p_loadData();
        self.tableView()->reloadData();
    }));
    sheet->showSheetViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

// A report without a record means that an edit has begun, one with a record that it has ended. The
// record's content is not used: p_checkEnableStatus reads the text from the cell itself.
void PXMCashOutVC::p_amountReported(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record) {
    if (!record) {
        // A new edit has started: nothing may go on until it is done.
        amount_.reset();
        // With amount_ cleared first, p_showFee falls back to its unknown value, so the old fee
        // does not stand beside a half-typed amount.
        p_showFee();
        nexButton_->setEnabled(false);
        return;
    }
    p_checkEnableStatus();
}

bool PXMCashOutVC::continueAllowed(bool hasChannel, bool validAmount, const std::string& received) {
    // An unknown fee ("--") leaves what the user would receive unknown too:
    // nothing goes on until the fee rule is known.
    if (!hasChannel || !validAmount || received == PXMCashOutFeeInfoDTO::kNoFee) return false;
    // What counts is the sum after the fee, not the amount: 5 with a fee of 5 leaves 0 and is
    // refused, and so is an amount smaller than its fee.
    return drawAboveZero(received);
}

// The order is fixed: amount_ is taken from the cell, p_showFee turns it into receivedAmount_, and
// continueAllowed judges that result. Without a cell the amount counts as invalid. A true answer
// guarantees that amount_ holds a value, which p_onNextButtonAction relies on.
bool PXMCashOutVC::p_checkEnableStatus() {
    const auto cell = amoutCell();
    const bool valid = cell && cell->checkIsValidInputValue();
    amount_ = valid ? std::optional<std::string>(cell->input()->text()) : std::nullopt;
    p_showFee();
    const bool enabled = continueAllowed(channelModel_ != nullptr, valid, receivedAmount_);
    nexButton_->setEnabled(enabled);
    return enabled;
}

// The fee is known only when there is both an amount and a rule; otherwise fee and received sum
// are both kNoFee. An amount of 100 with a fee of 3 gives 97, and a subtraction without a result
// gives kNoFee for the sum alone. receivedAmount_ is written before the cell is looked up, so it
// is up to date even when there is no cell to show it.
void PXMCashOutVC::p_showFee() {
    const std::string noFee = PXMCashOutFeeInfoDTO::kNoFee;
    const std::string fee = amount_ && feeInfoModel_ ? feeInfoModel_->calculateFee(amount_) : noFee;
    receivedAmount_ =
        fee == noFee ? noFee
                     : calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, amount_, fee).value_or(noFee);
    const auto cell = amoutCell();
    if (!cell) return;
    cell->updateFee(fee, receivedAmount_);
    cell->setFeeCaption(feeCaption());
}

std::string PXMCashOutVC::feeCaption() const {
    return feeInfoModel_ ? feeInfoModel_->feeCaption(amount_) : BundleEx::localized("Remit_Fee");
}

// nullopt means that no warning is needed, an empty string that one is needed but has no text. The
// caller tests the optional and not the string, so a missing description still asks for consent.
// Both values must be above zero: a risk amount of 50 with a loss factor of 0 gives no warning.
std::optional<std::string> PXMCashOutVC::bonusWarningMessage(const PXMCashOutPageInfoDTO* pageInfo,
                                                             const std::string& amount) {
    if (!pageInfo || !drawAboveZero(pageInfo->riskAmount) || !drawAboveZero(pageInfo->bonusLossFactor)) {
        return std::nullopt;
    }
    return pageInfo->handledBonusLossDesc(amount).value_or("");
}

void PXMCashOutVC::p_onNextButtonAction() {
    // The keypad may still be open: its edit ends first, so that what is
    // checked and handed on is the text the tile shows.
    ui::FirstResponder::endEditing(*view(), true);
    if (!p_checkEnableStatus()) return;
    // Copied, because a new edit or a finished load can change amount_ while the warning is open.
    // The sum the user agreed to is the one carried on.
    const std::string amount = *amount_;
    if (const auto message = bonusWarningMessage(pageInfoModel_.get(), amount)) {
        showBonusWarning(*message, *pageInfoModel_, std::static_pointer_cast<ui::ViewController>(shared_from_this()),
                         core::weakCallback(this, [amount](PXMCashOutVC& self) { self.p_withdrawalAction(amount); }));
        return;
    }
    p_withdrawalAction(amount);
}

// Cancel has no action, so the withdrawal goes no further; onContinue runs from the second button
// alone.
void PXMCashOutVC::showBonusWarning(const std::string& message, const PXMCashOutPageInfoDTO& pageInfo,
                                    const std::shared_ptr<ui::ViewController>& parent,
                                    std::function<void()> onContinue) {
    PXMCashOutRewardDeductAT::Actions actions{
        PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), kDrawPrimaryAction),
        PXMAlertAction::actionWithTitle(BundleEx::localized("Withdrawal_Continue"), kDrawPrimaryAction,
                                        std::move(onContinue))};
    const auto warning = PXMCashOutRewardDeductAT::viewWithTitle(
        message, pageInfo.bonusLossReason, BundleEx::localized("Withdrawal_Reward_Deducation_Reason"),
        std::move(actions));
    warning->showAlertViewStyleOnParentController(parent);
}

void PXMCashOutVC::p_withdrawalAction(const std::string& amount) {
    if (!channelModel_) return;
    // One channel type pays out to the user's own account; each other value goes through the check
    // in p_checkZotaAccount.
    if (channelModel_->u_type() == PXMCashOutChannelDTO::kTypeEpay) {
        p_checkOwnAccount(amount);
        return;
    }
    p_checkZotaAccount(amount);
}

// Combines the response code with whether a record came along. summary and editForm are given only
// when there is a record to show or change, so a success or a request for correction without one
// opens an empty form. A code not listed here ends in a message.
PXMCashOutVC::AccountRoute PXMCashOutVC::ownAccountRoute(const PXMResponseResult& answer) {
    const bool hasAccount = answer.record<PXMCashOutInfoDTO>() != nullptr;
    switch (answer.responseCode()) {
        case PXMResponseResult::kCodeSuccess: return hasAccount ? AccountRoute::summary : AccountRoute::newForm;
        case kCodeNoAccount: return AccountRoute::newForm;
        case kCodeAccountToCorrect: return hasAccount ? AccountRoute::editForm : AccountRoute::newForm;
        default: return AccountRoute::message;
    }
}

// Differs from ownAccountRoute in two cases. The code for no account still opens the form for
// editing if the answer carries a record, and an unlisted code gives none, on which
// p_openZotaAccount stays on this screen.
PXMCashOutVC::AccountRoute PXMCashOutVC::zotaAccountRoute(const PXMResponseResult& answer) {
    const bool hasAccount = answer.record<PXMCashOutZotaInfoDTO>() != nullptr;
    switch (answer.responseCode()) {
        case PXMResponseResult::kCodeSuccess: return hasAccount ? AccountRoute::summary : AccountRoute::newForm;
        case kCodeNoAccount:
        case kCodeAccountToCorrect: return hasAccount ? AccountRoute::editForm : AccountRoute::newForm;
        default: return AccountRoute::none;
    }
}

void PXMCashOutVC::p_checkOwnAccount(const std::string& amount) {
    showHUDLoading(*view());
    // The callback captures the amount by value: the parameter is a reference, and what it refers
    // to may be gone when the answer arrives.
    PXMCashOutNetwork::getDrawAccountInfoWithModelClass(
        PXMResponseResult::modelClass<PXMCashOutInfoDTO>(),
        core::weakCallback(this, [amount](PXMCashOutVC& self, const PXMResponseResult& answer) {
            dismissHUDLoading(*self.view());
            self.p_openOwnAccount(answer, amount);
        }));
}

void PXMCashOutVC::p_checkZotaAccount(const std::string& amount) {
    PXMCashOutNetwork::checkZotaWithModelClass(
        PXMResponseResult::modelClass<PXMCashOutZotaInfoDTO>(),
        core::weakCallback(this, [amount](PXMCashOutVC& self, const PXMResponseResult& answer) {
            dismissHUDLoading(*self.view());
            self.p_openZotaAccount(answer, amount);
        }));
}

void PXMCashOutVC::p_openOwnAccount(const PXMResponseResult& answer, const std::string& amount) {
    const AccountRoute route = ownAccountRoute(answer);
    // Handled before the navigation controller is looked up, since the message needs only this
    // screen's view.
    if (route == AccountRoute::message) {
        showHUDMessage(*view(), answer.responseMessage().value_or(""));
        return;
    }
    const auto navigation = navigationController();
    if (!navigation) return;
    // The screens edit the record in place: each gets a copy of the answer's own.
    const auto answered = answer.record<PXMCashOutInfoDTO>();
    const auto account = answered ? std::make_shared<PXMCashOutInfoDTO>(*answered) : nullptr;
    std::shared_ptr<ui::ViewController> next;
    if (route == AccountRoute::summary) {
        next = std::make_shared<PXMCashOutAuthInfoVC>(account, amount, channelModel_);
    } else {
        auto form = std::make_shared<PXMCashOutAuthInputVC>();
        form->setAmount(amount);
        form->setChannelModel(channelModel_);
        // Only this route hands the record to the form. The code for no account can come with a
        // record too, but leads to newForm, and the form then starts without it.
        if (route == AccountRoute::editForm) {
            form->setDrawInfoModel(account);
            form->setIsUpdate(true);
        }
        next = form;
    }
    next->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(next, true);
}

void PXMCashOutVC::p_openZotaAccount(const PXMResponseResult& answer, const std::string& amount) {
    const auto navigation = navigationController();
    const AccountRoute route = zotaAccountRoute(answer);
    if (!navigation || route == AccountRoute::none) return;
    const auto account = answer.record<PXMCashOutZotaInfoDTO>();
    if (route == AccountRoute::summary) {
        auto summary = std::make_shared<PXMCashOutZotaInfoVC>();
        summary->setInfoModel(account);
        summary->setAmount(amount);
        summary->setChannelModel(channelModel_);
        navigation->pushViewController(summary, true);
        return;
    }
    auto form = std::make_shared<PXMCashOutZotaBankCardVC>();
    // newForm arises only from an answer without a record, so the form then gets no model to start
    // from.
    form->setInfoModel(route == AccountRoute::editForm ? account : nullptr);
    form->setAmount(amount);
    form->setChannelModel(channelModel_);
    navigation->pushViewController(form, true);
}
