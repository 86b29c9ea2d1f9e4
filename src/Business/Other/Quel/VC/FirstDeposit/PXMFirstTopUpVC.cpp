#include "Business/Other/Quel/VC/FirstDeposit/PXMFirstTopUpVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowProtocolVW.h"
#include "Business/Other/Quel/Network/PXMFirstTopUpNetwork.h"
#include "Business/Other/Quel/VC/PXMTopUpVC.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpBottomVW.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpHeaderVW.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopupCustomAmountView.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMPaymentMethodCL.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpCL.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCLNew.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Kelvaro.h"
#include "Extension/NSString+TextSize.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Extension.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/FirstResponder.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kFirstTopUpCheckSide = 17;
constexpr double kFirstTopUpStripInset = 15;
constexpr double kFirstTopUpStripVertical = 10;
constexpr double kFirstTopUpStripGap = 8;
constexpr double kFirstTopUpStripFont = 13;
constexpr double kFirstTopUpStripBorderAlpha = 0.1;
constexpr uint32_t kFirstTopUpStripRgb = 0xFBF6F6;
constexpr uint32_t kFirstTopUpFirstHeaderRgb = 0x191B1F;
constexpr double kFirstTopUpFirstHeaderHeight = 60;
constexpr double kFirstTopUpHeaderHeight = 48;
constexpr double kFirstTopUpHeaderRadius = 13;
constexpr double kFirstTopUpHeaderFont = 16;
constexpr double kFirstTopUpTipFont = 11;
constexpr double kFirstTopUpTipInset = 10;
constexpr const char* kFirstTopUpPercent = "0.01";

// An amount's value for the sums and checks here: 0 for an absent or broken text.
Decimal firstTopUpValue(const std::optional<std::string>& text) { return decimalOrZero(text.value_or("")); }

int firstTopUpCompare(const Decimal& one, const Decimal& two) {
    const Decimal difference = one.subtract(two);
    if (difference.isZero()) return 0;
    return difference.isNegative() ? -1 : 1;
}

// A method's percentage of the amount; nothing for no percentage.
Decimal firstTopUpShare(const Decimal& amount, const std::optional<std::string>& percent) {
    if (!percent || percent->empty()) return Decimal();
    return amount.multiply(Decimal::fromString(kFirstTopUpPercent).multiply(firstTopUpValue(percent)));
}

}  // namespace

PXMFirstTopUpVC::PXMFirstTopUpVC() : PXMBaseTBVC(ui::TableViewStyle::grouped) { setHidesBottomBarWhenPushed(true); }

bool PXMFirstTopUpVC::fits(const std::optional<std::string>& amount, const PXMChannelDTO& method) {
    // A method that names no limits takes no amount.
    if (!method.limitMinMoney || !method.limitMaxMoney || !isPlainDecimalText(*method.limitMinMoney) ||
        !isPlainDecimalText(*method.limitMaxMoney)) {
        return false;
    }
    const Decimal value = firstTopUpValue(amount);
    return firstTopUpCompare(firstTopUpValue(method.limitMinMoney), value) <= 0 &&
           firstTopUpCompare(value, firstTopUpValue(method.limitMaxMoney)) <= 0;
}

bool PXMFirstTopUpVC::allowsOwnAmounts(const PXMChannelDTO& method) {
    return !method.amountList || !method.amountList->customAmountDisable;
}

PXMFirstTopUpNoviceRechargeDTO PXMFirstTopUpVC::bonusAndCash(const std::optional<PXMActivityTopUpInfoDTO>& offer,
                                                             const PXMChannelDTO* payMethod,
                                                             const PXMFirstTopUpNoviceRechargeDTO& record) {
    const Decimal money = firstTopUpValue(record.money);
    Decimal cashback = offer ? money.multiply(firstTopUpValue(offer->cashbackFactor)) : Decimal();
    // The tier with the largest amount not above the money, in whatever order they came.
    Decimal cash;
    std::optional<Decimal> reached;
    if (offer) {
        for (const auto& tier : offer->u_depositBonus) {
            const Decimal amount = firstTopUpValue(tier.money);
            if (firstTopUpCompare(amount, money) > 0) continue;
            if (reached && firstTopUpCompare(amount, *reached) <= 0) continue;
            reached = amount;
            cash = firstTopUpValue(tier.cashReward);
        }
    }
    // A limited-time offer pays no more than it has left, and never less than nothing.
    if (offer && !offer->firstDeposit) {
        const Decimal remaining = firstTopUpValue(offer->remainingCashBonus());
        if (firstTopUpCompare(cash, remaining) > 0) cash = remaining;
    }
    // The pay method's own part comes after the cap.
    if (payMethod) {
        cashback = cashback.add(firstTopUpShare(money, payMethod->rewardCashback));
        cash = cash.add(firstTopUpShare(money, payMethod->rewardCashbonus));
    }
    PXMFirstTopUpNoviceRechargeDTO copy = record;
    copy.cashReward = cash.toPlainString();
    copy.bonus = cashback.toPlainString();
    return copy;
}

