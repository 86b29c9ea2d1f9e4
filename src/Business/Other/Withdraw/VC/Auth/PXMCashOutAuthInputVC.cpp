/*
 * Shows the form for the user's own withdrawal account, checks it and sends it to the server.
 * Loading starts the lookups, and when they finish a record is made if there is none and turned
 * into the rows of the user's region. From then on the rows, cells and pickers write into that one
 * shared record, which confirm checks and submits. The verification code is the exception: it
 * stays in its cell, which the form keeps hold of. After a successful save the record passes to
 * the summary screen, and this form leaves the navigation stack.
 */
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthInputVC.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/RMNavigationBar.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/VC/New/PXMBirthdayAgeRule.h"
#include "Business/Other/Withdraw/DTO/PXMBankListDTO.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthInfoVC.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthRegion.h"
#include "Business/Other/Withdraw/VC/Auth/PXMOldCashOutAuthSelectBankVC.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputArrowCL.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputBottomTextCL.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputDateCL.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputFooterVW.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputGenderCL.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputHeaderVW.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputNameCL.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputPhoneCL.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaFillCodeTVCL.h"
#include "Business/User/Login/Input/PXMPhoneInputVW.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/NSString+TextSize.h"
#include "Extension/SafeStringsJoin.h"
#include "Extension/UIApplication+EndEditing.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMLocalized.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDispatchGroup.h"
#include "Util/Picker/PXMDatePickerVW.h"
#include "core/ClassName.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controller/AlertController.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <limits>

namespace {

using RowType = PXMCashOutAuthInputRowType;
using CellType = PXMCashOutAuthInputCellType;
using Region = PXMCashOutAuthRegion;
using Mark = PXMCashOutAuthInputCheck::Mark;

// These indexes follow the order in which p_handleDataSource lists the sections; reordering one
// without the other puts the wrong titles over the rows.
constexpr int kAuthFormBasicSection = 0;
constexpr int kAuthFormOtherSection = 1;
constexpr int kAuthFormCodeSection = 2;
constexpr double kAuthFormButtonSide = 20;
constexpr double kAuthFormButtonHeight = 36;
constexpr double kAuthFormButtonCorner = 18;
constexpr double kAuthFormButtonFont = 16;
constexpr double kAuthFormBottomGap = 10;
constexpr double kAuthFormBarTop = 24;
constexpr double kAuthFormBarHeight = 40;
constexpr double kAuthFormTableSide = 15;
constexpr double kAuthFormTipFont = 10;
constexpr double kAuthFormTipCorner = 6;
constexpr double kAuthFormTipAlpha = 0.08;
// Added to the measured height of the tip text. It has to cover at least the label's top and
// bottom insets, 8 + 8 = 16, because the text is measured without them.
constexpr double kAuthFormTipRowExtra = 1 + 16;
// Width the tip text loses on its way from screen to label: the table's side margins, 15 + 15 =
// 30, and the label's left and right insets, 10 + 10 = 20.
constexpr double kAuthFormTipCardInsets = 30 + 20;
constexpr double kAuthFormCodeEstimate = 100;
constexpr int kAuthFormBackgroundGrey = 247;
constexpr uint32_t kAuthFormTipTextRgb = 0x808080;
constexpr unsigned kAuthFormSecondaryAction = 0;
constexpr unsigned kAuthFormPrimaryAction = 1;
constexpr const char* kAuthFormDateFormat = "yyyy-MM-dd";
constexpr const char* kAuthFormEmailCode = "EMAIL";
constexpr const char* kAuthFormTipCellClass = "UITableViewCell";

const ui::EdgeInsets kAuthFormTipInsets{8, 10, 8, 10};

std::string authFormLocalized(const char* key) { return BundleEx::localized(key); }

// The form asks for this title just in the regions accepted by authFormHasBranchCode, so of those
// the default case serves Brazil.
std::string authFormBranchCodeTitle(Region region) {
    switch (region) {
        case Region::india: return authFormLocalized("WithDraw_Auth_Basic_IFSCCode");
        case Region::europe: return "SWIFT Code";
        case Region::australia: return authFormLocalized("Withdraw_Auth_BSBCode");
        default: return authFormLocalized("Withdraw_Auth_BranchCode");
    }
}

std::string authFormAccountNumberTitle(Region region) {
    if (region == Region::europe) return "IBAN";
    if (region == Region::argentina) return authFormLocalized("Withdraw_Auth_CBU");
    return authFormLocalized("WithDraw_Auth_Basic_BankAccountNo");
}

// Keep this list equal to the regions of the branch code rule in PXMCashOutAuthInputCheck. With a
// region in that rule alone, confirm would fail over a row the form doesn't show.
bool authFormHasBranchCode(Region region) {
    return region == Region::india || region == Region::europe || region == Region::australia ||
           region == Region::brazil;
}

// The saved "code-number" phone, or, for a record without one, the dialling
// code of the user's region with no number yet: never the code last picked
// on this device for somebody's sign-in.
std::string authFormRegionPhone(const std::optional<std::string>& saved) {
    if (saved && !saved->empty()) return *saved;
    // A region with phone code "81" gives "81-". The text goes to the input view and not into the
    // record; the check treats a phone ending in "-" as one without a number.
    return PXMRunInfo::sharedManager().regionModel().phoneCode.value_or("") + "-";
}

// Decides both whether the account types are requested and whether their row is shown. The check's
// account type rule lists the same two regions and has to change along with this.
bool authFormHasAccountType(Region region) { return region == Region::brazil || region == Region::argentina; }

std::string authFormTipText() { return authFormLocalized("Withdraw_Auth_Basic_User_Tip"); }

// Gives the class part of a cell's reuse identifier. The cases have to name the same classes that
// makeCell creates, since fillCell casts by cell type without a test.
std::string authFormCellClass(CellType type) {
    switch (type) {
        case CellType::PXMCashOutAuthInputCellTypeNormal:
            return PXMBaseTVCL::tableViewCellID<PXMCashOutAuthInputNormalCL>();
        case CellType::PXMCashOutAuthInputCellTypeBottomText:
            return PXMBaseTVCL::tableViewCellID<PXMCashOutAuthInputBottomTextCL>();
        case CellType::PXMCashOutAuthInputCellTypeArrow:
            return PXMBaseTVCL::tableViewCellID<PXMCashOutAuthInputArrowCL>();
        case CellType::PXMCashOutAuthInputCellTypeDate:
            return PXMBaseTVCL::tableViewCellID<PXMCashOutAuthInputDateCL>();
        case CellType::PXMCashOutAuthInputCellTypeName:
            return PXMBaseTVCL::tableViewCellID<PXMCashOutAuthInputNameCL>();
        case CellType::PXMCashOutAuthInputCellTypePhone:
            return PXMBaseTVCL::tableViewCellID<PXMCashOutAuthInputPhoneCL>();
        case CellType::PXMCashOutAuthInputCellTypeGender:
            return PXMBaseTVCL::tableViewCellID<PXMCashOutAuthInputGenderCL>();
        case CellType::PXMCashOutAuthInputCellTypeCode:
            return PXMBaseTVCL::tableViewCellID<PXMCashOutZotaFillCodeTVCL>();
        case CellType::PXMCashOutAuthInputCellTypeTip:
            return kAuthFormTipCellClass;
    }
    return kAuthFormTipCellClass;
}

}  // namespace

