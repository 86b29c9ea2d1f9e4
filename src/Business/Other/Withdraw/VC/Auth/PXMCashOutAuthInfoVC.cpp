/*
 * Shows the identity and bank details for a withdrawal as a read-only table of two sections, with
 * an edit action in the head view and a confirm button below. setupDataSource turns infoModel_
 * into sections_, which the table callbacks read, so a changed model needs both a rebuild and a
 * reload; updateInfoModel does the two together. Confirming first asks the server for a quote on
 * the amount and channel, then hands that quote to the confirm view. Once the withdrawal is
 * submitted, its number goes to the progress screen, which takes this screen's place.
 */
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthInfoVC.h"

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Base/RMNavigationBar.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutCalcuteDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Business/Other/Withdraw/VC/Audit/PXMCashOutAuditResultVC.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthInputVC.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthRegion.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutInfoHeadVW.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutConfirmVW.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/table/TableViewHeaderFooterView.h"
#include "ui/view/Layer.h"

namespace {

using Region = PXMCashOutAuthRegion;

constexpr double kAuthInfoBarTop = 24;
constexpr double kAuthInfoBarHeight = 40;
constexpr double kAuthInfoButtonFont = 16;
constexpr double kAuthInfoButtonCorner = 18;
constexpr double kAuthInfoButtonSide = 20;
constexpr double kAuthInfoButtonHeight = 36;
constexpr double kAuthInfoBottomGap = 10;
constexpr double kAuthInfoRowFont = 12;
constexpr double kAuthInfoHeaderHeight = 50;
constexpr double kAuthInfoRingSide = 14;
constexpr double kAuthInfoRingBorder = 4;
constexpr double kAuthInfoHeaderGap = 10;
constexpr double kAuthInfoHeaderFont = 14;
// Marks the title label inside a section header, so viewForHeaderInSection can find it again when
// the header is reused. Another view in the same content view must not carry this tag.
constexpr int kAuthInfoTitleTag = 1000;
constexpr int kAuthInfoBackgroundGrey = 247;
constexpr const char* kAuthInfoHeaderId = "PXMCashOutAuthInfoHeader";

// A missing value becomes an empty text, so its row stays in the table with a blank detail instead
// of disappearing.
std::string authInfoText(const std::optional<std::string>& value) { return value.value_or(""); }

}  // namespace

PXMCashOutAuthInfoVC::PXMCashOutAuthInfoVC(Info infoModel, std::optional<std::string> amount, Channel channelModel)
    : infoModel_(std::move(infoModel)), amount_(std::move(amount)), channelModel_(std::move(channelModel)) {
    setHidesBottomBarWhenPushed(true);
}

// Built on first use and then kept, so the tap target is added only once however often this is
// called.
const std::shared_ptr<ui::Button>& PXMCashOutAuthInfoVC::confirmButton() {
    if (confirmButton_) return confirmButton_;
    const auto& theme = PXMThemeManager::sharedManager();
    confirmButton_ = std::make_shared<ui::Button>();
    confirmButton_->setTitle(BundleEx::localized("Btn_Confirm"), ui::ControlState::normal);
    confirmButton_->titleLabel()->setFont(ui::Font::system(kAuthInfoButtonFont));
    confirmButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    confirmButton_->setBackgroundColor(theme.mainColor);
    confirmButton_->layer()->setCornerRadius(kAuthInfoButtonCorner);
    confirmButton_->setClipsToBounds(true);
    // The screen owns the button, so a callback that held the screen strongly would keep both
    // alive for good.
    confirmButton_->addTarget(
        core::weakCallback(this, [](PXMCashOutAuthInfoVC& self, ui::Control&) { self.p_onConfirmAction(); }),
        ui::ControlEvents::touchUpInside);
    return confirmButton_;
}

// The base class goes first because p_setupViews dereferences the table. The reload comes last so
// that the table reads sections_ after it is filled.
void PXMCashOutAuthInfoVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    p_setupViews();
    setupDataSource();
    tableView()->reloadData();
}

