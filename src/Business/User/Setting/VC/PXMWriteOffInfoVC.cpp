/*
 * Builds a two-section form whose entries live in optional members rather than in the cells, and
 * submits it once every entry is present. Typed rows write to those members through change
 * callbacks, while the birthday and document type arrive from a picker and a sheet, and the selfie
 * as an address returned by an upload. Setting up the views comes before the request for document
 * types, since the loading indicator is shown over the form. Submitting runs in a fixed order:
 * find the first missing entry, ask for confirmation, send the request, then act on the answer.
 */
#include "Business/User/Setting/VC/PXMWriteOffInfoVC.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager+OpenAccount.h"
#include "Business/Other/Account/VC/New/PXMBirthdayAgeRule.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaFillCodeTVCL.h"
#include "Business/User/Login/Input/PXMNormalInputVW.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIView+PXMBorder.h"
#include "Extension/UIView+Shake.h"
#include "Info/BundleEx.h"
#include "Info/PXMLocalized.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/Picker/PXMDatePickerVW.h"
#include "Util/Upload/PXMImageUploadHelper.h"
#include "core/WeakSelf.h"
#include "ui/controller/AlertController.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/event/FirstResponder.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/view/Layer.h"

#include <variant>

namespace {

constexpr double kWriteOffFormSide = 20;
constexpr double kWriteOffFormSubmitSide = 10;
constexpr double kWriteOffFormSubmitHeight = 36;
constexpr double kWriteOffFormSubmitRadius = 18;
constexpr double kWriteOffFormSubmitBottom = 10;
constexpr double kWriteOffFormEstimatedRow = 60;
constexpr double kWriteOffFormSubtitleGap = 5;
constexpr double kSelfieSide = 15;
constexpr double kSelfieHeight = 110;
constexpr double kSelfieGap = 20;
constexpr double kSelfieRadius = 10;
constexpr int kWriteOffInputTag = 1000;
constexpr const char* kWriteOffTriangle = "icon_region_triangle";

// Maps a row to the localization key of its placeholder. The default branch serves the document
// number row, so a row added to the enum without its own case would show that text too.
const char* writeOffPlaceholderKey(long row) {
    switch (row) {
        case PXMWriteOffInfoVC::kRowName: return "Open_Real_Name_PlaceHolder";
        case PXMWriteOffInfoVC::kRowBirthday: return "WithDraw_Auth_Other_BirthDay";
        case PXMWriteOffInfoVC::kRowDocumentType: return "Open_Real_Certificate_PlaceHolder";
        default: return "Open_Real_DocumentId";
    }
}

// Absent and empty both count as blank, but spaces do not: a name of one space passes as filled.
bool writeOffIsBlank(const std::optional<std::string>& text) { return !text || text->empty(); }

std::shared_ptr<ui::Label> writeOffHeadLabel(const std::string& text, const ui::Font& font, const ui::Color& color) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(ui::TextAlignment::left);
    label->setNumberOfLines(0);
    // A label with unlimited lines needs a wrapping width to report its full height when the
    // header is measured. With a shorter side of 375 this gives 375 - 2 * 20 = 335, the same width
    // the side constraints leave it.
    label->setPreferredMaxLayoutWidth(zt_shorterSide() - 2 * kWriteOffFormSide);
    return label;
}

}  // namespace

void PXMWriteOffInfoVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    p_setupViews();
    // Asked last, so the form is already in place under the loading indicator and can be laid out
    // without the types; they are read only when the type sheet opens.
    p_requestDocumentTypes();
}