PXMCashOutAuthInputVC::PXMCashOutAuthInputVC() : PXMBaseTBVC(ui::TableViewStyle::grouped) {
    setHidesBottomBarWhenPushed(true);
}

// Made on first use, so setSubmitting and the view setup can both call this without caring which
// comes first. Corner, position and parent are set in p_setupViews.
const std::shared_ptr<ui::Button>& PXMCashOutAuthInputVC::confirmButton() {
    if (confirmButton_) return confirmButton_;
    const auto& theme = PXMThemeManager::sharedManager();
    confirmButton_ = std::make_shared<ui::Button>();
    confirmButton_->setTitle(BundleEx::localized("Btn_Confirm"), ui::ControlState::normal);
    confirmButton_->titleLabel()->setFont(ui::Font::system(kAuthFormButtonFont));
    confirmButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    confirmButton_->setTitleColor(theme.themeTextColor.withAlpha(0.5), ui::ControlState::disabled);
    confirmButton_->setBackgroundColor(theme.mainColor);
    // The controller holds the button, so the callback goes back through a weak reference; a
    // strong one would keep both alive in a cycle.
    confirmButton_->addTarget(
        core::weakCallback(this, [](PXMCashOutAuthInputVC& self, ui::Control&) { self.p_onConfirmAction(); }),
        ui::ControlEvents::touchUpInside);
    return confirmButton_;
}

// The views come first because the request puts its loading view over them and ends by reloading
// the table. Until the lookups finish the form has no rows to show.
void PXMCashOutAuthInputVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    p_setupViews();
    p_request();
}

// Adds the button and the navigation bar before placing the table, whose top and bottom edges are
// tied to them.
void PXMCashOutAuthInputVC::p_setupViews() {
    setTitle(BundleEx::localized("WithDraw_Auth_Title"));
    ui::View& root = *view();
    root.setBackgroundColor(ui::Color::rgb255(kAuthFormBackgroundGrey, kAuthFormBackgroundGrey, kAuthFormBackgroundGrey));

    const auto headerImage = ui::Image::named("icon_mine_header_bg");
    auto headerView = std::make_shared<ui::ImageView>(headerImage);
    // Index 0 puts the image behind the views added after it, which is why the bar and the table
    // above it have clear backgrounds.
    root.insertSubview(headerView, 0);
    // Without the image the header gets height 0 and takes no room.
    const double imageHeight = headerImage ? headerImage->size().height : 0;
    pxm_createMasonries(*headerView, [&root, imageHeight](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(root);
        make.height().equalTo(imageHeight);
    });

    const auto& button = confirmButton();
    button->layer()->setCornerRadius(kAuthFormButtonCorner);
    button->setClipsToBounds(true);
    pxm_addChildView(root, button);
    pxm_createMasonries(*button, [&root](ui::ConstraintMaker& make) {
        make.left().equalTo(root).offset(kAuthFormButtonSide);
        make.right().equalTo(root).offset(-kAuthFormButtonSide);
        make.bottom().equalTo(root).offset(-PXMSystemProfile::safeAreaBottomAdapter(kAuthFormBottomGap));
        make.height().equalTo(kAuthFormButtonHeight);
    });

    navigationBar_ = RMNavigationBar::initWithFrame();
    navigationBar_->setBackgroundColor(ui::Color::clear());
    navigationBar_->titleLabel()->setText(BundleEx::localized("WithDraw_Auth_Title"));
    navigationBar_->titleLabel()->setTextColor(ui::Color::white());
    navigationBar_->onBackActionBlock = core::weakCallback(this, [](PXMCashOutAuthInputVC& self) {
        if (const auto navigation = self.navigationController()) navigation->popViewController(true);
    });
    auto clear = std::make_shared<ui::Button>();
    clear->setImage(ui::Image::named("icon_withdraw_clear_white"), ui::ControlState::normal);
    clear->addTarget(core::weakCallback(this, [](PXMCashOutAuthInputVC& self, ui::Control&) { self.p_onClearAction(); }),
                     ui::ControlEvents::touchUpInside);
    navigationBar_->setRightButton(clear);
    pxm_addChildView(root, navigationBar_);
    pxm_createMasonries(*navigationBar_, [&root](ui::ConstraintMaker& make) {
        make.left().right().equalTo(root);
        make.top().equalTo(root).offset(PXMSystemProfile::safeAreaTopAdapter(kAuthFormBarTop));
        make.height().equalTo(kAuthFormBarHeight);
    });

    ui::TableView& table = *tableView();
    table.setBackgroundColor(ui::Color::clear());
    table.setShowsVerticalScrollIndicator(false);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    // An estimate for rows whose height is worked out by layout. The code row is the one for which
    // heightForRowAtIndexPath returns the automatic dimension.
    table.setEstimatedRowHeight(kAuthFormCodeEstimate);
    // Just the header and footer classes are registered here. Cells are created by hand in
    // cellForRowAtIndexPath, because their identifiers contain the row's position and are not
    // known as a plain list of classes.
    registeAllReuseItemsWithClasses<PXMCashOutAuthInputHeaderVW, PXMCashOutAuthInputFooterVW>(table);
    gpt_recreateMasonries(table, [this, &root, &button](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*navigationBar_));
        make.left().equalTo(root).offset(kAuthFormTableSide);
        make.right().equalTo(root).offset(-kAuthFormTableSide);
        make.bottom().equalTo(ui::topAnchor(*button)).offset(-kAuthFormBottomGap);
    });
}