void PXMCashOutAuthInfoVC::p_setupViews() {
    setTitle(BundleEx::localized("Capital_Withdrawal"));
    ui::View& root = *view();
    root.setBackgroundColor(ui::Color::rgb255(kAuthInfoBackgroundGrey, kAuthInfoBackgroundGrey, kAuthInfoBackgroundGrey));
    const auto image = ui::Image::named("icon_mine_header_bg");
    auto background = std::make_shared<ui::ImageView>(image);
    // Index 0 puts the picture behind the other subviews; the bar and the table have clear
    // backgrounds, so it shows through them.
    root.insertSubview(background, 0);
    // If the picture can't be loaded, the height falls back to 0 and the layout still holds.
    const double imageHeight = image ? image->size().height : 0;
    pxm_createMasonries(*background, [&root, imageHeight](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(root);
        make.height().equalTo(imageHeight);
    });

    navigationBar_ = RMNavigationBar::initWithFrame();
    navigationBar_->setBackgroundColor(ui::Color::clear());
    navigationBar_->titleLabel()->setText(BundleEx::localized("Capital_Withdrawal"));
    navigationBar_->titleLabel()->setTextColor(ui::Color::white());
    navigationBar_->onBackActionBlock = core::weakCallback(this, [](PXMCashOutAuthInfoVC& self) {
        if (const auto navigation = self.navigationController()) navigation->popViewController(true);
    });
    pxm_addChildView(root, navigationBar_);
    pxm_createMasonries(*navigationBar_, [&root](ui::ConstraintMaker& make) {
        make.left().right().equalTo(root);
        make.top().equalTo(root).offset(PXMSystemProfile::safeAreaTopAdapter(kAuthInfoBarTop));
        make.height().equalTo(kAuthInfoBarHeight);
    });

    // The button joins the root before the table is laid out, because the table's bottom edge is
    // tied to the button's top.
    const auto& button = confirmButton();
    pxm_addChildView(root, button);
    pxm_createMasonries(*button, [&root](ui::ConstraintMaker& make) {
        make.left().equalTo(root).offset(kAuthInfoButtonSide);
        make.right().equalTo(root).offset(-kAuthInfoButtonSide);
        make.height().equalTo(kAuthInfoButtonHeight);
        make.bottom().equalTo(root).offset(-PXMSystemProfile::safeAreaBottomAdapter(kAuthInfoBottomGap));
    });

    ui::TableView& table = *tableView();
    table.setBackgroundColor(ui::Color::clear());
    table.setShowsVerticalScrollIndicator(false);
    // The value1 style goes with cellForRowAtIndexPath, which writes the row's title to textLabel
    // and its value to detailTextLabel. A style without a detail label would not fit that code.
    table.registerCell(PXMBaseTVCL::tableViewCellID<PXMBaseTVCL>(), [](const std::string& identifier) {
        return PXMBaseTVCL::create<PXMBaseTVCL>(ui::TableViewCellStyle::value1, identifier);
    });
    table.registerHeaderFooterView(kAuthInfoHeaderId, [](const std::string& identifier) {
        return std::make_shared<ui::TableViewHeaderFooterView>(identifier);
    });
    // The table fills the space between the bar and the button, so both must already be in the
    // root when these constraints refer to them.
    gpt_recreateMasonries(table, [this, &root, &button](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*navigationBar_));
        make.left().equalTo(root).offset(kAuthInfoButtonSide);
        make.right().equalTo(root).offset(-kAuthInfoButtonSide);
        make.bottom().equalTo(ui::topAnchor(*button)).offset(-kAuthInfoBottomGap);
    });

    headView_ = PXMCashOutInfoHeadVW::create();
    headView_->onEditActionBlock = core::weakCallback(this, [](PXMCashOutAuthInfoVC& self) {
        self.p_gotoAuthInputController();
    });
    // The head view gets the table's width and no height at first; sizeTableHeaderViewToFit then
    // runs once it is installed as the table's header. Keep this order: width, install, size.
    headView_->setFrame({0, 0, table.bounds().width(), 0});
    table.setTableHeaderView(headView_);
    table.sizeTableHeaderViewToFit();
}