void PXMWriteOffInfoVC::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setTitle(BundleEx::localized("Setting_Write_Off"));
    // The order must match the enum values 0 to 3. Cells look their row up in this list, but taps
    // compare the raw index path row with the enum, so reordering only this list would open the
    // picker or the sheet from the wrong row.
    rows_ = {kRowName, kRowBirthday, kRowDocumentType, kRowDocumentNumber};
    submitButton_ = createACustomStyleButtonWith(BundleEx::localized("Btn_Submit"), theme.themeTextColor,
                                                 ui::Font::system(16),
                                                 core::weakCallback(this, [](PXMWriteOffInfoVC& self, ui::Button&) {
                                                     self.p_onSubmitAction();
                                                 }));
    submitButton_->setBackgroundColor(theme.mainColor);
    submitButton_->layer()->setCornerRadius(kWriteOffFormSubmitRadius);
    pxm_addChildView(*view(), submitButton_);
    pxm_createMasonries(*submitButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*view()).offset(kWriteOffFormSubmitSide);
        make.right().equalTo(*view()).offset(-kWriteOffFormSubmitSide);
        make.height().equalTo(kWriteOffFormSubmitHeight);
        make.bottom().equalTo(*view()).offset(-PXMSystemProfile::safeAreaBottomAdapter(kWriteOffFormSubmitBottom));
    });
    ui::TableView& table = *tableView();
    // The table's earlier constraints are replaced so that it ends at the top of the submit button
    // instead of running beneath it. The button must already be in the view by now, because a
    // constraint can only link views that share an ancestor.
    gpt_recreateMasonries(table, [this](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(*view());
        make.bottom().equalTo(ui::topAnchor(*submitButton_));
    });
    headView_ = makeHeadView();
    table.setTableHeaderView(headView_);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setEstimatedRowHeight(kWriteOffFormEstimatedRow);
    // Row heights come from the cells' own constraints, with 60 as the estimate until a row is
    // measured. This is why each input is pinned to both the top and the bottom of its cell.
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    // codeCell dequeues by index path, which requires this registration to have happened first, so
    // it has to stay ahead of the reload.
    registeReuseCellWithClass<PXMCashOutZotaFillCodeTVCL>(table);
    table.reloadData();
}

// A table header is placed by its frame, not by constraints, so its height is worked out here once
// and fixed. The vertical chain of 20 above the title, 5 between the labels and 20 below the
// subtitle makes the height 45 plus the two text heights.
std::shared_ptr<ui::View> PXMWriteOffInfoVC::makeHeadView() {
    const auto& theme = PXMThemeManager::sharedManager();
    auto head = std::make_shared<ui::View>();
    head->setBackgroundColor(theme.backgroundColor);
    const auto title = writeOffHeadLabel(BundleEx::localized("Open_Real_Title"),
                                         ui::Font::system(24, ui::FontWeight::medium), theme.titleColor);
    const auto subtitle =
        writeOffHeadLabel(BundleEx::localized("Open_Real_SubTitle"), ui::Font::system(12), theme.subtitleColor);
    pxm_addChildView(*head, title);
    pxm_addChildView(*head, subtitle);
    pxm_createMasonries(*title, [&head](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*head).offset(kWriteOffFormSide);
        make.right().equalTo(*head).offset(-kWriteOffFormSide);
    });
    pxm_createMasonries(*subtitle, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*title);
        make.top().equalTo(ui::bottomAnchor(*title)).offset(kWriteOffFormSubtitleGap);
        // This closes the vertical chain. Without it the fitting below would have nothing tying
        // the header's height to its labels.
        make.bottom().equalTo(*head).offset(-kWriteOffFormSide);
    });
    // The view may have no width yet at this point; the shorter screen side then stands in, so the
    // labels are not measured against a width of zero.
    const double width = view()->bounds().width() > 0 ? view()->bounds().width() : zt_shorterSide();
    // The width is required and the height has the lowest fitting priority, so the 0 passed as
    // height is only a wish that the labels' constraints override.
    const ui::Size size = ui::systemLayoutSizeFittingSize(*head, {width, 0}, ui::LayoutPriority::required,
                                                          ui::LayoutPriority::fittingSizeLevel);
    head->setFrame({0, 0, width, size.height});
    return head;
}