// Starts one or two lookups at once and fills the form when the last has answered. A failed lookup
// does not stop the form: document types then fall back to their raw code, and the account type
// sheet does not open.
void PXMCashOutAuthInputVC::p_request() {
    showPageLoadingView(*view());
    auto group = std::make_shared<PXMDispatchGroup>();
    // Entered before the call starts, so that an answer arriving at once cannot leave a group that
    // was not yet entered.
    group->enter();
    PXMUserNetwork::getDocumentTypeWithModelClass(
        PXMResponseResult::modelClass<PXMMetaTraderDocumentTypeDTO>(),
        [weakSelf = core::weakSelf(this), group](const PXMResponseResult& result) {
            const auto self = weakSelf.lock();
            if (self && result.isSuccess()) {
                // Replaces the earlier list instead of adding to it, so repeating the request
                // would not double the types.
                self->documentTypes_.clear();
                for (const auto& type : result.records<PXMMetaTraderDocumentTypeDTO>()) {
                    self->documentTypes_.push_back(*type);
                }
            }
            // Stands outside the success test on purpose: a failed answer has to leave the group
            // too, or the loading view would stay up and the rows would not appear.
            group->leave();
        });
    if (authFormHasAccountType(PXMCashOutAuthCurrentRegion())) {
        group->enter();
        PXMCashOutNetwork::getEpayCardAccountTypeWithModelClass(
            PXMResponseResult::modelClass<PXMCashOutZotaACTTypeDTO>(),
            [weakSelf = core::weakSelf(this), group](const PXMResponseResult& result) {
                const auto self = weakSelf.lock();
                if (self && result.isSuccess()) {
                    std::vector<PXMCashOutZotaACTTypeDTO> types;
                    for (const auto& type : result.records<PXMCashOutZotaACTTypeDTO>()) types.push_back(*type);
                    // Set after success alone, so an empty optional means the types were not
                    // obtained, while an empty list means the server had none.
                    self->accountTypes_ = std::move(types);
                }
                group->leave();
            });
    }
    // The rows are built before didLoadBlock runs, so whoever set the block finds the record and
    // the sections in place.
    group->notify(core::weakCallback(this, [](PXMCashOutAuthInputVC& self) {
        dismissPageLoadView(*self.view());
        self.p_handleInfoModel();
        if (self.didLoadBlock) self.didLoadBlock();
    }));
}

// Turns a document type code into the name shown to the user, using the list loaded by p_request.
// With a code of "7" that is not in the list, or is listed without a name, the result is "7"
// itself.
std::string PXMCashOutAuthInputVC::idTypeForDocumentType(const std::optional<std::string>& documentType) const {
    const auto found = std::find_if(documentTypes_.begin(), documentTypes_.end(),
                                    [&documentType](const auto& type) { return type.type == documentType; });
    if (found != documentTypes_.end() && found->name) return *found->name;
    return documentType.value_or("");
}

// Makes sure there is a record, then rebuilds the rows from it. It runs after the lookups and
// again after clearing. A record that already exists, such as one being updated, is left as it is.
void PXMCashOutAuthInputVC::p_handleInfoModel() {
    if (!drawInfoModel_) {
        const auto& openInfo = PXMMetaTraderACTManager::shardManager().openInfo();
        drawInfoModel_ = std::make_shared<PXMCashOutInfoDTO>();
        if (openInfo) {
            // The record's idType holds the readable name and not the code, which is why this has
            // to wait until the document types have been loaded.
            if (openInfo->documentType) drawInfoModel_->idType = idTypeForDocumentType(openInfo->documentType);
            drawInfoModel_->idNumber = openInfo->documentNo;
            drawInfoModel_->email = openInfo->email;
        }
        // The check has no rule for gender, so a new record gets a value here; otherwise a user
        // who leaves that row alone would send none.
        drawInfoModel_->gender = PXMCashOutInfoDTO::kGenderFemale;
    }
    p_handleDataSource();
}

// Builds a row whose text goes straight into one field of the record. Its block is called with new
// text, from the cell or from applyPicked, and updates the record and the row together, so a cell
// filled again later shows what will be sent.
PXMCashOutAuthInputVC::Row PXMCashOutAuthInputVC::makeRow(std::optional<std::string> content,
                                                          const std::string& placeholder, RowType rowType,
                                                          bool enabled) {
    // Captures the row type and not the row: a row holding a block that holds the row would keep
    // itself alive. Looking the row up by type also means a late call from before a rebuild
    // reaches the current row.
    auto block = [weakSelf = core::weakSelf(this), rowType](const std::string& text) {
        const auto self = weakSelf.lock();
        // The tip row is made by makeRow like the others but has no field in the record, so text
        // for it is dropped.
        if (!self || rowType == RowType::PXMCashOutAuthInputRowTypeUserTip) return;
        self->storeText(rowType, text);
        if (const auto row = self->p_getModelFromDataSource(rowType)) row->content = text;
    };
    return std::make_shared<PXMCashOutAuthInputCellDTO>(std::move(content), placeholder, rowType, 0, enabled,
                                                        std::move(block));
}

// For rows that don't map to a single text: dates, names, phone, gender and code. They carry no
// content or block from here; fillCell connects their cells to the record directly.
PXMCashOutAuthInputVC::Row PXMCashOutAuthInputVC::makeTypedRow(RowType rowType) {
    auto row = std::make_shared<PXMCashOutAuthInputCellDTO>();
    row->setRowType(rowType);
    return row;
}