// Can be called before there is a table: the model is kept, and viewDidLoad builds the rows from
// it later. Passing no model empties the table.
void PXMCashOutAuthInfoVC::updateInfoModel(Info infoModel) {
    infoModel_ = std::move(infoModel);
    setupDataSource();
    if (const auto& table = tableView()) table->reloadData();
}

// Rebuilds the rows from infoModel_ and the current region. A row pairs a localization key with a
// ready value, and only the key is looked up later. An Indian form without a middle name gets 8
// basic rows, a Brazilian one 12; the second section has 5 rows, or 7 for Australia.
void PXMCashOutAuthInfoVC::setupDataSource() {
    // Cleared before the model is checked, so without a model there are no sections at all, and
    // therefore no headers either.
    sections_.clear();
    if (!infoModel_) return;
    const PXMCashOutInfoDTO& info = *infoModel_;
    const Region region = PXMCashOutAuthCurrentRegion();
    std::vector<Row> basic = {{"WithDraw_Auth_Basic_IDType", authInfoText(info.idType)},
                              {"WithDraw_Auth_Basic_IDNumber", authInfoText(info.idNumber)}};
    if (region == Region::brazil) basic.emplace_back("Withdraw_Auth_CPF", authInfoText(info.cpf));
    // India is the one region whose table leaves out the issue and expiry dates of the ID.
    if (region != Region::india) {
        basic.emplace_back("WithDraw_Auth_Basic_IDIssureDate", authInfoText(info.issueDate));
        basic.emplace_back("WithDraw_Auth_Basic_IDExpireDate", authInfoText(info.expireDate));
    }
    basic.emplace_back("WithDraw_Auth_Basic_FirstName", authInfoText(info.firstname));
    basic.emplace_back("WithDraw_Auth_Basic_LastName", authInfoText(info.lastname));
    // The only row that depends on its value: an absent or empty middle name drops it, while other
    // empty fields keep a blank row. The test also makes the dereference valid.
    if (!authInfoText(info.middlename).empty()) basic.emplace_back("WithDraw_Auth_Basic_MiddleName", *info.middlename);
    basic.emplace_back("WithDraw_Auth_Basic_BankName", authInfoText(info.cardBank));
    if (region == Region::japan) basic.emplace_back("WithDraw_Auth_Basic_BranchName", authInfoText(info.branchName));
    // The same branchCode field is shown under a title that depends on the region. A null title
    // means no such row: Japan shows the branch name instead, and Argentina shows neither.
    const char* branchCode = region == Region::india       ? "WithDraw_Auth_Basic_IFSCCode"
                             : region == Region::europe    ? "SWIFT Code"
                             : region == Region::australia ? "Withdraw_Auth_BSBCode"
                             : region == Region::brazil    ? "Withdraw_Auth_BranchCode"
                                                           : nullptr;
    if (branchCode) basic.emplace_back(branchCode, authInfoText(info.branchCode));
    // Only the title changes with the region; the value is cardNumber in every case. "IBAN", like
    // "SWIFT Code" above, is passed through the same localization lookup as the keys.
    const char* accountNumber = region == Region::europe      ? "IBAN"
                                : region == Region::argentina ? "Withdraw_Auth_CBU"
                                                              : "WithDraw_Auth_Basic_BankAccountNo";
    basic.emplace_back(accountNumber, authInfoText(info.cardNumber));
    if (region == Region::brazil || region == Region::argentina) {
        basic.emplace_back("Withdrawal_Bank_Account_Type_Title", authInfoText(info.accountTypeDesc));
    }
    basic.emplace_back("Input_Phone_Title", authInfoText(info.phone));

    std::vector<Row> other = {{"WithDraw_Auth_Other_Email", authInfoText(info.email)}};
    if (region == Region::australia) other.emplace_back("Withdraw_Auth_State", authInfoText(info.state));
    other.emplace_back("WithDraw_Auth_Other_LivingCity", authInfoText(info.city));
    other.emplace_back("WithDraw_Auth_Other_ContractAddress", authInfoText(info.address));
    if (region == Region::australia) other.emplace_back("Withdraw_Auth_Postcode", authInfoText(info.postcode));
    other.emplace_back("WithDraw_Auth_Other_BirthDay", authInfoText(info.birthdayDate));
    // The model supplies the gender as display text, so unlike the other rows it doesn't go
    // through authInfoText.
    other.emplace_back("WithDraw_Auth_Other_Gender", info.u_localizedGenterString());
    // The order matters: viewForHeaderInSection chooses its titles by index, 0 for the basic
    // details and 1 for the others.
    sections_ = {std::move(basic), std::move(other)};
}