const PXMChannelDTO* PXMFirstTopUpVC::selectPayMethodModel() const {
    if (!infoModel_ || !selectPayMethodIndex_ || *selectPayMethodIndex_ >= infoModel_->u_payMethod.size()) {
        return nullptr;
    }
    return &infoModel_->u_payMethod[*selectPayMethodIndex_];
}

bool PXMFirstTopUpVC::showsQuickAmounts() const {
    const PXMChannelDTO* method = selectPayMethodModel();
    return method && method->p_showQuickAmount();
}

void PXMFirstTopUpVC::setInfoModel(const std::optional<PXMActivityTopUpInfoDTO>& infoModel) {
    infoModel_ = infoModel;
    if (!infoModel_) return;
    if (!infoModel_->u_payMethod.empty()) {
        markPayMethod(0);
        setSelectPayMethodModel(0);
    }
    // A first method that takes only its listed amounts has chosen one of them already.
    const PXMChannelDTO* method = selectPayMethodModel();
    if (method && !allowsOwnAmounts(*method)) return;
    const auto& tiers = infoModel_->u_depositBonus;
    setSelectModel(tiers.empty() ? std::nullopt : std::optional(tiers.front()));
}

bool PXMFirstTopUpVC::takesTiers() const {
    const PXMChannelDTO* method = selectPayMethodModel();
    return !method || allowsOwnAmounts(*method);
}

void PXMFirstTopUpVC::setSelectModel(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& selectModel) {
    selectModel_ = selectModel;
    if (selectModel_) p_requestBonusAndCash(*selectModel_, false);
}

void PXMFirstTopUpVC::markPayMethod(std::size_t index) {
    if (!infoModel_) return;
    auto& methods = infoModel_->u_payMethod;
    for (std::size_t each = 0; each < methods.size(); ++each) methods[each].isSelected = each == index;
}

void PXMFirstTopUpVC::clearAmountChoices() {
    if (customAmountView_) customAmountView_->unselectAll();
    if (const auto cell = depositCell()) cell->unselectAll();
}

void PXMFirstTopUpVC::setSelectPayMethodModel(std::optional<std::size_t> index) {
    selectPayMethodIndex_ = index;
    const PXMChannelDTO* current = selectPayMethodModel();
    if (!current) return;
    const PXMChannelDTO method = *current;
    if (customAmountView_) customAmountView_->setModel(method);
    if (errorAmount_ && fits(errorAmount_, method)) {
        // The amount refused before fits now: the box reports it once it has checked it again.
        if (const auto cell = depositCell()) cell->setModel(method);
        if (customAmountView_) customAmountView_->inputCell()->judge();
        if (tableView()) tableView()->reloadData();
        return;
    }
    if (!allowsOwnAmounts(method)) {
        // Whatever was chosen, such a method takes one of its own amounts: the first, as its row shows.
        clearAmountChoices();
        if (headerView_) headerView_->unselectAll();
        takeFirstQuickAmount(method);
    } else if (!selectModel_ || !fits(selectModel_->money, method)) {
        clearAmountChoices();
        if (headerView_) headerView_->unselectAll();
        std::string amount = "0";
        for (const auto& tier : infoModel_->u_depositBonus) {
            if (!fits(tier.money, method)) continue;
            amount = tier.money.value_or("0");
            break;
        }
        if (headerView_) headerView_->selectAmount(amount);
    }
    if (tableView()) tableView()->reloadData();
    if (selectModel_) p_requestBonusAndCash(*selectModel_, false);
}