// Lays out the rows for the user's region. India gets 9 rows in the first section, Brazil 12: it
// adds the CPF, the ID dates and the account type. A row type may appear once at most, since the
// lookups by type stop at the first match.
void PXMCashOutAuthInputVC::p_handleDataSource() {
    // Filling a cell reads the record without a null test, so no rows may exist before there is
    // one.
    if (!drawInfoModel_) return;
    const PXMCashOutInfoDTO& info = *drawInfoModel_;
    const Region region = PXMCashOutAuthCurrentRegion();
    std::vector<Row> basic;
    basic.push_back(makeRow(info.idType, authFormLocalized("WithDraw_Auth_Basic_IDType"),
                            RowType::PXMCashOutAuthInputRowTypeIDType, false));
    basic.push_back(makeRow(info.idNumber, authFormLocalized("WithDraw_Auth_Basic_IDNumber"),
                            RowType::PXMCashOutAuthInputRowTypeIDNumber, false));
    // This and the other region conditions below decide which rows exist. The regions in the
    // check's table have to follow them.
    if (region == Region::brazil) {
        basic.push_back(makeRow(info.cpf, authFormLocalized("Withdraw_Auth_CPF"), RowType::PXMCashOutAuthInputRowTypeCPF,
                                true));
    }
    if (region != Region::india) basic.push_back(makeTypedRow(RowType::PXMCashOutAuthInputRowTypeIDDates));
    basic.push_back(makeTypedRow(RowType::PXMCashOutAuthInputRowTypeName));
    basic.push_back(makeRow(info.middlename,
                            authFormLocalized("WithDraw_Auth_Basic_MiddleName") +
                                authFormLocalized("WithDraw_Auth_Basic_MiddleName_Optional"),
                            RowType::PXMCashOutAuthInputRowTypeMiddleName, true));
    // Both strings are empty because the tip cell takes its text from authFormTipText and not from
    // the row.
    basic.push_back(makeRow(std::string(), std::string(), RowType::PXMCashOutAuthInputRowTypeUserTip, true));
    // The last argument is false for values that aren't typed in here. The bank's name arrives
    // through applyPicked once one is chosen from the list.
    basic.push_back(makeRow(info.cardBank, authFormLocalized("WithDraw_Auth_Basic_BankName"),
                            RowType::PXMCashOutAuthInputRowTypeBank, false));
    if (region == Region::japan) {
        basic.push_back(makeRow(info.branchName, authFormLocalized("WithDraw_Auth_Basic_BranchName"),
                                RowType::PXMCashOutAuthInputRowTypeBranchName, true));
    }
    if (authFormHasBranchCode(region)) {
        basic.push_back(makeRow(info.branchCode, authFormBranchCodeTitle(region),
                                RowType::PXMCashOutAuthInputRowTypeBranchCode, true));
    }
    basic.push_back(makeRow(info.cardNumber, authFormAccountNumberTitle(region),
                            RowType::PXMCashOutAuthInputRowTypeAccountNumber, true));
    // The row shows the description, while the check tests accountType, the code behind it.
    // applyAccountType sets both, so the two stay in step.
    if (authFormHasAccountType(region)) {
        basic.push_back(makeRow(info.accountTypeDesc, authFormLocalized("Withdrawal_Bank_Account_Type_Title"),
                                RowType::PXMCashOutAuthInputRowTypeAccountType, false));
    }
    basic.push_back(makeTypedRow(RowType::PXMCashOutAuthInputRowTypePhone));

    std::vector<Row> other;
    other.push_back(makeRow(info.email, authFormLocalized("WithDraw_Auth_Other_Email"),
                            RowType::PXMCashOutAuthInputRowTypeEmail, true));
    if (region == Region::australia) {
        other.push_back(makeRow(info.state, authFormLocalized("Withdraw_Auth_State"),
                                RowType::PXMCashOutAuthInputRowTypeState, true));
    }
    other.push_back(makeRow(info.city, authFormLocalized("WithDraw_Auth_Other_LivingCity"),
                            RowType::PXMCashOutAuthInputRowTypeCity, true));
    other.push_back(makeRow(info.address, authFormLocalized("WithDraw_Auth_Other_ContractAddress"),
                            RowType::PXMCashOutAuthInputRowTypeAddress, true));
    if (region == Region::australia) {
        other.push_back(makeRow(info.postcode, authFormLocalized("Withdraw_Auth_Postcode"),
                                RowType::PXMCashOutAuthInputRowTypePostcode, true));
    }
    other.push_back(makeRow(info.birthdayDate, authFormLocalized("WithDraw_Auth_Other_BirthDay"),
                            RowType::PXMCashOutAuthInputRowTypeBirthday, false));
    other.push_back(makeTypedRow(RowType::PXMCashOutAuthInputRowTypeGender));

    // The code section holds one row in all regions, so that row stays at section 2, row 0 and
    // keeps its cell identifier when the rows are rebuilt.
    sections_ = {std::move(basic), std::move(other), {makeTypedRow(RowType::PXMCashOutAuthInputRowTypeCode)}};
    // The new rows show up through this reload; without it the cells would keep the contents of
    // the old ones.
    if (const auto& table = tableView()) table->reloadData();
}

// Writes a row's text into its field of the record, which has to exist. Names, dates, phone and
// gender are missing here because their cells write to the record through their own callbacks.
void PXMCashOutAuthInputVC::storeText(RowType rowType, const std::string& text) {
    PXMCashOutInfoDTO& info = *drawInfoModel_;
    switch (rowType) {
        case RowType::PXMCashOutAuthInputRowTypeIDType: info.idType = text; break;
        case RowType::PXMCashOutAuthInputRowTypeIDNumber: info.idNumber = text; break;
        case RowType::PXMCashOutAuthInputRowTypeCPF: info.cpf = text; break;
        case RowType::PXMCashOutAuthInputRowTypeMiddleName: info.middlename = text; break;
        // Stores the name alone. The bank's identifiers are set in applyBank, so a change of bank
        // has to go through there.
        case RowType::PXMCashOutAuthInputRowTypeBank: info.cardBank = text; break;
        case RowType::PXMCashOutAuthInputRowTypeAccountNumber: info.cardNumber = text; break;
        case RowType::PXMCashOutAuthInputRowTypeAccountType: info.accountTypeDesc = text; break;
        case RowType::PXMCashOutAuthInputRowTypeBranchName: info.branchName = text; break;
        case RowType::PXMCashOutAuthInputRowTypeBranchCode: info.branchCode = text; break;
        case RowType::PXMCashOutAuthInputRowTypeEmail: info.email = text; break;
        case RowType::PXMCashOutAuthInputRowTypeState: info.state = text; break;
        case RowType::PXMCashOutAuthInputRowTypeAddress: info.address = text; break;
        case RowType::PXMCashOutAuthInputRowTypePostcode: info.postcode = text; break;
        case RowType::PXMCashOutAuthInputRowTypeCity: info.city = text; break;
        case RowType::PXMCashOutAuthInputRowTypeBirthday: info.birthdayDate = text; break;
        // Reached by rows without a single text field of their own; they leave the record
        // unchanged.
        default: break;
    }
}

// Null means that the current region has no such row, or that the rows have not been built yet.
PXMCashOutAuthInputVC::Row PXMCashOutAuthInputVC::p_getModelFromDataSource(RowType rowType) const {
    for (const auto& section : sections_) {
        for (const Row& row : section) {
            if (row->rowType() == rowType) return row;
        }
    }
    return nullptr;
}

// An absent row gives {0, 0}, which is also the true position of the ID type row. Where a row may
// be missing, ask p_getModelFromDataSource first, as p_getCellWithType does.
ui::IndexPath PXMCashOutAuthInputVC::p_getIndexWithType(RowType rowType) const {
    for (std::size_t section = 0; section < sections_.size(); ++section) {
        for (std::size_t row = 0; row < sections_[section].size(); ++row) {
            if (sections_[section][row]->rowType() == rowType) {
                return {static_cast<int>(section), static_cast<int>(row)};
            }
        }
    }
    return {0, 0};
}

// Null when the row or the table is missing, and also when the table has no cell for that position
// at the moment. Callers then simply skip the visual update.
std::shared_ptr<ui::TableViewCell> PXMCashOutAuthInputVC::p_getCellWithType(RowType rowType) {
    if (!p_getModelFromDataSource(rowType) || !tableView()) return nullptr;
    return tableView()->cellForRowAtIndexPath(p_getIndexWithType(rowType));
}

// Scrolls without animation because markFailure asks for the row's cell right afterwards, and the
// table should already be at its final position by then.
void PXMCashOutAuthInputVC::p_scrollToIndexPathWithType(RowType rowType) {
    if (!tableView()) return;
    tableView()->scrollToRowAtIndexPath(p_getIndexWithType(rowType), ui::TableViewScrollPosition::top, false);
}

// For section 1, row 3 the ending is "_SECTION_1_ROW_3", so two rows of the same cell class don't
// share an identifier.
std::string PXMCashOutAuthInputVC::p_cellID(const std::string& cellID, const ui::IndexPath& indexPath) {
    return SafeStringsJoin({cellID, "_SECTION_" + std::to_string(indexPath.section) + "_ROW_" +
                                        std::to_string(indexPath.row)});
}

