#include "Business/Other/Quel/VC/Card/PXMCardAddVC.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/Other/Quel/Network/PXMCardNetwork.h"
#include "Business/Other/Quel/VC/PXMTopUpAuditResultVC.h"
#include "Business/Other/Quel/VW/Card/PXMCardAddTVCL.h"
#include "Business/Other/Quel/VW/Card/PXMCardInfoTableViewCell.h"
#include "Business/Other/Quel/VW/Card/PXMCardIssureSelectVW.h"
#include "Business/Other/Quel/VW/Card/PXMCardRechargeConfirmVW.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIViewController+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/DateFormatter.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <chrono>

namespace {

constexpr double kCardAddButtonSide = 20;
constexpr double kCardAddButtonHeight = 36;
constexpr double kCardAddButtonBottom = 10;
constexpr double kCardAddButtonFont = 16;
constexpr double kCardAddDeleteImageGap = 6;
constexpr double kCardAddTableAbove = 10;
constexpr double kCardAddBoxInset = 5;
constexpr double kCardAddBoxHeight = 20;
constexpr double kCardAddBoxFont = 12;
constexpr double kCardAddBoxImageGap = 3;
constexpr double kCardAddEstimatedRowHeight = 300;
constexpr double kCardAddHeaderSide = 20;
constexpr double kCardAddHeaderTop = 5;
constexpr double kCardAddHeaderTitleFont = 20;
constexpr double kCardAddHeaderHintFont = 11;
constexpr double kCardAddHeaderBottom = 10;
constexpr const char* kCardAddCardEvent = "band_card";

}  // namespace

PXMCardAddVC::PXMCardAddVC() : type_(kTypeAdd) {}

PXMCardAddVC::PXMCardAddVC(const PXMCardDTO& card) : type_(kTypeSaved), cardModel_(card) {}

PXMCardAddVC::PXMCardAddVC(const PXMChannelDTO& channelModel, const std::optional<PXMChannelRateDTO>& rateModel,
                           std::optional<std::string> amount)
    : type_(kTypePay), channelModel_(channelModel), rateModel_(rateModel), amount_(std::move(amount)) {}

void PXMCardAddVC::pushProgressReplacing(ui::ViewController& screen, const std::string& orderNo) {
    const auto navigation = screen.navigationController();
    if (!navigation) return;
    auto progress = std::make_shared<PXMTopUpAuditResultVC>(orderNo, false);
    progress->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(progress, true);
    removeCurrentInStack(screen);
}

void PXMCardAddVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized(cardModel_ ? "Card_Detail_Title" : "Card_AddTitle"));
    buildBottom();
    ui::TableView& table = *tableView();
    ui::View& root = *view();
    ui::View& above = checkBoxButton_ ? static_cast<ui::View&>(*checkBoxButton_) : *submitButton_;
    gpt_recreateMasonries(table, [&root, &above](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(root);
        make.bottom().equalTo(ui::topAnchor(above)).offset(-kCardAddTableAbove);
    });
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    table.setEstimatedRowHeight(kCardAddEstimatedRowHeight);
    table.setUserInteractionEnabled(!cardModel_);
    registeReuseCellWithClass<PXMCardAddTVCL>(table);
    registeReuseCellWithClass<PXMCardInfoTableViewCell>(table);
    if (!cardModel_) return;
    table.performBatchUpdates([] {});
    table.layoutIfNeeded();
    if (const auto row = cell()) row->setCardModel(*cardModel_);
}