int PXMCashOutAuthInfoVC::numberOfSectionsInTableView(ui::TableView&) { return static_cast<int>(sections_.size()); }

int PXMCashOutAuthInfoVC::numberOfRowsInSection(ui::TableView&, int section) {
    // An index outside the sections answers 0 rows, which also covers the table before a model has
    // arrived.
    if (section < 0 || section >= static_cast<int>(sections_.size())) return 0;
    return static_cast<int>(sections_[static_cast<std::size_t>(section)].size());
}

std::shared_ptr<ui::TableViewCell> PXMCashOutAuthInfoVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                              const ui::IndexPath& indexPath) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto cell = tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMBaseTVCL>(), indexPath);
    // The indexes are not checked here. They hold because the counts given to the table come from
    // the same sections_, so whoever changes sections_ must reload the table before it asks for
    // cells again.
    const Row& row = sections_[static_cast<std::size_t>(indexPath.section)][static_cast<std::size_t>(indexPath.row)];
    // Text, fonts and colours are set on every call, because a dequeued cell may still carry
    // another row's content.
    cell->textLabel()->setText(BundleEx::localized(row.first));
    cell->textLabel()->setFont(ui::Font::system(kAuthInfoRowFont));
    cell->textLabel()->setTextColor(theme.subtitleColor);
    cell->detailTextLabel()->setText(row.second);
    cell->detailTextLabel()->setFont(ui::Font::system(kAuthInfoRowFont));
    cell->detailTextLabel()->setTextColor(theme.titleColor);
    return cell;
}

std::optional<double> PXMCashOutAuthInfoVC::heightForHeaderInSection(ui::TableView&, int) { return kAuthInfoHeaderHeight; }

std::shared_ptr<ui::View> PXMCashOutAuthInfoVC::viewForHeaderInSection(ui::TableView& tableView, int section) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto header = tableView.dequeueReusableHeaderFooterViewWithIdentifier(kAuthInfoHeaderId);
    header->setBackgroundColor(theme.backgroundColor);
    header->contentView()->setBackgroundColor(theme.backgroundColor);
    // A new header has no tagged label yet, so the ring and the label are built below. A reused
    // one already has both and skips that block; without this check each reuse would stack another
    // pair on top.
    auto label = std::dynamic_pointer_cast<ui::Label>(header->contentView()->viewWithTag(kAuthInfoTitleTag));
    if (!label) {
        ui::View& content = *header->contentView();
        auto ring = std::make_shared<ui::View>();
        ring->setBackgroundColor(theme.backgroundColor);
        ring->layer()->setBorderWidth(kAuthInfoRingBorder);
        ring->layer()->setBorderColor(theme.mainColor);
        // Half the side makes the square a circle: side 14 gives radius 7, and the border of 4
        // leaves an opening 6 wide.
        ring->layer()->setCornerRadius(kAuthInfoRingSide / 2);
        ring->setClipsToBounds(true);
        label = std::make_shared<ui::Label>();
        label->setTag(kAuthInfoTitleTag);
        label->setFont(ui::Font::system(kAuthInfoHeaderFont));
        label->setTextColor(theme.titleColor);
        pxm_addChildView(content, ring);
        pxm_addChildView(content, label);
        const double padding = theme.xPadding;
        pxm_createMasonries(*ring, [&content, padding](ui::ConstraintMaker& make) {
            make.left().equalTo(content).offset(padding);
            make.centerY().equalTo(content);
            make.width().height().equalTo(kAuthInfoRingSide);
        });
        // The label is placed against the ring, so both have to be in the content view before this
        // point.
        pxm_createMasonries(*label, [&content, &ring](ui::ConstraintMaker& make) {
            make.left().equalTo(ui::rightAnchor(*ring)).offset(kAuthInfoHeaderGap);
            make.right().equalTo(content);
            make.centerY().equalTo(*ring);
        });
    }
    // Set outside the block above because a reused header may still show the other section's
    // title. An index beyond 1 gets an empty title.
    label->setText(section == 0   ? BundleEx::localized("WithDraw_Auth_Basic_Title")
                   : section == 1 ? BundleEx::localized("WithDraw_Auth_Other_Title")
                                  : std::string());
    return header;
}