int PXMCashOutAuthInputVC::numberOfSectionsInTableView(ui::TableView&) { return static_cast<int>(sections_.size()); }

int PXMCashOutAuthInputVC::numberOfRowsInSection(ui::TableView&, int section) {
    // The range is tested before the cast, because a negative section turned into an unsigned
    // index would become a huge one.
    if (section < 0 || section >= static_cast<int>(sections_.size())) return 0;
    return static_cast<int>(sections_[static_cast<std::size_t>(section)].size());
}

// Creates the cell class that belongs to the row's cell type and leaves its contents to fillCell.
// The tip cell is the exception and is finished here, as its text does not depend on the record.
std::shared_ptr<ui::TableViewCell> PXMCashOutAuthInputVC::makeCell(const Row& row, const std::string& identifier) {
    const auto style = ui::TableViewCellStyle::standard;
    switch (row->cellType()) {
        case CellType::PXMCashOutAuthInputCellTypeNormal:
            return PXMBaseTVCL::create<PXMCashOutAuthInputNormalCL>(style, identifier);
        case CellType::PXMCashOutAuthInputCellTypeBottomText:
            return PXMBaseTVCL::create<PXMCashOutAuthInputBottomTextCL>(style, identifier);
        case CellType::PXMCashOutAuthInputCellTypeArrow:
            return PXMBaseTVCL::create<PXMCashOutAuthInputArrowCL>(style, identifier);
        case CellType::PXMCashOutAuthInputCellTypeDate:
            return PXMBaseTVCL::create<PXMCashOutAuthInputDateCL>(style, identifier);
        case CellType::PXMCashOutAuthInputCellTypeName:
            return PXMBaseTVCL::create<PXMCashOutAuthInputNameCL>(style, identifier);
        case CellType::PXMCashOutAuthInputCellTypePhone:
            return PXMBaseTVCL::create<PXMCashOutAuthInputPhoneCL>(style, identifier);
        case CellType::PXMCashOutAuthInputCellTypeGender:
            return PXMBaseTVCL::create<PXMCashOutAuthInputGenderCL>(style, identifier);
        case CellType::PXMCashOutAuthInputCellTypeCode:
            return PXMBaseTVCL::create<PXMCashOutZotaFillCodeTVCL>(style, identifier);
        case CellType::PXMCashOutAuthInputCellTypeTip: {
            auto cell = std::make_shared<ui::TableViewCell>(style, identifier);
            cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
            auto label = std::make_shared<PXMLabel>();
            // Zero lines means no limit, so the tip can wrap. heightForRowAtIndexPath measures the
            // text with unlimited height to match.
            label->setNumberOfLines(0);
            label->setBackgroundColor(PXMThemeManager::sharedManager().mainColor.withAlpha(kAuthFormTipAlpha));
            label->layer()->setCornerRadius(kAuthFormTipCorner);
            label->setClipsToBounds(true);
            label->setU_edgeInset(kAuthFormTipInsets);
            label->setAttributedText(ui::AttributedString(
                authFormTipText(), {.font = ui::Font::system(kAuthFormTipFont),
                                    .foregroundColor = ui::Color::fromRgbValue(kAuthFormTipTextRgb)}));
            ui::View& content = *cell->contentView();
            pxm_addChildView(content, label);
            // The same padding is subtracted twice in heightForRowAtIndexPath. Changing one place
            // alone would make the text wrap at another width than the one measured.
            const double padding = PXMThemeManager::sharedManager().xPadding;
            pxm_createMasonries(*label, [&content, padding](ui::ConstraintMaker& make) {
                make.left().equalTo(content).offset(padding);
                make.right().equalTo(content).offset(-padding);
                make.top().bottom().equalTo(content);
            });
            return cell;
        }
    }
    // Reached by a value outside the listed cell types; the table still gets a plain cell and not
    // null.
    return std::make_shared<ui::TableViewCell>(style, identifier);
}

// Finds or creates the row's cell, takes off old error marks, then fills it from the row and the
// record.
std::shared_ptr<ui::TableViewCell> PXMCashOutAuthInputVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                               const ui::IndexPath& indexPath) {
    const Row& row = sections_[static_cast<std::size_t>(indexPath.section)][static_cast<std::size_t>(indexPath.row)];
    // One identifier per row: a cell only ever comes back for its own row,
    // with the dates and the gender it holds.
    const std::string identifier = p_cellID(authFormCellClass(row->cellType()), indexPath);
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    const bool created = !cell;
    if (created) cell = makeCell(row, identifier);
    // Marks are removed here, when a cell is next asked for, because a row scrolled out of view
    // may have no cell to reach at the moment of clearing. erase returns 1 for a waiting row and
    // forgets it, so the cell is unmarked once and later marks stay.
    if (staleMarkRows_.erase(row->rowType())) unmarkCell(*cell);
    fillCell(*cell, row, created);
    return cell;
}