void PXMCardAddVC::buildBottom() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& root = *view();
    submitButton_ = std::make_shared<PXMTransitionButton>();
    submitButton_->titleLabel()->setFont(ui::Font::system(kCardAddButtonFont));
    submitButton_->layer()->setCornerRadius(kCardAddButtonHeight / 2);
    submitButton_->setClipsToBounds(true);
    if (cardModel_) {
        submitButton_->setTitle(BundleEx::localized("Card_DeleteCard"), ui::ControlState::normal);
        submitButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
        submitButton_->setBackgroundColor(theme.redColor);
        submitButton_->setAdjustsImageWhenHighlighted(false);
        if (const auto image = ui::Image::named("icon_card_delete")) {
            submitButton_->setImage(image, ui::ControlState::normal);
        }
        zt_horizontalCenterImageAndTitle(*submitButton_, kCardAddDeleteImageGap);
    } else {
        submitButton_->setTitle(BundleEx::localized("Btn_Submit"), ui::ControlState::normal);
        submitButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
        submitButton_->setBackgroundColor(theme.mainColor);
    }
    submitButton_->addTarget(core::weakCallback(this, [](PXMCardAddVC& self, auto&&...) { self.p_onSubmitAction(); }),
                             ui::ControlEvents::touchUpInside);
    pxm_addChildView(root, submitButton_);
    const double bottomInset = PXMSystemProfile::safeAreaBottomAdapter(kCardAddButtonBottom);
    pxm_createMasonries(*submitButton_, [&root, bottomInset](ui::ConstraintMaker& make) {
        make.left().equalTo(root).offset(kCardAddButtonSide);
        make.right().equalTo(root).offset(-kCardAddButtonSide);
        make.height().equalTo(kCardAddButtonHeight);
        make.bottom().equalTo(root).offset(-bottomInset);
    });
    if (cardModel_) return;

    checkBoxButton_ = std::make_shared<ui::Button>();
    checkBoxButton_->setTitle(BundleEx::localized("Card_AddPackageTip"), ui::ControlState::normal);
    checkBoxButton_->setTitleColor(theme.subtitleColor, ui::ControlState::normal);
    checkBoxButton_->titleLabel()->setFont(ui::Font::system(kCardAddBoxFont));
    if (const auto image = ui::Image::named("icon_checkbox_normal")) {
        checkBoxButton_->setImage(image, ui::ControlState::normal);
    }
    if (const auto image = ui::Image::named("icon_checkbox_select")) {
        checkBoxButton_->setImage(image, ui::ControlState::selected);
    }
    checkBoxButton_->setTitleEdgeInsets({0, kCardAddBoxImageGap, 0, 0});
    checkBoxButton_->setContentHorizontalAlignment(ui::ControlContentHorizontalAlignment::left);
    checkBoxButton_->setSelected(true);
    checkBoxButton_->setHidden(type_ != kTypePay);
    checkBoxButton_->addTarget(core::weakCallback(this, [](PXMCardAddVC& self, auto&&...) {
                                   self.p_onCheckBoxAction();
                               }),
                               ui::ControlEvents::touchUpInside);
    pxm_addChildView(root, checkBoxButton_);
    const double boxHeight = type_ == kTypePay ? kCardAddBoxHeight : 0;
    pxm_createMasonries(*checkBoxButton_, [this, boxHeight](ui::ConstraintMaker& make) {
        make.left().equalTo(*submitButton_).offset(kCardAddBoxInset);
        make.right().equalTo(*submitButton_);
        make.bottom().equalTo(ui::topAnchor(*submitButton_)).offset(-kCardAddBoxInset);
        make.height().equalTo(boxHeight);
    });
}

std::shared_ptr<ui::View> PXMCardAddVC::makeHeader() const {
    const auto& theme = PXMThemeManager::sharedManager();
    auto header = std::make_shared<ui::View>();
    header->setBackgroundColor(theme.backgroundColor);
    auto title = std::make_shared<ui::Label>();
    title->setText(BundleEx::localized("Card_AddTitle"));
    title->setFont(ui::Font::system(kCardAddHeaderTitleFont));
    title->setTextColor(theme.titleColor);
    auto hint = std::make_shared<ui::Label>();
    hint->setText(BundleEx::localized("Card_AddTip"));
    hint->setFont(ui::Font::system(kCardAddHeaderHintFont));
    hint->setTextColor(theme.subtitleColor);
    hint->setNumberOfLines(0);
    pxm_addChildView(*header, title);
    pxm_addChildView(*header, hint);
    ui::View& box = *header;
    pxm_createMasonries(*title, [&box](ui::ConstraintMaker& make) {
        make.left().equalTo(box).offset(kCardAddHeaderSide);
        make.right().equalTo(box).offset(-kCardAddHeaderSide);
        make.top().equalTo(box).offset(kCardAddHeaderTop);
    });
    pxm_createMasonries(*hint, [&box, &title](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*title);
        make.top().equalTo(ui::bottomAnchor(*title)).offset(kCardAddHeaderTop);
        make.bottom().equalTo(box).offset(-kCardAddHeaderBottom);
    });
    return header;
}

int PXMCardAddVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMCardAddVC::numberOfRowsInSection(ui::TableView&, int) { return 1; }

std::shared_ptr<ui::TableViewCell> PXMCardAddVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                      const ui::IndexPath&) {
    const std::string identifier = cardModel_ ? PXMBaseTVCL::tableViewCellID<PXMCardInfoTableViewCell>()
                                              : PXMBaseTVCL::tableViewCellID<PXMCardAddTVCL>();
    auto row = std::dynamic_pointer_cast<PXMCardAddTVCL>(tableView.dequeueReusableCellWithIdentifier(identifier));
    cell_ = row;
    row->setOnShowCardIssureBlock(core::weakCallback(this, [](PXMCardAddVC& self) { self.p_selectCardIssureAlert(); }));
    row->setOnValueChangeBlock(core::weakCallback(
        this, [](PXMCardAddVC& self, const std::string& firstName, const std::string& lastName,
                 const std::string& cardNo, const std::string&, std::optional<int64_t> expireDate,
                 const std::string& cvv2) {
            self.firstName_ = firstName;
            self.lastName_ = lastName;
            self.cardNo_ = cardNo;
            self.expireDate_ = expireDate;
            self.cvv2_ = cvv2;
        }));
    return row;
}

std::shared_ptr<ui::View> PXMCardAddVC::viewForHeaderInSection(ui::TableView&, int) {
    if (!header_) header_ = makeHeader();
    return header_;
}

void PXMCardAddVC::p_onCheckBoxAction() { checkBoxButton_->setSelected(!checkBoxButton_->isSelected()); }

void PXMCardAddVC::p_selectCardIssureAlert() {
    if (!cardIssureArray_.empty()) {
        showIssuerPicker();
        return;
    }
    showHUDLoading(*view());
    PXMCardNetwork::getCardIssureListWithModelClass(
        PXMResponseResult::modelClass<PXMCardIssureDTO>(),
        core::weakCallback(this, [](PXMCardAddVC& self, const PXMResponseResult& result) {
            dismissHUDLoading(*self.view());
            if (!result.isSuccess()) {
                showHUDMessage(*self.view(), result.responseMessage().value_or(""));
                return;
            }
            self.cardIssureArray_.clear();
            for (const auto& issuer : result.records<PXMCardIssureDTO>()) self.cardIssureArray_.push_back(*issuer);
            self.showIssuerPicker();
        }));
}

void PXMCardAddVC::showIssuerPicker() {
    PXMCardIssureSelectVW::showIssureSelectView(
        cardIssureArray_, core::weakSelf(this).lock(),
        core::weakCallback(this, [](PXMCardAddVC& self, const PXMCardIssureDTO& issuer) {
            if (const auto row = self.cell()) row->updateCardIssure(issuer.value.value_or(""));
            self.selectCardIssureModel_ = issuer;
        }));
}

void PXMCardAddVC::p_onSubmitAction() {
    if (cardModel_) {
        const auto remove = core::weakCallback(this, [](PXMCardAddVC& self) { self.p_onDeleteCardAction(); });
        auto alert = PXMAlertVW::viewWithTitle(BundleEx::localized("Card_DeleteCard"),
                                               BundleEx::localized("Card_Delete_Alert_Content"),
                                               {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0),
                                                PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Delete"), 1,
                                                                                remove)});
        alert->showAlertViewStyleOnParentController(core::weakSelf(this).lock());
        return;
    }
    p_onAddCardAction();
}