// Opens the form for editing. If one is already in the navigation stack, the screen goes back to
// it and leaves its contents alone, so there are never two forms on the stack through this path.
// Otherwise a new form is filled from this screen and pushed. Without a navigation controller
// nothing happens.
void PXMCashOutAuthInfoVC::p_gotoAuthInputController() {
    const auto navigation = navigationController();
    if (!navigation) return;
    for (const auto& screen : navigation->viewControllers()) {
        if (auto form = std::dynamic_pointer_cast<PXMCashOutAuthInputVC>(screen)) {
            navigation->popToViewController(*form, true);
            return;
        }
    }
    // The form receives the details, amount, channel and update flag before the push, so it has
    // them by the time it is shown.
    auto form = std::make_shared<PXMCashOutAuthInputVC>();
    form->setDrawInfoModel(infoModel_);
    form->setAmount(amount_);
    form->setIsUpdate(true);
    form->setChannelModel(channelModel_);
    navigation->pushViewController(form, true);
}

void PXMCashOutAuthInfoVC::p_onConfirmAction() {
    // quoted takes this HUD down again, so each path that answers the request has to end there.
    // shared_from_this requires the screen to be owned by a shared_ptr.
    showHUDLoading(*view());
    // The answer keeps the screen until it comes: the quote is always handled.
    p_getCalcuteModel([self = std::static_pointer_cast<PXMCashOutAuthInfoVC>(shared_from_this())](
                          const PXMResponseResult& result) { self->quoted(result); });
}

void PXMCashOutAuthInfoVC::p_getCalcuteModel(PXMBaseNetwork::Completion block) {
    // Without a channel the request goes out with no channel id. The model class named here must
    // stay the one that quoted reads through record, or the quote would not be found.
    PXMCashOutNetwork::calcuteDrawOrderWithMoney(amount_, channelModel_ ? channelModel_->id : std::nullopt,
                                                 PXMResponseResult::modelClass<PXMCashOutCalcuteDTO>(),
                                                 std::move(block));
}

void PXMCashOutAuthInfoVC::quoted(const PXMResponseResult& result) {
    // Comes before the result is examined, so the loading HUD is gone both when a message is shown
    // and when the confirm view opens.
    dismissHUDLoading(*view());
    const auto quote = result.record<PXMCashOutCalcuteDTO>();
    // An answer marked as successful but carrying no quote is handled like a failure, so the
    // dereference below always has a quote.
    if (!result.isSuccess() || !quote) {
        showHUDMessage(*view(), result.responseMessage().value_or(""));
        return;
    }
    // The confirm view gets the same amount_ and channel id that the quote was requested with;
    // keep the two calls in step, or the user would confirm figures worked out for something else.
    // Unlike the quote's callback, the one given here does not itself keep the screen alive.
    PXMCashOutConfirmVW::showDrawConfirmView(
        *quote, amount_, channelModel_ ? channelModel_->id : std::nullopt,
        std::static_pointer_cast<ui::ViewController>(shared_from_this()),
        core::weakCallback(this, [](PXMCashOutAuthInfoVC& self, const std::optional<std::string>& withdrawNo) {
            self.withdrawalSubmitted(withdrawNo);
        }));
}

// Last step of the flow. The number is passed on even when it is missing, since the callee deals
// with that case.
void PXMCashOutAuthInfoVC::withdrawalSubmitted(const std::optional<std::string>& withdrawNo) {
    PXMCashOutAuditResultVC::replaceSummaryAfterWithdrawal(*this, withdrawNo);
}