// Puts the current values into a cell and connects its callbacks to the record. This runs again
// for reused cells, so each step has to be repeatable. The static casts rely on the identifier,
// which contains the class makeCell chose for this cell type.
void PXMCashOutAuthInputVC::fillCell(ui::TableViewCell& cell, const Row& row, bool created) {
    PXMCashOutInfoDTO& info = *drawInfoModel_;
    const auto weakSelf = core::weakSelf(this);
    switch (row->cellType()) {
        case CellType::PXMCashOutAuthInputCellTypeNormal:
            static_cast<PXMCashOutAuthInputNormalCL&>(cell).setModel(row);
            break;
        case CellType::PXMCashOutAuthInputCellTypeBottomText: {
            auto& hinted = static_cast<PXMCashOutAuthInputBottomTextCL&>(cell);
            hinted.setModel(row);
            hinted.setBottomText(row->bottomText());
            break;
        }
        case CellType::PXMCashOutAuthInputCellTypeArrow: {
            auto& arrow = static_cast<PXMCashOutAuthInputArrowCL&>(cell);
            arrow.setModel(row);
            // Keeps the row type by value and the controller weakly, so a tap that comes after a
            // rebuild still opens the right picker.
            arrow.tapBlock = [weakSelf, rowType = row->rowType()] {
                const auto self = weakSelf.lock();
                if (!self) return;
                if (rowType == RowType::PXMCashOutAuthInputRowTypeBank) {
                    // Editing ends before the bank list is pushed, so the keyboard of a text field
                    // does not stay up over the next screen.
                    pxm_endEditingInApplication();
                    self->p_getBankList();
                } else if (rowType == RowType::PXMCashOutAuthInputRowTypeAccountType) {
                    self->p_showBankAccountType();
                } else if (rowType == RowType::PXMCashOutAuthInputRowTypeBirthday) {
                    self->p_showBirthdayPickerView();
                }
            };
            break;
        }
        case CellType::PXMCashOutAuthInputCellTypeDate: {
            auto& dates = static_cast<PXMCashOutAuthInputDateCL&>(cell);
            dates.updateIssureDate(info.issueDate, info.expireDate);
            // Date changes go straight to the record, without storeText, since one row holds two
            // fields. The cell is filled from the same two fields whenever it comes back.
            dates.issureDateChangedBlock = [weakSelf](const std::string& text) {
                if (const auto self = weakSelf.lock()) self->drawInfoModel_->issueDate = text;
            };
            dates.expiredChangedBlock = [weakSelf](const std::string& text) {
                if (const auto self = weakSelf.lock()) self->drawInfoModel_->expireDate = text;
            };
            break;
        }
        case CellType::PXMCashOutAuthInputCellTypeName: {
            auto& names = static_cast<PXMCashOutAuthInputNameCL&>(cell);
            names.updateFirstName(info.firstname, info.lastname);
            names.firstNameChangeBlock = [weakSelf](const std::string& text) {
                if (const auto self = weakSelf.lock()) self->drawInfoModel_->firstname = text;
            };
            names.lastNameChangeBlock = [weakSelf](const std::string& text) {
                if (const auto self = weakSelf.lock()) self->drawInfoModel_->lastname = text;
            };
            break;
        }
        case CellType::PXMCashOutAuthInputCellTypePhone: {
            auto& phone = static_cast<PXMCashOutAuthInputPhoneCL&>(cell);
            // Set before the number is put in, so that a change reported while that happens would
            // reach the record as well.
            phone.phoneChangeBlock = [weakSelf](const std::string& text) {
                if (const auto self = weakSelf.lock()) self->drawInfoModel_->phone = text;
            };
            phone.phoneInputView()->setRegionPhone(authFormRegionPhone(info.phone));
            phone.phoneInputView()->setWeakNaigationController(navigationController());
            break;
        }
        case CellType::PXMCashOutAuthInputCellTypeGender: {
            auto& gender = static_cast<PXMCashOutAuthInputGenderCL&>(cell);
            // A rebuilt record (after clearing) shows its gender again: the
            // row always shows what will be sent.
            const bool recordMale = info.gender == PXMCashOutInfoDTO::kGenderMale;
            // A new cell has to be given its gender. A reused one is touched just when it
            // disagrees, for instance when male is still selected and clearing has made a new
            // record with the female default.
            if (created || gender.mealButton()->isSelected() != recordMale) gender.setGender(info.gender);
            gender.genderChangedBlock = [weakSelf](const std::string& value) {
                if (const auto self = weakSelf.lock()) self->drawInfoModel_->gender = value;
            };
            break;
        }
        case CellType::PXMCashOutAuthInputCellTypeCode: {
            auto& code = static_cast<PXMCashOutZotaFillCodeTVCL&>(cell);
            // Held so that confirm can read the code even with the row scrolled out of view. It is
            // taken on creation alone, as a reused cell is the one already held.
            if (created) codeCell_ = std::static_pointer_cast<PXMCashOutZotaFillCodeTVCL>(cell.shared_from_this());
            // Nothing has to follow the typing: the code is read from the cell when the user
            // confirms.
            code.valueChangedBlock = [] {};
            break;
        }
        case CellType::PXMCashOutAuthInputCellTypeTip:
            break;
    }
}

// Heights have to agree with what makeCell and fillCell put into the cells; rows with a hint or
// tip depend on the length of their text, the others on their class.
std::optional<double> PXMCashOutAuthInputVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const Row& row = sections_[static_cast<std::size_t>(indexPath.section)][static_cast<std::size_t>(indexPath.row)];
    switch (row->cellType()) {
        case CellType::PXMCashOutAuthInputCellTypeBottomText:
            return PXMCashOutAuthInputBottomTextCL::calculateRowHeightWithBottomText(row->bottomText());
        case CellType::PXMCashOutAuthInputCellTypeCode: return ui::TableView::kAutomaticDimension;
        case CellType::PXMCashOutAuthInputCellTypeTip: {
            // With a shorter screen side of 375 and a padding of 15, the text gets 375 - 50 - 30 =
            // 295. Taking the shorter side keeps the result the same when the screen is turned.
            const double width = zt_shorterSide() - kAuthFormTipCardInsets - 2 * PXMThemeManager::sharedManager().xPadding;
            return boundingRectWithfont(authFormTipText(), ui::Font::system(kAuthFormTipFont),
                                        {width, std::numeric_limits<double>::max()})
                       .height +
                   kAuthFormTipRowExtra;
        }
        case CellType::PXMCashOutAuthInputCellTypeDate: return PXMCashOutAuthInputDateCL::tableViewRowHeight();
        case CellType::PXMCashOutAuthInputCellTypeName: return PXMCashOutAuthInputNameCL::tableViewRowHeight();
        case CellType::PXMCashOutAuthInputCellTypePhone: return PXMCashOutAuthInputPhoneCL::tableViewRowHeight();
        case CellType::PXMCashOutAuthInputCellTypeGender: return PXMCashOutAuthInputGenderCL::tableViewRowHeight();
        // Serves the plain rows and the arrow rows, which thus share one height.
        default: return PXMCashOutAuthInputNormalCL::tableViewRowHeight();
    }
}

std::optional<double> PXMCashOutAuthInputVC::heightForHeaderInSection(ui::TableView&, int) {
    return PXMCashOutAuthInputHeaderVW::tableViewHeaderFooterViewHeight();
}

std::optional<double> PXMCashOutAuthInputVC::heightForFooterInSection(ui::TableView&, int) {
    return PXMCashOutAuthInputFooterVW::tableViewHeaderFooterViewHeight();
}

// Headers are reused between sections, so the title is set on each request. The lookup relies on
// the class registered in p_setupViews; without a header the section gets no view.
std::shared_ptr<ui::View> PXMCashOutAuthInputVC::viewForHeaderInSection(ui::TableView& tableView, int section) {
    auto header = std::dynamic_pointer_cast<PXMCashOutAuthInputHeaderVW>(tableView.dequeueReusableHeaderFooterViewWithIdentifier(
        PXMBaseTableViewHFVW::tableViewHeaderFooterViewID<PXMCashOutAuthInputHeaderVW>()));
    if (!header) return nullptr;
    if (section == kAuthFormBasicSection) {
        header->setTitle(authFormLocalized("WithDraw_Auth_Basic_Title"), authFormLocalized("WithDraw_Auth_Basic_SubTitle"));
    } else if (section == kAuthFormOtherSection) {
        header->setTitle(authFormLocalized("WithDraw_Auth_Other_Title"), authFormLocalized("WithDraw_Auth_Other_SubTitle"));
    } else if (section == kAuthFormCodeSection) {
        header->setTitle(authFormLocalized("Withdrawal_Phone_Verification_Code_Title1"),
                         authFormLocalized("Withdrawal_Phone_Verification_Code_Desc1"));
    }
    return header;
}