void PXMFirstTopUpVC::takeFirstQuickAmount(const PXMChannelDTO& method) {
    const auto dollars = method.amountList ? method.amountList->amountInUSDAt(0) : std::nullopt;
    if (!dollars || !method.p_showQuickAmount()) {
        selectModel_.reset();
        p_handleDepositEnabled();
        return;
    }
    PXMFirstTopUpNoviceRechargeDTO record;
    record.money = dollars;
    p_requestBonusAndCash(record, true);
}

void PXMFirstTopUpVC::tierSelected(std::size_t index) {
    if (!infoModel_) return;
    const PXMChannelDTO* current = selectPayMethodModel();
    if (current && !allowsOwnAmounts(*current)) {
        // A method that takes only its own quick amounts takes no tier.
        if (headerView_) headerView_->unselectAll();
        showToast("First_Deposit_Disable_Tip");
        return;
    }
    const auto& tiers = infoModel_->u_depositBonus;
    if (index >= tiers.size()) return;
    const PXMFirstTopUpNoviceRechargeDTO tier = tiers[index];
    if (current && fits(tier.money, *current)) {
        clearAmountChoices();
        setSelectModel(tier);
        p_handleDepositEnabled();
        return;
    }
    const auto& methods = infoModel_->u_payMethod;
    for (std::size_t each = 0; each < methods.size(); ++each) {
        if (!allowsOwnAmounts(methods[each]) || !fits(tier.money, methods[each])) continue;
        clearAmountChoices();
        setSelectModel(tier);
        p_handleDepositEnabled();
        markPayMethod(each);
        setSelectPayMethodModel(each);
        return;
    }
    for (const auto& other : tiers) {
        if (!current || !fits(other.money, *current)) continue;
        if (headerView_) headerView_->selectAmount(other.money.value_or("0"));
        return;
    }
    if (headerView_) headerView_->unselectAll();
    showToast("First_Deposit_Select_Other_Amount_Tip");
}

void PXMFirstTopUpVC::p_handleCustomAmount(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record) {
    if (!record) return;
    p_requestBonusAndCash(*record, true);
}

void PXMFirstTopUpVC::quickAmountChosen(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record) {
    if (record && customAmountView_) customAmountView_->unselectAll();
    p_handleCustomAmount(record);
}

void PXMFirstTopUpVC::ownAmountTyped(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record) {
    if (!record) return;
    // The box judged it by the limits it holds; the current method has the last word.
    const PXMChannelDTO* current = selectPayMethodModel();
    if (!current || !fits(record->money, *current)) {
        errorAmount_ = record->money;
        return;
    }
    if (const auto cell = depositCell()) cell->unselectAll();
    p_handleCustomAmount(record);
}

void PXMFirstTopUpVC::p_requestBonusAndCash(const PXMFirstTopUpNoviceRechargeDTO& record, bool isCustom) {
    const PXMFirstTopUpNoviceRechargeDTO copy = bonusAndCash(infoModel_, selectPayMethodModel(), record);
    errorAmount_.reset();
    if (bottomView_) bottomView_->setModel(copy);
    if (!isCustom) return;
    selectModel_ = copy;
    if (headerView_) headerView_->unselectAll();
    p_handleDepositEnabled();
    if (customAmountView_) customAmountView_->handleCash(copy.cashReward, copy.bonus);
}

void PXMFirstTopUpVC::p_handleDepositEnabled() {
    if (!bottomView_) return;
    bottomView_->handleDepositButtonEnabled(selectModel_.has_value() && selectPayMethodModel() != nullptr &&
                                            privacyChecked_);
}

void PXMFirstTopUpVC::showToast(const char* key) {
    if (view()) showHUDMessage(*view(), BundleEx::localized(key));
}

void PXMFirstTopUpVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    p_setupViews();
}

void PXMFirstTopUpVC::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    view()->setBackgroundColor(theme.darkBackgroundColor);
    ui::TableView& table = *tableView();
    table.setBackgroundColor(theme.darkBackgroundColor);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setShowsVerticalScrollIndicator(false);
    table.setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::never);
    registeReuseCellsWithClasses<PXMQuickTopUpCL, PXMPaymentMethodCL>(table);
    p_setupHeaderView();
    setupBottomView();
    setupPrivacyView();
    gpt_recreateMasonries(table, [this](ui::ConstraintMaker& make) {
        make.top().left().right().equalTo(*view());
        make.bottom().equalTo(ui::topAnchor(*privacyView_));
    });
    p_handleDepositEnabled();
}