// Built on first use and then kept, because the table asks for both the footer's height and its
// view, and both must concern the same object. The selfie button is created here too, so it is
// null until the table has first asked for the footer.
const std::shared_ptr<ui::View>& PXMWriteOffInfoVC::footView() {
    if (footView_) return footView_;
    const auto& theme = PXMThemeManager::sharedManager();
    footView_ = std::make_shared<ui::View>();
    footView_->setBackgroundColor(theme.backgroundColor);
    selfieButton_ = std::make_shared<ui::Button>();
    // Gives the button a size before any layout pass, since the dashed border is added below while
    // the constraints have not yet run. On a shorter side of 375 it is 345 by 110, which matches
    // what the constraints later produce at that width.
    selfieButton_->setFrame({0, 0, zt_shorterSide() - 2 * kSelfieSide, kSelfieHeight});
    selfieButton_->setTitle(BundleEx::localized("Setting_Write_Off_Selfie_Tip"), ui::ControlState::normal);
    selfieButton_->setTitle("", ui::ControlState::selected);
    selfieButton_->setTitleColor(theme.subtitleColor, ui::ControlState::normal);
    selfieButton_->setTitleColor(ui::Color::rgb255(211, 211, 211), ui::ControlState::selected);
    selfieButton_->titleLabel()->setFont(ui::Font::system(12));
    selfieButton_->titleLabel()->setTextAlignment(ui::TextAlignment::center);
    selfieButton_->titleLabel()->setNumberOfLines(0);
    selfieButton_->layer()->setCornerRadius(kSelfieRadius);
    selfieButton_->setClipsToBounds(true);
    createViewDashBorderWithColor(*selfieButton_, ui::Color::black().withAlpha(0.5), ui::Color::clear(), kSelfieRadius,
                                  1, {4, 2});
    selfieButton_->addTarget(core::weakCallback(this, [](PXMWriteOffInfoVC& self, auto&&...) {
                                 self.p_onSelfieButtonAction();
                             }),
                             ui::ControlEvents::touchUpInside);
    pxm_addChildView(*footView_, selfieButton_);
    pxm_createMasonries(*selfieButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*footView_).offset(kSelfieSide);
        make.right().equalTo(*footView_).offset(-kSelfieSide);
        make.height().equalTo(kSelfieHeight);
        make.top().equalTo(*footView_).offset(kSelfieGap);
        make.bottom().equalTo(*footView_).offset(-kSelfieGap);
    });
    return footView_;
}

// Fills the list behind the document type sheet. The indicator is removed before the answer is
// judged, so a failure does not leave it on screen; the list then stays as it was, and if it is
// still empty the sheet offers only its cancel button.
void PXMWriteOffInfoVC::p_requestDocumentTypes() {
    showHUDLoading(*view());
    PXMUserNetwork::getDocumentTypeWithModelClass(
        PXMResponseResult::modelClass<PXMMetaTraderDocumentTypeDTO>(),
        core::weakCallback(this, [](PXMWriteOffInfoVC& self, const PXMResponseResult& result) {
            dismissHUDLoading(*self.view());
            // The data must be checked to hold a list of records before it is read as one, as a
            // successful answer may carry another kind of data. The old list is cleared only after
            // both checks pass.
            if (!result.isSuccess() ||
                !std::holds_alternative<std::vector<PXMResponseResult::Record>>(result.responseData())) {
                return;
            }
            self.documentTypes_.clear();
            for (const auto& record : result.records<PXMMetaTraderDocumentTypeDTO>()) {
                self.documentTypes_.push_back(*record);
            }
        }));
}

int PXMWriteOffInfoVC::numberOfSectionsInTableView(ui::TableView&) { return 2; }

// Section 0 holds the four input rows and section 1 the single code row; the selfie sits between
// them as the footer of section 0.
int PXMWriteOffInfoVC::numberOfRowsInSection(ui::TableView&, int section) {
    return section == 0 ? static_cast<int>(rows_.size()) : 1;
}

std::shared_ptr<ui::TableViewCell> PXMWriteOffInfoVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                            const ui::IndexPath& indexPath) {
    if (indexPath.section == 1) return codeCell(tableView, indexPath);
    const auto at = static_cast<std::size_t>(indexPath.row);
    // A row beyond the list falls back to the name row instead of reading past the end.
    const long row = at < rows_.size() ? rows_[at] : kRowName;
    // Each row has its own reuse identifier, such as identifer-0-2 for the document type, so a
    // recycled cell can only return to the row it was made for. It comes back as it is, with its
    // text and callbacks, and is not refilled from the members; code that changes a value must
    // therefore write it to the field as well.
    const std::string identifier =
        stringWithFormat("identifer-%@-%@", {std::to_string(indexPath.section), std::to_string(indexPath.row)});
    if (auto cell = tableView.dequeueReusableCellWithIdentifier(identifier)) return cell;
    return makeInputCell(row, identifier);
}