std::shared_ptr<ui::View> PXMCashOutAuthInputVC::viewForFooterInSection(ui::TableView& tableView, int) {
    return tableView.dequeueReusableHeaderFooterViewWithIdentifier(
        PXMBaseTableViewHFVW::tableViewHeaderFooterViewID<PXMCashOutAuthInputFooterVW>());
}

// Hands the record and the state of the code row to the check, and marks the first failure. A true
// result also tells the caller that the code cell exists and holds a code.
bool PXMCashOutAuthInputVC::p_checkInputValid() {
    // No record exists until the lookups have finished, so a confirm tapped before that ends here.
    if (!drawInfoModel_) return false;
    PXMCashOutAuthInputCheck::CodeRow codeRow;
    // The code cell exists once the table has asked for its row for the first time. Until then the
    // check reports a failure that names no row.
    codeRow.exists = codeCell_ != nullptr;
    if (codeCell_) codeRow.code = codeCell_->code();
    const auto failure = PXMCashOutAuthInputCheck::firstFailure(*drawInfoModel_, PXMCashOutAuthCurrentRegion(), codeRow);
    if (!failure) return true;
    markFailure(*failure);
    return false;
}

// Brings the failing row into view and marks it. The steps depend on their order: remember the
// rows, scroll, lay out, and then fetch the cell.
void PXMCashOutAuthInputVC::markFailure(const PXMCashOutAuthInputCheck::Failure& failure) {
    if (!failure.row) return;
    // Remembered before the cell is looked up, so that clearing the form can later remove the
    // marks from these rows, even those out of view by then.
    markedRows_.insert(*failure.row);
    if (failure.hintRow) markedRows_.insert(*failure.hintRow);
    p_scrollToIndexPathWithType(*failure.row);
    // Forces the layout after scrolling, so that a row which was off the screen gets its cell
    // before it is asked for on the next line.
    if (const auto& table = tableView()) table->layoutIfNeeded();
    const auto cell = p_getCellWithType(*failure.row);
    if (!cell) return;
    switch (failure.mark) {
        case Mark::field:
            // The tested cast lets a row whose cell is of another class go unmarked instead of
            // being misread.
            if (auto* plain = dynamic_cast<PXMCashOutAuthInputNormalCL*>(cell.get())) {
                plain->animationView()->shakeAndShowBottomRedLine();
            }
            break;
        case Mark::firstName:
        case Mark::lastName:
            if (auto* names = dynamic_cast<PXMCashOutAuthInputNameCL*>(cell.get())) {
                (failure.mark == Mark::firstName ? names->firstNameView() : names->lastNameView())
                    ->shakeAndShowBottomRedLine();
            }
            break;
        case Mark::issueDate:
        case Mark::expireDate:
            if (auto* dates = dynamic_cast<PXMCashOutAuthInputDateCL*>(cell.get())) {
                (failure.mark == Mark::issueDate ? dates->issureDateView() : dates->expireDateView())
                    ->shakeAndShowBottomRedLine();
            }
            break;
        case Mark::phone:
            if (auto* phone = dynamic_cast<PXMCashOutAuthInputPhoneCL*>(cell.get())) {
                phone->phoneInputView()->showRedErrorLineAndShake();
            }
            break;
        case Mark::code:
            if (codeCell_) codeCell_->shakeAndShowBottomRedLine();
            break;
        case Mark::none: break;
    }
    // For a city the hint belongs to the failing row itself; for a name in the wrong form it
    // belongs to the middle name row. A hint row without a cell gives a null pointer, which the
    // cast passes on, and nothing is shown.
    if (!failure.hintRow) return;
    const auto hintCell = p_getCellWithType(*failure.hintRow);
    if (auto* hinted = dynamic_cast<PXMCashOutAuthInputBottomTextCL*>(hintCell.get())) hinted->showRedText();
}

// Returns a cell to its normal look. The tests are separate and not a chain, so a cell that
// matches more than one class is reset for each of them.
void PXMCashOutAuthInputVC::unmarkCell(ui::TableViewCell& cell) {
    if (auto* plain = dynamic_cast<PXMCashOutAuthInputNormalCL*>(&cell)) plain->animationView()->showNormalBottomLine();
    if (auto* hinted = dynamic_cast<PXMCashOutAuthInputBottomTextCL*>(&cell)) hinted->showGreyText();
    if (auto* names = dynamic_cast<PXMCashOutAuthInputNameCL*>(&cell)) {
        // Both names are reset, and both dates below, because the marked rows are remembered by
        // row type, without which of the two fields failed.
        names->firstNameView()->showNormalBottomLine();
        names->lastNameView()->showNormalBottomLine();
    }
    if (auto* dates = dynamic_cast<PXMCashOutAuthInputDateCL*>(&cell)) {
        dates->issureDateView()->showNormalBottomLine();
        dates->expireDateView()->showNormalBottomLine();
    }
    if (auto* phone = dynamic_cast<PXMCashOutAuthInputPhoneCL*>(&cell)) phone->phoneInputView()->dismissRedErrorLine();
}

// Sends the record when no request is running and the check passes. The running test comes first,
// so a second tap neither sends again nor scrolls the form.
void PXMCashOutAuthInputVC::p_onConfirmAction() {
    if (isSubmitting_ || !p_checkInputValid()) return;
    setSubmitting(true);
    // The code cell is used without a null test because p_checkInputValid has just failed for a
    // missing one. isUpdate_ tells the request whether an existing account is being changed.
    PXMCashOutNetwork::addOrUpdateDrawAccount(
        *drawInfoModel_, codeCell_->code(), kAuthFormEmailCode, isUpdate_, nullptr,
        core::weakCallback(this, [](PXMCashOutAuthInputVC& self, const PXMResponseResult& result) {
            // Done before the result is looked at, so the button works again after a failure and
            // the loading display is gone before the message appears. The user's entries stay as
            // they were.
            self.setSubmitting(false);
            if (!result.isSuccess()) {
                showHUDMessage(*self.view(), result.responseMessage().value_or(""));
                return;
            }
            self.saved();
        }));
}

// Keeps the flag, the button and the loading display in step. A call with true has to be followed
// by one with false, or the form would stay locked.
void PXMCashOutAuthInputVC::setSubmitting(bool submitting) {
    isSubmitting_ = submitting;
    confirmButton()->setEnabled(!submitting);
    if (submitting) {
        showHUDLoading(*view());
    } else {
        dismissHUDLoading(*view());
    }
}

