#include "Business/Other/Quel/VC/Card/PXMCardListVC.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Quel/Network/PXMCardNetwork.h"
#include "Business/Other/Quel/VC/Card/PXMCardAddVC.h"
#include "Business/Other/Quel/VW/Card/PXMCardListTVCL.h"
#include "Business/Other/Quel/VW/Card/PXMCardRechargeConfirmVW.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kCardListButtonSide = 20;
constexpr double kCardListButtonHeight = 36;
constexpr double kCardListButtonGap = 10;
constexpr double kCardListButtonBottom = 10;
constexpr double kCardListButtonFont = 16;
constexpr double kCardListImageGap = 5;
constexpr double kCardListEmptyFont = 14;

std::shared_ptr<PXMPageLoadConfig> emptyCardsConfig() {
    auto config = PXMPageLoadConfig::emptyConfig(nullptr);
    ui::TextAttributes attributes;
    attributes.font = ui::Font::system(kCardListEmptyFont);
    attributes.foregroundColor = PXMThemeManager::sharedManager().subtitleColor;
    config->titleAttr = ui::AttributedString(BundleEx::localized("Card_Msg_Empty"), attributes);
    config->buttonTitle.reset();
    return config;
}

}  // namespace

PXMCardListVC::PXMCardListVC() { setHidesBottomBarWhenPushed(true); }

PXMCardListVC::PXMCardListVC(const PXMChannelDTO& channelModel, const std::optional<PXMChannelRateDTO>& rateModel,
                             std::optional<std::string> amount)
    : isSelect_(true), channelModel_(channelModel), rateModel_(rateModel), amount_(std::move(amount)) {
    setHidesBottomBarWhenPushed(true);
}

std::vector<PXMCardDTO> PXMCardListVC::cards() {
    std::vector<PXMCardDTO> list;
    for (const auto& record : dataSourceArray()) {
        if (const auto card = std::dynamic_pointer_cast<const PXMCardDTO>(record)) list.push_back(*card);
    }
    return list;
}

void PXMCardListVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("Card_CreditCard"));
    buildButtons();
    ui::View& root = *view();
    ui::TableView& table = *tableView();
    gpt_recreateMasonries(table, [this, &root](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(root);
        make.bottom().equalTo(ui::topAnchor(*addButton_));
    });
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    table.setEstimatedRowHeight(kEstimatedRowHeight);
    registeReuseCellWithClass<PXMCardListTVCL>(table);
    p_getCardList(true);
}

void PXMCardListVC::buildButtons() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& root = *view();
    const auto makeButton = [](const std::string& title, const ui::Color& titleColor, const ui::Color& background) {
        auto button = std::make_shared<ui::Button>();
        button->setTitle(title, ui::ControlState::normal);
        button->setTitleColor(titleColor, ui::ControlState::normal);
        button->titleLabel()->setFont(ui::Font::system(kCardListButtonFont));
        button->setBackgroundColor(background);
        button->layer()->setCornerRadius(kCardListButtonHeight / 2);
        button->setClipsToBounds(true);
        return button;
    };
    std::shared_ptr<ui::Button> bottom;
    if (isSelect_) {
        confirmButton_ = makeButton(BundleEx::localized("Btn_Confirm"), theme.themeTextColor, theme.mainColor);
        confirmButton_->addTarget(
            core::weakCallback(this, [](PXMCardListVC& self, auto&&...) { self.p_onConfirmAction(); }),
            ui::ControlEvents::touchUpInside);
        addButton_ = makeButton("+ " + BundleEx::localized("Card_Btn_UserNewCard"), theme.mainColor,
                                theme.backgroundColor);
        addButton_->layer()->setBorderWidth(1);
        addButton_->layer()->setBorderColor(theme.mainColor);
        bottom = confirmButton_;
    } else {
        addButton_ = makeButton(BundleEx::localized("Card_Btn_AddCard"), theme.themeTextColor, theme.mainColor);
        if (const auto image = ui::Image::named("icon_card_add")) addButton_->setImage(image, ui::ControlState::normal);
        zt_horizontalCenterImageAndTitle(*addButton_, kCardListImageGap);
        bottom = addButton_;
    }
    addButton_->addTarget(core::weakCallback(this, [](PXMCardListVC& self, auto&&...) { self.p_onAddAction(); }),
                          ui::ControlEvents::touchUpInside);
    pxm_addChildView(root, addButton_);
    if (confirmButton_) pxm_addChildView(root, confirmButton_);
    const double bottomInset = PXMSystemProfile::safeAreaBottomAdapter(kCardListButtonBottom);
    pxm_createMasonries(*bottom, [&root, bottomInset](ui::ConstraintMaker& make) {
        make.left().equalTo(root).offset(kCardListButtonSide);
        make.right().equalTo(root).offset(-kCardListButtonSide);
        make.height().equalTo(kCardListButtonHeight);
        make.bottom().equalTo(root).offset(-bottomInset);
    });
    if (!confirmButton_) return;
    pxm_createMasonries(*addButton_, [this](ui::ConstraintMaker& make) {
        make.left().right().height().equalTo(*confirmButton_);
        make.bottom().equalTo(ui::topAnchor(*confirmButton_)).offset(-kCardListButtonGap);
    });
}