// Makes a row's cell and fills it from the stored entry, so a cell built later than its value
// still shows it. The name and document number store each change as it is typed; the other two
// rows are read-only displays of a choice made elsewhere.
std::shared_ptr<ui::TableViewCell> PXMWriteOffInfoVC::makeInputCell(long row, const std::string& identifier) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::standard, identifier);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    cell->setBackgroundColor(theme.backgroundColor);
    cell->contentView()->setBackgroundColor(theme.backgroundColor);
    auto input = PXMNormalInputVW::initWithFrame({});
    input->setTag(kWriteOffInputTag);
    ui::TextField& field = *input->textField();
    field.setRightView(nullptr);
    field.setSecureTextEntry(false);
    field.setAttributedPlaceholder(ui::AttributedString(BundleEx::localized(writeOffPlaceholderKey(row)),
                                                        {.font = ui::Font::system(13), .foregroundColor = theme.subtitleColor}));
    switch (row) {
        case kRowName:
            field.setText(name_.value_or(""));
            input->setTextLengthLimit(kNameLengthLimit);
            input->valueChangedBlock =
                core::weakCallback(this, [](PXMWriteOffInfoVC& self, const std::string& typed) { self.name_ = typed; });
            break;
        case kRowDocumentNumber:
            field.setText(cardNumber_.value_or(""));
            input->valueChangedBlock = core::weakCallback(
                this, [](PXMWriteOffInfoVC& self, const std::string& typed) { self.cardNumber_ = typed; });
            break;
        default:
            // The document type row shows the readable name in certificate_, not certificateType_,
            // which is the value checked and sent. The field is disabled because its text may come
            // only from the picker or the sheet that a tap on the row opens.
            field.setText((row == kRowBirthday ? birth_ : certificate_).value_or(""));
            field.setEnabled(false);
            field.setRightView(std::make_shared<ui::ImageView>(ui::Image::named(kWriteOffTriangle)));
            field.setRightViewMode(ui::TextField::ViewMode::always);
            break;
    }
    // The row value is the index into a list of exactly four inputs, so it must stay within 0 to
    // 3; a further form row needs that list enlarged. A newly made cell replaces the row's earlier
    // input, so field updates go to the latest one.
    inputs_[static_cast<std::size_t>(row)] = input;
    ui::View& content = *cell->contentView();
    pxm_addChildView(content, input);
    pxm_createMasonries(*input, [&content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kWriteOffFormSide);
        make.right().equalTo(content).offset(-kWriteOffFormSide);
        make.top().bottom().equalTo(content);
    });
    return cell;
}

// The one code cell is kept and handed out again on every reload, so the reloads after a picker or
// sheet choice do not lose a code already typed.
std::shared_ptr<ui::TableViewCell> PXMWriteOffInfoVC::codeCell(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    if (codeCell_) return codeCell_;
    codeCell_ = std::dynamic_pointer_cast<PXMCashOutZotaFillCodeTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMCashOutZotaFillCodeTVCL>(), indexPath));
    // If the dequeued cell is of another type, a plain one keeps the table going. The member stays
    // null, so the next request tries again.
    if (!codeCell_) return std::make_shared<ui::TableViewCell>();
    codeCell_->valueChangedBlock = core::weakCallback(this, [](PXMWriteOffInfoVC& self) {
        if (self.codeCell_) self.code_ = self.codeCell_->code();
    });
    return codeCell_;
}

// Null until the row's cell has been made, so callers test the result before using it.
std::shared_ptr<PXMNormalInputVW> PXMWriteOffInfoVC::inputView(Row row) const {
    return inputs_[static_cast<std::size_t>(row)];
}

// The first footer's height is measured from its constraints: 20 above, 110 for the button and 20
// below, 150 in all. The other section asks for 0.01 rather than 0, because a grouped table can
// take 0 as a request for its default spacing.
std::optional<double> PXMWriteOffInfoVC::heightForFooterInSection(ui::TableView&, int section) {
    if (section != 0) return 0.01;
    const ui::Size size = ui::systemLayoutSizeFittingSize(*footView(), {zt_shorterSide(), 0},
                                                          ui::LayoutPriority::required,
                                                          ui::LayoutPriority::fittingSizeLevel);
    return size.height;
}

std::shared_ptr<ui::View> PXMWriteOffInfoVC::viewForFooterInSection(ui::TableView&, int section) {
    return section == 0 ? footView() : nullptr;
}

std::optional<double> PXMWriteOffInfoVC::heightForHeaderInSection(ui::TableView&, int) { return 0.01; }

std::shared_ptr<ui::View> PXMWriteOffInfoVC::viewForHeaderInSection(ui::TableView&, int) { return nullptr; }

void PXMWriteOffInfoVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    if (indexPath.section != 0) return;
    if (indexPath.row == kRowBirthday) p_showBirthdayPickerView();
    if (indexPath.row == kRowDocumentType) showDocumentTypeSheet();
}

// Updates the visible text only; callers store the value in its member first. A row with no input
// yet is skipped without loss, since makeInputCell reads the member when it builds the cell.
void PXMWriteOffInfoVC::writeField(Row row, const std::string& text) {
    if (const auto input = inputView(row)) input->textField()->setText(text);
}

void PXMWriteOffInfoVC::p_showBirthdayPickerView() {
    // Editing ends first so that the keyboard does not stay up together with the picker.
    ui::FirstResponder::endEditing(*view(), true);
    using Rule = PXMBirthdayAgeRule;
    const Rule::Day today = Rule::today();
    // Reopening starts at the birthday chosen before; with none, or with text that cannot be read
    // as a day, it starts at today.
    const Rule::Day selected = birth_ ? Rule::dayFromText(*birth_).value_or(today) : today;
    auto picker = PXMDatePickerVW::init();
    picker->setPickerMode(ui::DatePickerView::Mode::date);
    // The picker's text is stored as the birthday and parsed again by dayFromText on the next
    // opening, so this format has to remain one that dayFromText reads.
    picker->setDateFormat("yyyy-MM-dd");
    // The parsed day is used without a check, so the earliest-birthday constant must always be a
    // readable date. Together with the next line it limits the choice to 1910-01-01 up to today.
    picker->setMinDate(Rule::startOfDayMs(*Rule::dayFromText(kEarliestBirthday)));
    picker->setMaxDate(Rule::startOfDayMs(today));
    picker->setSelectDate(Rule::startOfDayMs(selected));
    picker->setAutoSelect(true);
    picker->setShowsUnitLabels(true);
    picker->setLanguage(PXMLocalized::sharedInstance().currentLanguage());
    picker->resultBlock = core::weakCallback(this, [](PXMWriteOffInfoVC& self, int64_t, const std::string& text) {
        self.birth_ = text;
        self.writeField(kRowBirthday, text);
        self.tableView()->reloadData();
    });
    birthdayPicker_ = picker;
    picker->show();
}

void PXMWriteOffInfoVC::showDocumentTypeSheet() {
    auto sheet = std::make_shared<ui::AlertController>(BundleEx::localized("Open_Real_Certificate_PlaceHolder"),
                                                       std::nullopt, ui::AlertControllerStyle::actionSheet);
    for (const PXMMetaTraderDocumentTypeDTO& type : documentTypes_) {
        sheet->addAction(std::make_shared<ui::AlertAction>(
            type.name.value_or(""), ui::AlertActionStyle::defaultStyle,
            core::weakCallback(this, [type](PXMWriteOffInfoVC& self, ui::AlertAction&) {
                self.certificate_ = type.name;
                self.certificateType_ = type.type;
                self.writeField(kRowDocumentType, type.name.value_or(""));
                self.tableView()->reloadData();
            })));
    }
    sheet->addAction(std::make_shared<ui::AlertAction>(BundleEx::localized("Btn_Cancel"), ui::AlertActionStyle::cancel));
    presentViewController(sheet, true);
}

// Passes two callbacks to the upload helper: the first clears the preview, the second handles the
// outcome. What counts as a filled selfie is the returned address, not the picture on the button.
void PXMWriteOffInfoVC::p_onSelfieButtonAction() {
    // An identity picture: the upload type keeps it out of the disk's image cache.
    PXMImageUploadHelper::selectAndUploadImageWithType(
        PXMImageUploadHelper::kUserIdentityType, std::static_pointer_cast<ui::ViewController>(shared_from_this()),
        core::weakCallback(this, [](PXMWriteOffInfoVC& self, const ui::ImagePtr&) { self.showSelfie(nullptr); }),
        core::weakCallback(this, [](PXMWriteOffInfoVC& self, const ui::ImagePtr& image,
                                    const std::optional<std::string>& address,
                                    const std::optional<std::string>& message) {
            if (address) {
                self.selfieImageUrl_ = address;
                self.showSelfie(image);
                return;
            }
            // Without an address the previous one is dropped as well, so an earlier selfie no
            // longer satisfies the submission check and a new upload is needed. The message is
            // shown only if there is text in it.
            self.selfieImageUrl_ = std::nullopt;
            if (message && !message->empty()) showHUDMessage(*self.view(), *message);
        }));
}