void PXMFirstTopUpVC::p_setupHeaderView() {
    headerView_ = PXMFirstTopUpHeaderVW::viewWithInfoModel(infoModel_.value_or(PXMActivityTopUpInfoDTO{}));
    headerView_->selectBlock = core::weakCallback(this, [](PXMFirstTopUpVC& screen, std::size_t index) {
        screen.tierSelected(index);
    });
    headerView_->countDownEndBlock = core::weakCallback(this, [](PXMFirstTopUpVC& screen) { screen.p_requestInfo(); });
    customAmountView_ = headerView_->customAmountView();
    customAmountView_->setCustomAmountBlock(
        core::weakCallback(this, [](PXMFirstTopUpVC& screen, const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record) {
            screen.ownAmountTyped(record);
        }));
    if (const PXMChannelDTO* method = selectPayMethodModel()) customAmountView_->setModel(*method);
    customAmountView_->setWeakSuperVC(core::weakSelf(this).lock());
    if (takesTiers()) headerView_->selectAmount("0");
    tableView()->setTableHeaderView(headerView_);
}

void PXMFirstTopUpVC::setupBottomView() {
    bottomView_ = PXMFirstTopUpBottomVW::create();
    bottomView_->depositBlock = core::weakCallback(this, [](PXMFirstTopUpVC& screen) { screen.p_deposit(); });
    if (selectModel_) p_requestBonusAndCash(*selectModel_, false);
    const ui::Size size = bottomView_->frame().size;
    pxm_addChildView(*view(), bottomView_);
    pxm_createMasonries(*bottomView_, [this, size](ui::ConstraintMaker& make) {
        make.left().bottom().equalTo(*view());
        make.width().equalTo(size.width);
        make.height().equalTo(size.height);
    });
}

void PXMFirstTopUpVC::setupPrivacyView() {
    const auto& theme = PXMThemeManager::sharedManager();
    privacyView_ = std::make_shared<ui::View>();
    privacyView_->setBackgroundColor(ui::Color::fromRgbValue(kFirstTopUpStripRgb));
    privacyView_->layer()->setBorderColor(ui::Color::black(kFirstTopUpStripBorderAlpha));
    privacyView_->layer()->setBorderWidth(theme.separatorHeight);
    privacyButton_ = std::make_shared<ui::Button>();
    privacyButton_->setImage(ui::Image::named("icon_checkbox_normal"), ui::ControlState::normal);
    privacyButton_->setImage(ui::Image::named("icon_checkbox_select_black"), ui::ControlState::selected);
    privacyButton_->setSelected(privacyChecked_);
    privacyButton_->addTarget(core::weakCallback(this, [](PXMFirstTopUpVC& screen, auto&&...) {
                                  screen.setPrivacyChecked(!screen.privacyChecked());
                              }),
                              ui::ControlEvents::touchUpInside);
    privacyLabel_ = std::make_shared<ui::Label>();
    privacyLabel_->setNumberOfLines(0);
    const ui::Font font = ui::Font::system(kFirstTopUpStripFont);
    privacyLabel_->setAttributedText(toAttrMWith(
        BundleEx::localized("Deposit_Activity_Agreements"), ui::TextAttributes{.font = font, .foregroundColor = theme.titleColor},
        ui::TextAttributes{.font = font, .foregroundColor = theme.mainColor, .underlineStyle = ui::UnderlineStyle::single}));
    privacyLabel_->setPreferredMaxLayoutWidth(zt_shorterSide() - 2 * kFirstTopUpStripInset - kFirstTopUpCheckSide -
                                              kFirstTopUpStripGap);
    addAction(privacyLabel_, core::weakCallback(this, [](PXMFirstTopUpVC& screen, auto&&...) { screen.openAgreements(); }));

    pxm_addChildView(*view(), privacyView_);
    pxm_createMasonries(*privacyView_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*view());
        make.bottom().equalTo(ui::topAnchor(*bottomView_));
    });
    pxm_addChildView(*privacyView_, privacyButton_);
    pxm_addChildView(*privacyView_, privacyLabel_);
    pxm_createMasonries(*privacyButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*privacyView_).offset(kFirstTopUpStripInset);
        make.top().equalTo(*privacyLabel_);
        make.width().height().equalTo(kFirstTopUpCheckSide);
    });
    pxm_createMasonries(*privacyLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*privacyButton_)).offset(kFirstTopUpStripGap);
        make.right().equalTo(*privacyView_).offset(-kFirstTopUpStripInset);
        make.top().equalTo(*privacyView_).offset(kFirstTopUpStripVertical);
        make.bottom().equalTo(*privacyView_).offset(-kFirstTopUpStripVertical);
    });
}