void PXMCardAddVC::p_onDeleteCardAction() {
    if (!cardModel_) return;
    submitButton_->startBtnAnimation();
    const std::string cardId = std::to_string(cardModel_->idField);
    PXMCardNetwork::deleteCardWithCardId(
        cardModel_->idField, nullptr,
        core::weakCallback(this, [cardId](PXMCardAddVC& self, const PXMResponseResult& result) {
            if (!result.isSuccess()) {
                const std::string message = result.responseMessage().value_or("");
                self.submitButton_->stopFailedActionAnimationWithCompletion(
                    core::weakCallback(&self, [message](PXMCardAddVC& screen) {
                        showHUDMessage(*screen.view(), message);
                    }));
                return;
            }
            if (self.onCardDeleteBlock_) self.onCardDeleteBlock_(cardId);
            self.submitButton_->stopSuccessActionAnimationWithCompletion(
                core::weakCallback(&self, [](PXMCardAddVC& screen) {
                    if (const auto navigation = screen.navigationController()) navigation->popViewController(true);
                }));
        }));
}

std::pair<std::string, std::string> PXMCardAddVC::expiryTexts() const {
    if (!expireDate_) return {};
    const Date date{std::chrono::milliseconds(*expireDate_)};
    return {DateFormatter("yyyy").stringFromDate(date), DateFormatter("M").stringFromDate(date)};
}

void PXMCardAddVC::p_onAddCardAction() {
    const auto row = cell();
    if (!row || !row->checkInputValueValid()) return;
    if (type_ == kTypePay) payWithNewCard();
    else addCard();
}

void PXMCardAddVC::payWithNewCard() {
    const auto [year, month] = expiryTexts();
    PXMCardDTO card;
    card.cardNo = cardNo_;
    card.issuingAuthority = selectCardIssureModel_ ? selectCardIssureModel_->name : std::nullopt;
    PXMCardPrivacyInfoDTO holder;
    holder.firstName = firstName_;
    holder.lastName = lastName_;
    holder.expiryMonth = month;
    holder.expiryYear = year;
    holder.cvv2 = cvv2_;
    card.privacyInfo = holder;
    auto self = core::weakSelf(this);
    PXMCardRechargeConfirmVW::showCardRechargeConfirmView(
        *channelModel_, card, amount_, rateModel_, checkBoxButton_->isSelected(), self.lock(),
        [self](const std::optional<std::string>& orderNo) {
            const auto screen = self.lock();
            if (!screen) return;
            if (screen->onAddSucceedBlock_) screen->onAddSucceedBlock_();
            PXMAnalytics::logEvent(kCardAddCardEvent);
            if (orderNo) pushProgressReplacing(*screen, *orderNo);
        });
}

void PXMCardAddVC::addCard() {
    const auto [year, month] = expiryTexts();
    submitButton_->startBtnAnimation();
    PXMCardNetwork::addCardWithCardNo(
        cardNo_, firstName_, lastName_, year, month, cvv2_,
        selectCardIssureModel_ ? selectCardIssureModel_->name : std::nullopt, nullptr,
        core::weakCallback(this, [](PXMCardAddVC& self, const PXMResponseResult& result) {
            if (!result.isSuccess()) {
                const std::string message = result.responseMessage().value_or("");
                self.submitButton_->stopFailedActionAnimationWithCompletion(
                    core::weakCallback(&self, [message](PXMCardAddVC& screen) {
                        showHUDMessage(*screen.view(), message);
                    }));
                return;
            }
            PXMAnalytics::logEvent(kCardAddCardEvent);
            if (self.onAddSucceedBlock_) self.onAddSucceedBlock_();
            self.submitButton_->stopSuccessActionAnimationWithCompletion(
                core::weakCallback(&self, [](PXMCardAddVC& screen) {
                    if (const auto navigation = screen.navigationController()) navigation->popViewController(true);
                }));
        }));
}