// Sets the picture for both button states, so it does not depend on which one is active, and uses
// the selected state to mean that a picture is shown. Passing null removes the picture and returns
// the button to its normal state with the tip.
void PXMWriteOffInfoVC::showSelfie(const ui::ImagePtr& image) {
    selfieButton_->setBackgroundImage(image, ui::ControlState::normal);
    selfieButton_->setBackgroundImage(image, ui::ControlState::selected);
    selfieButton_->setSelected(image != nullptr);
}

// Checks in the order the form shows the entries, top to bottom, and stops at the first blank one.
// With only the name and the selfie filled, it returns birthday, and the later gaps come up on
// later attempts.
PXMWriteOffInfoVC::Missing PXMWriteOffInfoVC::firstMissing() const {
    if (writeOffIsBlank(name_)) return Missing::name;
    if (writeOffIsBlank(birth_)) return Missing::birthday;
    // Tests the type that is sent, not the name on display, because a listed record can have a
    // name without a type.
    if (writeOffIsBlank(certificateType_)) return Missing::documentType;
    if (writeOffIsBlank(cardNumber_)) return Missing::documentNumber;
    if (writeOffIsBlank(selfieImageUrl_)) return Missing::selfie;
    if (writeOffIsBlank(code_)) return Missing::code;
    return Missing::none;
}

// Draws attention to the single entry found missing and changes no stored value. Inputs and the
// code cell are tested for null because they exist only once the table has asked for their cells.
void PXMWriteOffInfoVC::signalMissing(Missing missing) {
    const auto redden = [this](Row row) {
        if (const auto input = inputView(row)) input->showRedErrorLineAndShake();
    };
    switch (missing) {
        case Missing::name: redden(kRowName); break;
        case Missing::birthday: redden(kRowBirthday); break;
        case Missing::documentType: redden(kRowDocumentType); break;
        case Missing::documentNumber: redden(kRowDocumentNumber); break;
        case Missing::selfie: shake(selfieButton_); break;
        case Missing::code:
            if (codeCell_) codeCell_->shakeAndShowBottomRedLine();
            break;
        case Missing::none: break;
    }
}

// Nothing is sent from here directly: a gap ends the attempt with a signal, and a complete form
// still needs the confirm button. The cancel action has no callback, so it leaves all entries as
// they are.
void PXMWriteOffInfoVC::p_onSubmitAction() {
    const Missing missing = firstMissing();
    if (missing != Missing::none) {
        signalMissing(missing);
        return;
    }
    PXMAlertVW::viewWithTitle(std::nullopt, BundleEx::localized("Setting_Write_Off_Final_Tip"),
                              {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0),
                               PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Confirm"), 1,
                                                               core::weakCallback(this, [](PXMWriteOffInfoVC& self) {
                                                                   self.p_writeOff();
                                                               }))})
        ->showAlertViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

// Reads the members when the user confirms, not when the button was first pressed. It does no
// checking of its own and relies on p_onSubmitAction having found every entry filled, so any new
// caller must make that check first.
void PXMWriteOffInfoVC::p_writeOff() {
    showHUDLoading(*view());
    PXMUserNetwork::destructionWithServerType(
        std::string(kServerType), code_, certificateType_, cardNumber_, selfieImageUrl_, name_,
        core::weakCallback(this, [](PXMWriteOffInfoVC& self, const PXMResponseResult& result) {
            self.onWriteOffAnswer(result);
        }));
}

// Takes the indicator away whatever the answer, then separates success from code 551, which shows
// a message and keeps the form open. Any other failure changes nothing further here, so the
// entries remain for another attempt.
void PXMWriteOffInfoVC::onWriteOffAnswer(const PXMResponseResult& result) {
    dismissHUDLoading(*view());
    if (result.isSuccess()) {
        // Returning to the root is left to the sheet's callback rather than done at once, so the
        // form stays beneath the sheet until then. If the form is no longer in a navigation stack,
        // the callback does nothing.
        PXMMetaTraderACTManagerOpenAccount::showOpenLiveReviewSheet(core::weakCallback(this, [](PXMWriteOffInfoVC& self) {
            if (const auto navigation = self.navigationController()) navigation->popToRootViewController(true);
        }));
    } else if (result.responseCode() == kCodeInReview) {
        showHUDMessage(*view(), BundleEx::localized("Setting_Write_Off_In_Review"));
    }
}