// Ends on the summary, whichever way the user came. From [A, summary, form] it goes back to [A,
// summary]; from [A, form] it pushes the summary and then takes the form out, which also gives [A,
// summary].
void PXMCashOutAuthInputVC::saved() {
    const auto navigation = navigationController();
    if (!navigation) return;
    for (const auto& screen : navigation->viewControllers()) {
        if (auto summary = std::dynamic_pointer_cast<PXMCashOutAuthInfoVC>(screen)) {
            // The summary gets the new record before the pop, so it comes into view with the saved
            // values.
            summary->updateInfoModel(drawInfoModel_);
            navigation->popToViewController(*summary, true);
            return;
        }
    }
    auto summary = std::make_shared<PXMCashOutAuthInfoVC>(drawInfoModel_, amount_, channelModel_);
    navigation->pushViewController(summary, true);
    // Going back from the summary skips this form.
    auto stack = navigation->viewControllers();
    // Compares addresses, so just this form is removed, even if the stack held another screen of
    // the same class.
    std::erase_if(stack, [this](const auto& screen) { return screen.get() == this; });
    // Kept as the last step because the stack may be the last owner of this controller; nothing
    // after it should touch a member. Without animation it does not compete with the push just
    // started.
    navigation->setViewControllers(std::move(stack), false);
}

// Asks first and clears when the user agrees; cancelling changes nothing. The lookups are not
// repeated, since the loaded types are still held.
void PXMCashOutAuthInputVC::p_onClearAction() {
    const auto clear = PXMAlertAction::actionWithTitle(
        BundleEx::localized("Btn_Confirm"), kAuthFormPrimaryAction, core::weakCallback(this, [](PXMCashOutAuthInputVC& self) {
            // Dropping the whole record also drops values with no row of their own, such as the
            // bank's identifiers. p_handleInfoModel then starts a new one from the account opening
            // details, so the form need not end up blank.
            self.drawInfoModel_.reset();
            // The emptied rows show no marks of the last check; the code row,
            // which keeps its text, keeps its mark.
            self.markedRows_.erase(RowType::PXMCashOutAuthInputRowTypeCode);
            // merge moves the rows across but leaves behind any that are already waiting, which is
            // why markedRows_ is still cleared afterwards.
            self.staleMarkRows_.merge(self.markedRows_);
            self.markedRows_.clear();
            // Comes after the marks have been handed over, because the reload asks for cells and
            // those look into staleMarkRows_.
            self.p_handleInfoModel();
        }));
    const auto alert = PXMAlertVW::viewWithTitle(
        std::nullopt, BundleEx::localized("WithDraw_Auth_Clear_Alert_Content"),
        {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), kAuthFormSecondaryAction), clear});
    alert->showAlertViewStyleOnParentController(core::weakSelf(this).lock());
}

// Takes over a picked value in the places that hold it: the row, the record through the row's
// block, and the cell if there is one. A row without a cell gets the text when fillCell next runs
// for it.
void PXMCashOutAuthInputVC::applyPicked(RowType rowType, const std::string& text) {
    const auto row = p_getModelFromDataSource(rowType);
    if (!row) return;
    row->content = text;
    // Rows from makeTypedRow may have no block, and calling an empty function object would throw.
    if (row->block) row->block(text);
    if (auto* arrow = dynamic_cast<PXMCashOutAuthInputArrowCL*>(p_getCellWithType(rowType).get())) {
        arrow->animationView()->updateTextFildText(text);
    }
}

void PXMCashOutAuthInputVC::p_getBankList() {
    auto picker = std::make_shared<PXMOldCashOutAuthSelectBankVC>();
    // The callback is weak because the picker may outlive the form; a choice made after the form
    // is gone is ignored.
    picker->selectBankBlock = core::weakCallback(
        this, [](PXMCashOutAuthInputVC& self, const PXMBankListDTO& bank) { self.applyBank(bank); });
    if (const auto navigation = navigationController()) navigation->pushViewController(picker, true);
}

// The identifiers have no row, so they go straight into the record, and both are replaced together
// so that they belong to the same bank. A bank without a name is stored as "", which the check
// reports as no bank chosen.
void PXMCashOutAuthInputVC::applyBank(const PXMBankListDTO& bank) {
    drawInfoModel_->bankId = bank.bankId;
    drawInfoModel_->locationId = bank.locationId;
    applyPicked(RowType::PXMCashOutAuthInputRowTypeBank, bank.bankName.value_or(""));
}

void PXMCashOutAuthInputVC::p_showBankAccountType() {
    // Covers both a lookup that failed, or was not made for this region, and one that returned no
    // types: a sheet with nothing but Cancel would be of no use.
    if (!accountTypes_ || accountTypes_->empty()) return;
    auto sheet = std::make_shared<ui::AlertController>(BundleEx::localized("Withdrawal_Bank_Account_Type_Title"),
                                                       std::nullopt, ui::AlertControllerStyle::actionSheet);
    for (const PXMCashOutZotaACTTypeDTO& type : *accountTypes_) {
        sheet->addAction(std::make_shared<ui::AlertAction>(
            type.accountTypeDesc.value_or(""), ui::AlertActionStyle::defaultStyle,
            core::weakCallback(this, [type](PXMCashOutAuthInputVC& self, ui::AlertAction&) {
                self.applyAccountType(type);
            })));
    }
    sheet->addAction(std::make_shared<ui::AlertAction>(BundleEx::localized("Btn_Cancel"), ui::AlertActionStyle::cancel));
    presentViewController(sheet, true);
}

// The code goes into the record here, as storeText handles just the description. A type without a
// description first stores null, then "" once applyPicked has run the row's block.
void PXMCashOutAuthInputVC::applyAccountType(const PXMCashOutZotaACTTypeDTO& type) {
    drawInfoModel_->accountType = type.accountType;
    drawInfoModel_->accountTypeDesc = type.accountTypeDesc;
    applyPicked(RowType::PXMCashOutAuthInputRowTypeAccountType, type.accountTypeDesc.value_or(""));
}

// Opens the date picker on the stored birthday and puts the chosen day into the row, the cell and
// the record. The keyboard is closed first so that the two don't share the screen.
void PXMCashOutAuthInputVC::p_showBirthdayPickerView() {
    pxm_endEditingInApplication();
    auto picker = PXMDatePickerVW::init();
    picker->setPickerMode(ui::DatePickerView::Mode::date);
    // The picked text is stored in the record in this form, for example "1990-05-17", and
    // dayFromText reads it back the next time the picker opens. The two have to agree.
    picker->setDateFormat(kAuthFormDateFormat);
    const auto stored = PXMBirthdayAgeRule::dayFromText(drawInfoModel_->birthdayDate.value_or(""));
    // Without a readable stored day the picker starts at today. That sets the starting position
    // alone; the record changes when the picker reports a result.
    picker->setSelectDate(PXMBirthdayAgeRule::startOfDayMs(stored ? *stored : PXMBirthdayAgeRule::today()));
    picker->setAutoSelect(true);
    picker->setShowsUnitLabels(true);
    picker->setLanguage(PXMLocalized::sharedInstance().currentLanguage());
    // Just the formatted text is used. The number passed along with it is ignored, so the format
    // set above decides what is saved.
    picker->resultBlock = core::weakCallback(this, [](PXMCashOutAuthInputVC& self, int64_t, const std::string& text) {
        self.applyPicked(RowType::PXMCashOutAuthInputRowTypeBirthday, text);
    });
    picker->show();
}