void PXMCardListVC::p_getCardList(bool isFirstLoad) {
    showPageLoad(*tableView(), PXMPageLoadConfig::loadingConfig());
    auto self = core::weakSelf(this);
    PXMCardNetwork::getCardListWithModelClass(PXMResponseResult::modelClass<PXMCardDTO>(),
                                              [self, isFirstLoad](const PXMResponseResult& result) {
                                                  if (const auto screen = self.lock()) {
                                                      screen->cardListAnswered(result, isFirstLoad);
                                                  }
                                              });
}

void PXMCardListVC::cardListAnswered(const PXMResponseResult& result, bool isFirstLoad) {
    const auto retry = core::weakCallback(this, [isFirstLoad](PXMCardListVC& self) {
        self.p_getCardList(isFirstLoad);
    });
    dataSourceArray().clear();
    // A success whose data is no list of cards is no answer to show.
    const bool isList = std::holds_alternative<std::vector<Record>>(result.responseData());
    if (result.isSuccess() && !isList) {
        tableView()->reloadData();
        showPageLoad(*tableView(), PXMPageLoadConfig::failedConfig(retry));
        return;
    }
    const bool openForm = isSelect_ && isFirstLoad && result.isSuccess();
    processNetworkResponse(
        result,
        core::weakCallback(this, [openForm](PXMCardListVC& self) {
            if (openForm && self.dataSourceArray().empty()) self.p_gotoCardAddController(std::nullopt, true);
        }),
        emptyCardsConfig(), PXMPageLoadConfig::netErrorConfig(retry));
    if (isSelect_ && result.isSuccess() && !dataSourceArray().empty()) {
        tableView()->selectRowAtIndexPath(ui::IndexPath::indexPathForRow(0, 0), false,
                                          ui::TableViewScrollPosition::none);
    }
}

int PXMCardListVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMCardListVC::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(dataSourceArray().size()); }

std::shared_ptr<ui::TableViewCell> PXMCardListVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                       const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMCardListTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMCardListTVCL>()));
    cell->setEnableSelect(isSelect_);
    const auto& record = dataSourceArray()[static_cast<std::size_t>(indexPath.row)];
    if (const auto card = std::dynamic_pointer_cast<const PXMCardDTO>(record)) cell->setCardModel(*card);
    return cell;
}

void PXMCardListVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    if (isSelect_) return;
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= dataSourceArray().size()) return;
    if (const auto card = std::dynamic_pointer_cast<const PXMCardDTO>(dataSourceArray()[row])) {
        p_gotoCardAddController(*card, true);
    }
}

void PXMCardListVC::p_onAddAction() { p_gotoCardAddController(std::nullopt, true); }

void PXMCardListVC::p_gotoCardAddController(const std::optional<PXMCardDTO>& card, bool animated) {
    std::shared_ptr<PXMCardAddVC> form;
    if (card) form = std::make_shared<PXMCardAddVC>(*card);
    else if (isSelect_) form = std::make_shared<PXMCardAddVC>(*channelModel_, rateModel_, amount_);
    else form = std::make_shared<PXMCardAddVC>();
    form->setHidesBottomBarWhenPushed(true);
    form->setOnAddSucceedBlock(core::weakCallback(this, [](PXMCardListVC& self) { self.p_getCardList(false); }));
    // The opened record itself leaves the rows; the server was already asked.
    Record opened;
    if (card) {
        const auto& rows = dataSourceArray();
        const auto found = std::find_if(rows.begin(), rows.end(), [&card](const Record& record) {
            const auto each = std::dynamic_pointer_cast<const PXMCardDTO>(record);
            return each && each->idField == card->idField;
        });
        if (found != rows.end()) opened = *found;
    }
    form->setOnCardDeleteBlock(core::weakCallback(this, [opened](PXMCardListVC& self, const std::string&) {
        if (opened) self.removeCard(opened);
    }));
    if (const auto navigation = navigationController()) navigation->pushViewController(form, animated);
}

void PXMCardListVC::removeCard(const Record& card) {
    auto& rows = dataSourceArray();
    rows.erase(std::remove(rows.begin(), rows.end(), card), rows.end());
    tableView()->reloadData();
}

void PXMCardListVC::p_onConfirmAction() {
    const auto selected = tableView()->indexPathForSelectedRow();
    if (!selected) return;
    const auto row = static_cast<std::size_t>(selected->row);
    if (row >= dataSourceArray().size()) return;
    const auto card = std::dynamic_pointer_cast<const PXMCardDTO>(dataSourceArray()[row]);
    if (!card) return;
    if (onCardSelectBlock_) onCardSelectBlock_(*card);
    auto self = core::weakSelf(this);
    PXMCardRechargeConfirmVW::showCardRechargeConfirmView(
        *channelModel_, *card, amount_, rateModel_, false, self.lock(),
        [self](const std::optional<std::string>& orderNo) {
            const auto screen = self.lock();
            if (screen && orderNo) PXMCardAddVC::pushProgressReplacing(*screen, *orderNo);
        });
}