void PXMFirstTopUpVC::setPrivacyChecked(bool checked) {
    privacyChecked_ = checked;
    if (privacyButton_) privacyButton_->setSelected(checked);
    p_handleDepositEnabled();
}

void PXMFirstTopUpVC::openAgreements() {
    const auto navigation = navigationController();
    if (!navigation) return;
    auto agreements = PXMOpenACTFlowProtocolVW::init();
    auto page = std::make_shared<PXMBaseVC>();
    page->setView(agreements);
    const auto answer = [weakSelf = core::weakSelf(this)](bool accepted) {
        const auto screen = weakSelf.lock();
        if (!screen) return;
        screen->setPrivacyChecked(accepted);
        if (const auto stack = screen->navigationController()) stack->popViewController(true);
    };
    agreements->block = [answer] { answer(true); };
    agreements->cancelBlock = [answer] { answer(false); };
    navigation->pushViewController(page, true);
}

void PXMFirstTopUpVC::p_deposit() {
    // An edit still running ends first, so that the bar holds the amount the box shows.
    ui::FirstResponder::endEditing(*view(), true);
    const PXMChannelDTO* method = selectPayMethodModel();
    if (!method || !selectModel_ || !bottomView_ || !bottomView_->model()) return;
    if (customAmountView_ && customAmountView_->inputCell()->isSelected()) {
        const std::string typed = customAmountView_->inputCell()->text();
        if (fits(typed, *method) && typed != selectModel_->money.value_or("")) {
            PXMFirstTopUpNoviceRechargeDTO record;
            record.money = typed;
            ownAmountTyped(record);
        }
    }
    auto amountScreen = std::make_shared<PXMTopUpVC>();
    amountScreen->setIsActivityDeposit(true);
    amountScreen->setChannelModel(*method);
    amountScreen->setModel(bottomView_->model());
    amountScreen->setBonusTag(infoModel_ ? infoModel_->bonusTag : std::nullopt);
    if (const auto navigation = navigationController()) navigation->pushViewController(amountScreen, true);
}

void PXMFirstTopUpVC::p_requestInfo() {
    if (view()) showHUDLoading(*view());
    PXMFirstTopUpNetwork::getActivityDepositInfoWithModelClass(
        PXMResponseResult::modelClass<PXMActivityTopUpInfoDTO>(),
        core::weakCallback(this, [](PXMFirstTopUpVC& screen, const PXMResponseResult& result) {
            dismissHUDLoading(*screen.view());
            if (!result.isSuccess()) {
                showHUDMessage(*screen.view(), result.responseMessage().value_or(""));
                return;
            }
            if (const auto offer = result.record<PXMActivityTopUpInfoDTO>()) screen.takeReloadedOffer(*offer);
        }));
}

void PXMFirstTopUpVC::takeReloadedOffer(const PXMActivityTopUpInfoDTO& offer) {
    // The old header and its box are on their way out: the new offer is taken without them.
    headerView_.reset();
    customAmountView_.reset();
    errorAmount_.reset();
    setInfoModel(offer);
    p_setupHeaderView();
    clearAmountChoices();
    headerView_->unselectAll();
    if (takesTiers()) headerView_->selectAmount(selectModel_ ? selectModel_->money.value_or("0") : "0");
    tableView()->reloadData();
}

int PXMFirstTopUpVC::numberOfSectionsInTableView(ui::TableView&) { return showsQuickAmounts() ? 2 : 1; }

int PXMFirstTopUpVC::numberOfRowsInSection(ui::TableView&, int section) {
    if (section != payMethodSection()) return 1;
    return infoModel_ ? static_cast<int>(infoModel_->u_payMethod.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PXMFirstTopUpVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                         const ui::IndexPath& indexPath) {
    if (indexPath.section != payMethodSection()) {
        auto cell = std::dynamic_pointer_cast<PXMQuickTopUpCL>(
            tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMQuickTopUpCL>()));
        // The method first: its own first choice is not reported again.
        cell->customAmountBlock = nullptr;
        if (const PXMChannelDTO* method = selectPayMethodModel()) cell->setModel(*method);
        cell->customAmountBlock =
            core::weakCallback(this, [](PXMFirstTopUpVC& screen, const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record) {
                screen.quickAmountChosen(record);
            });
        depositCell_ = cell;
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<PXMPaymentMethodCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMPaymentMethodCL>()));
    cell->setModel(infoModel_->u_payMethod.at(static_cast<std::size_t>(indexPath.row)));
    return cell;
}

std::optional<double> PXMFirstTopUpVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    if (indexPath.section != payMethodSection()) return PXMQuickTopUpCL::tableViewRowHeight();
    return PXMPaymentMethodCL::tableViewRowHeight();
}

std::optional<double> PXMFirstTopUpVC::estimatedHeightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    if (indexPath.section != payMethodSection()) return PXMQuickTopUpCL::kEstimatedHeight;
    return PXMPaymentMethodCL::tableViewRowHeight();
}

std::optional<double> PXMFirstTopUpVC::heightForHeaderInSection(ui::TableView&, int section) {
    return section == 0 ? kFirstTopUpFirstHeaderHeight : kFirstTopUpHeaderHeight;
}

std::shared_ptr<ui::View> PXMFirstTopUpVC::viewForHeaderInSection(ui::TableView&, int section) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto header = std::make_shared<ui::View>();
    auto panel = std::make_shared<ui::View>();
    panel->setBackgroundColor(theme.darkBackgroundColor);
    if (section == 0) {
        header->setBackgroundColor(ui::Color::fromRgbValue(kFirstTopUpFirstHeaderRgb));
        panel->layer()->setCornerRadius(kFirstTopUpHeaderRadius);
        panel->layer()->setMaskedCorners(ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner);
    }
    pxm_addChildView(*header, panel);
    pxm_createMasonries(*panel, [&header](ui::ConstraintMaker& make) { make.edges().equalTo(*header); });
    auto title = std::make_shared<ui::Label>();
    title->setText(BundleEx::localized(section == payMethodSection() ? "First_Deposit_PayBy" : "First_Deposit_Quick"));
    title->setFont(ui::Font::system(kFirstTopUpHeaderFont, ui::FontWeight::medium));
    title->setTextColor(theme.titleColor);
    pxm_addChildView(*panel, title);
    pxm_createMasonries(*title, [&panel](ui::ConstraintMaker& make) {
        make.left().equalTo(*panel).offset(kFirstTopUpStripInset);
        make.centerY().equalTo(*panel);
    });
    return header;
}

std::optional<double> PXMFirstTopUpVC::heightForFooterInSection(ui::TableView&, int section) {
    if (section != payMethodSection() || isFirstDepositOffer()) return 0;
    const double width = zt_shorterSide() - 2 * kFirstTopUpTipInset;
    return boundingRectWithfont(BundleEx::localized("Activity_Deposit_Channel_Tip"), ui::Font::system(kFirstTopUpTipFont),
                                {width, 1e6})
               .height +
           2 * kFirstTopUpTipInset;
}

std::shared_ptr<ui::View> PXMFirstTopUpVC::viewForFooterInSection(ui::TableView&, int section) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto footer = std::make_shared<ui::View>();
    if (section != payMethodSection() || isFirstDepositOffer()) return footer;
    footer->setBackgroundColor(theme.darkBackgroundColor);
    auto tip = std::make_shared<ui::Label>();
    tip->setText(BundleEx::localized("Activity_Deposit_Channel_Tip"));
    tip->setFont(ui::Font::system(kFirstTopUpTipFont));
    tip->setTextColor(theme.subtitleColor);
    tip->setNumberOfLines(0);
    tip->setPreferredMaxLayoutWidth(zt_shorterSide() - 2 * kFirstTopUpTipInset);
    pxm_addChildView(*footer, tip);
    pxm_createMasonries(*tip, [&footer](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*footer).offset(kFirstTopUpTipInset);
        make.right().equalTo(*footer).offset(-kFirstTopUpTipInset);
    });
    return footer;
}

void PXMFirstTopUpVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    if (indexPath.section != payMethodSection()) return;
    const auto index = static_cast<std::size_t>(indexPath.row);
    markPayMethod(index);
    setSelectPayMethodModel(index);
}
