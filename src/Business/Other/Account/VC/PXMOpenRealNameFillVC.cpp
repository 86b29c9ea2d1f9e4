/*
 * Runs the identity form of the account opening: it collects name, birthday, document type, number
 * and region, and sends them with the uploaded photos' addresses. Loading the screen builds the
 * views first and then fetches regions and document types; choosing a region in turn fetches its
 * minimum age and the extra photos it demands, which can clear the birthday and rebuild the photo
 * area. The entered values live in members, and the input views merely show them, so a change made
 * in code has to reach both. Submitting checks the values in a set order, pushes a confirmation
 * screen and sends the request when that screen calls back. The answer is then handled on
 * whichever screen is current.
 */
#include "Business/Other/Account/VC/PXMOpenRealNameFillVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/VC/New/PXMBirthdayAgeRule.h"
#include "Business/Other/Account/VC/PXMOpenRealNameInfoVC.h"
#include "Business/Other/Account/VW/new/PXMKycQuitAlert.h"
#include "Business/Other/Account/VW/new/PXMKycSuccessAT.h"
#include "Business/Other/Account/VW/new/PXMOpeningInputStyle.h"
#include "Business/User/Login/Input/PXMNormalInputVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+TextSize.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIView+Shake.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMLocalized.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "Util/PXMDispatchGroup.h"
#include "Util/Picker/PXMDatePickerVW.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "sdk/FacebookEvents.h"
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
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

#include <cmath>
#include <string>

namespace {

constexpr int kRealNameInputTag = 1000;
constexpr double kRealNameInputSideInset = 20;
constexpr double kRealNameCaptionOffset = 10;
constexpr double kRealNameFieldOffset = 8;
constexpr double kRealNameSubmitSideInset = 10;
constexpr double kRealNameSubmitHeight = 44;
constexpr double kRealNameSubmitBottom = 10;
constexpr double kRealNameEstimatedRowHeight = 70;
// Just above zero, so the section headers take practically no room.
constexpr double kRealNameHeaderHeight = 0.001;
constexpr double kRealNameTitleTop = 25;
constexpr double kRealNameTitleSide = 15;
constexpr double kRealNameSubBelowTitle = 8;
constexpr double kRealNameSubBottom = 20;
constexpr int32_t kRealNameInitialYears = 20;
constexpr double kRealNameRegionCaptionAlpha = 0.45;
// The name tip under section 0 and the region tip box under section 1.
constexpr double kRealNameTipSide = 15;
constexpr double kRealNameTipTop = 12;
constexpr double kRealNameTipBottom = 4;
constexpr double kRealNameTipExtraHeight = 11;
constexpr double kRealNameBoxSide = 20;
constexpr double kRealNameBoxTop = 10;
constexpr double kRealNameBoxCornerRadius = 8;
constexpr double kRealNameBoxExtraHeight = 41;
constexpr ui::EdgeInsets kRealNameBoxInsets = {10, 35, 12, 15};
const ui::Rect kRealNameBoxIconFrame = {10, 13, 15, 12};
constexpr double kRealNameMeasureHeight = 10000;
constexpr unsigned kRealNamePrimaryAction = 1;

// The row codes of each section.
const std::vector<std::vector<int>>& realNameRows() {
    static const std::vector<std::vector<int>> rows = {{PXMOpenRealNameFillVC::kRowName},
                                                       {PXMOpenRealNameFillVC::kRowBirthday,
                                                        PXMOpenRealNameFillVC::kRowDocumentType,
                                                        PXMOpenRealNameFillVC::kRowDocumentNumber,
                                                        PXMOpenRealNameFillVC::kRowRegion}};
    return rows;
}

struct RealNameRowText {
    const char* caption;
    const char* placeholder;
};

RealNameRowText realNameRowText(int code) {
    switch (code) {
        case PXMOpenRealNameFillVC::kRowName: return {"Open_Data_RealName", "Open_Real_Name_PlaceHolder"};
        case PXMOpenRealNameFillVC::kRowBirthday: return {"WithDraw_Auth_Other_BirthDay", "WithDraw_Auth_Other_BirthDay"};
        case PXMOpenRealNameFillVC::kRowDocumentType: return {"WithDraw_Auth_Basic_IDType", "Open_Real_Certificate_PlaceHolder"};
        case PXMOpenRealNameFillVC::kRowDocumentNumber: return {"WithDraw_Auth_Basic_IDNumber", "Open_Real_DocumentId"};
        // The region row arrives here, as would a new row code that was given no case of its own.
        default: return {"Open_Real_Country", "Open_Real_Country"};
    }
}

// Rows whose value is chosen from a picker or sheet. makeCell disables typing in them, and
// didSelectRowAtIndexPath opens the choice, so a new picked row needs an entry in both places.
bool realNameIsPickedRow(int code) {
    return code == PXMOpenRealNameFillVC::kRowBirthday || code == PXMOpenRealNameFillVC::kRowDocumentType ||
           code == PXMOpenRealNameFillVC::kRowRegion;
}

// An absent value and an empty one count alike: a field that was typed in and then cleared holds
// an empty string, not nullopt.
bool realNameIsBlank(const std::optional<std::string>& text) { return !text || text->empty(); }

std::shared_ptr<ui::Label> makeRealNameLabel(const std::string& text, const ui::Font& font, const ui::Color& colour,
                                             double width) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setFont(font);
    label->setTextColor(colour);
    label->setTextAlignment(ui::TextAlignment::left);
    label->setNumberOfLines(0);
    // Lets a label of several lines work out its wrapped height, which the head view and the name
    // tip depend on.
    label->setPreferredMaxLayoutWidth(width);
    return label;
}

}  // namespace

PXMOpenRealNameFillVC::PXMOpenRealNameFillVC() : PXMBaseTBVC(ui::TableViewStyle::grouped) {}

// Gives a shared pointer to this form for calls that want an owner or a parent controller. It
// relies on shared_from_this, so the form must already be held by a shared_ptr; it cannot be used
// in the constructor.
std::shared_ptr<PXMOpenRealNameFillVC> PXMOpenRealNameFillVC::self() {
    return std::static_pointer_cast<PXMOpenRealNameFillVC>(shared_from_this());
}

void PXMOpenRealNameFillVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    // A default limit is in force from the start, so the birthday picker has an upper bound even
    // before the region's page information arrives or if it never does.
    setAgeLimit(kDefaultAgeLimit);
    // Comes before p_request, because the answers write into the table, the header and the inputs
    // created here.
    p_setupViews();
    p_request();
}

// Minimum age and page information.

void PXMOpenRealNameFillVC::setAgeLimit(int32_t limit) {
    ageLimit_ = limit;
    if (!birthString_ || PXMBirthdayAgeRule::passes(*birthString_, limit, PXMBirthdayAgeRule::today())) return;
    birthString_.reset();
    writeField(kRowBirthday, "");
}

// Reads the minimum age from a whole number, a float without a fraction or a short string of
// digits, and gives nullopt for anything else. So 18, 18.0 and "18" all give 18, while 18.5,
// "18a", an empty string and a missing key give nothing, and pageInfoAnswered then leaves the
// limit alone.
std::optional<int32_t> PXMOpenRealNameFillVC::adultAgeOf(const nlohmann::ordered_json& pageInfo) {
    const auto found = pageInfo.find("adultAge");
    if (found == pageInfo.end()) return std::nullopt;
    if (found->is_number_integer() || found->is_number_unsigned()) {
        const int64_t value = found->get<int64_t>();
        // An unsigned number too large for int64_t turns negative in the conversion and is turned
        // away here as well.
        if (value < 0 || value > 150) return std::nullopt;
        return static_cast<int32_t>(value);
    }
    if (found->is_number_float()) {
        const double value = found->get<double>();
        if (value < 0 || value > 150 || std::floor(value) != value) return std::nullopt;
        return static_cast<int32_t>(value);
    }
    if (!found->is_string()) return std::nullopt;
    const std::string text = found->get<std::string>();
    // Three digits at most and nothing but digits, so std::stoi can neither throw nor overflow. A
    // sign or a space makes the text unusable.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return static_cast<int32_t>(std::stoi(text));
}

// Counts true and the number 1 as set. A missing key, another number or a string, even "1", counts
// as not set.
bool PXMOpenRealNameFillVC::flagOf(const nlohmann::ordered_json& pageInfo, const char* key) {
    const auto found = pageInfo.find(key);
    if (found == pageInfo.end()) return false;
    if (found->is_boolean()) return found->get<bool>();
    if (found->is_number()) return found->get<double>() == 1;
    return false;
}

// Asks what the chosen region demands. On failure, or when the data is not an object, the age
// limit and the photo slots stay as they were for the previous region.
void PXMOpenRealNameFillVC::p_requestPageInfo() {
    showHUDLoading(*view());
    const std::optional<std::string> code = region_ ? region_->code : std::nullopt;
    PXMUserNetwork::getPageInfoWithRegion(code.value_or(""),
                                          core::weakCallback(this, [](PXMOpenRealNameFillVC& self,
                                                                      const PXMResponseResult& result) {
                                              dismissHUDLoading(*self.view());
                                              const auto* data = result.rawData();
                                              if (result.isSuccess() && data && data->is_object()) {
                                                  self.pageInfoAnswered(*data);
                                              }
                                          }));
}

void PXMOpenRealNameFillVC::pageInfoAnswered(const nlohmann::ordered_json& pageInfo) {
    // Without a usable minimum age the limit in force stays.
    if (const auto limit = adultAgeOf(pageInfo)) setAgeLimit(*limit);
    needAddress_ = flagOf(pageInfo, "provideAddrProof");
    // Both flags have to be written before handleAddressAndSelfie, since footView() reads them
    // while it lays out the slots. A key missing from the answer switches its slot off.
    needSelfie_ = flagOf(pageInfo, "provideSelfieWithID");
    handleAddressAndSelfie();
}

// Loading regions and document types.

void PXMOpenRealNameFillVC::p_request() {
    showHUDLoading(*view());
    const auto group = std::make_shared<PXMDispatchGroup>();
    p_requestRegion(group);
    p_requestDocumentTypes(group);
    group->notify(core::weakCallback(this, [](PXMOpenRealNameFillVC& self) { dismissHUDLoading(*self.view()); }));
}

// Fetches the regions in one of two ways. With a group, the caller owns the loading sign and this
// request just enters and leaves the group. With null, as when the region row is tapped before any
// list has arrived, it shows and hides its own sign.
void PXMOpenRealNameFillVC::p_requestRegion(const std::shared_ptr<PXMDispatchGroup>& group) {
    if (group) {
        group->enter();
    } else {
        showHUDLoading(*view());
    }
    PXMUserNetwork::getIdentityRegionListWithModelClass(
        PXMResponseResult::modelClass<PXMRegionDTO>(),
        [weak = core::weakSelf(this), group](const PXMResponseResult& result) {
            if (const auto self = weak.lock()) {
                if (!group) dismissHUDLoading(*self->view());
                // Data that is no list changes nothing.
                if (result.isSuccess() && std::holds_alternative<std::vector<PXMResponseResult::Record>>(result.responseData())) {
                    std::vector<PXMRegionDTO> regions;
                    for (const auto& record : result.records<PXMRegionDTO>()) regions.push_back(*record);
                    self->setRegions(std::move(regions));
                }
            }
            // Stands outside the check on self: every enter needs its leave, even when the form is
            // gone by the time the answer comes.
            if (group) group->leave();
        });
}

// Works like p_requestRegion, with or without a group. A failed answer leaves the earlier list in
// place, and a successful one replaces it whole.
void PXMOpenRealNameFillVC::p_requestDocumentTypes(const std::shared_ptr<PXMDispatchGroup>& group) {
    if (group) {
        group->enter();
    } else {
        showHUDLoading(*view());
    }
    PXMUserNetwork::getDocumentTypeWithModelClass(
        PXMResponseResult::modelClass<PXMMetaTraderDocumentTypeDTO>(),
        [weak = core::weakSelf(this), group](const PXMResponseResult& result) {
            if (const auto self = weak.lock()) {
                if (!group) dismissHUDLoading(*self->view());
                if (result.isSuccess() && std::holds_alternative<std::vector<PXMResponseResult::Record>>(result.responseData())) {
                    self->documentTypes_.clear();
                    for (const auto& record : result.records<PXMMetaTraderDocumentTypeDTO>()) {
                        self->documentTypes_.push_back(*record);
                    }
                }
            }
            if (group) group->leave();
        });
}

// Stores the list and preselects a region: the first whose code equals the user's own, otherwise
// the first in the list. For a user with code B and the list A, B, C that is B; with code D or no
// user it is A. An empty list selects nothing but still counts as loaded, so tapping the row does
// not ask again.
void PXMOpenRealNameFillVC::setRegions(std::optional<std::vector<PXMRegionDTO>> regions) {
    regions_ = std::move(regions);
    if (!regions_) return;
    const auto& user = PXMUserManager::sharedManager().user();
    const std::optional<std::string> own = user ? user->regionCode : std::nullopt;
    for (const PXMRegionDTO& region : *regions_) {
        if (own && region.code == own) {
            p_handleRegion(region);
            return;
        }
    }
    if (!regions_->empty()) p_handleRegion(regions_->front());
}

// Makes a region the current one, both for the preselection and for a tap in the sheet. The code
// kept in countryCode_ is what gets submitted, while countryString_ is for display. Page
// information is requested every time, even when the same region is chosen again.
void PXMOpenRealNameFillVC::p_handleRegion(const PXMRegionDTO& region) {
    region_ = region;
    countryString_ = region.desc;
    countryCode_ = region.code;
    showRegionText();
    tableView()->reloadData();
    p_requestPageInfo();
}

// Shows the region with a smaller, paler caption behind it, for instance "Name (Caption) ".
// Nothing happens while the row's input or the region's text is missing. Both p_handleRegion and
// makeCell call this, so whichever of the two comes later fills the field.
void PXMOpenRealNameFillVC::showRegionText() {
    const auto input = inputView(kRowRegion);
    if (!input || !countryString_) return;
    const std::string caption = " (" + BundleEx::localized("Open_Real_Country") + ") ";
    ui::TextField& field = *input->textField();
    ui::AttributedString text(*countryString_ + caption, {.font = field.font(), .foregroundColor = field.textColor()});
    // Restyles the caption's part alone; the region's own text keeps the font and colour of the
    // field.
    if (const auto range = text.rangeOf(caption)) {
        text.addAttributes({.font = ui::Font::system(12, ui::FontWeight::medium),
                            .foregroundColor = PXMThemeManager::sharedManager().titleColor.withAlpha(kRealNameRegionCaptionAlpha)},
                           *range);
    }
    field.setAttributedText(text);
}

// Screen and rows.

void PXMOpenRealNameFillVC::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setTitle(BundleEx::localized("Me_Edit_Name_Authentication"));
    // Sends the back button through p_showQuitAlert, so leaving can ask first.
    addBackLineButtonWithBlock(*this, core::weakCallback(this, [](PXMOpenRealNameFillVC& self) { self.p_showQuitAlert(); }));

    submitButton_ = createACustomStyleButtonWith(BundleEx::localized("Btn_Submit"), theme.themeTextColor,
                                                 ui::Font::system(16),
                                                 core::weakCallback(this, [](PXMOpenRealNameFillVC& self, ui::Button&) {
                                                     self.p_onSubmitAction();
                                                 }));
    submitButton_->setBackgroundColor(theme.mainColor);
    submitButton_->layer()->setCornerRadius(4);
    pxm_addChildView(*view(), submitButton_);
    pxm_createMasonries(*submitButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*view()).offset(kRealNameSubmitSideInset);
        make.right().equalTo(*view()).offset(-kRealNameSubmitSideInset);
        make.height().equalTo(kRealNameSubmitHeight);
        make.bottom().equalTo(*view()).offset(-PXMSystemProfile::safeAreaBottomAdapter(kRealNameSubmitBottom));
    });
    ui::TableView& table = *tableView();
    // Done after the submit button is in place, because the table's lower edge is tied to the
    // button's top.
    gpt_recreateMasonries(table, [this](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(*view());
        make.bottom().equalTo(ui::topAnchor(*submitButton_));
    });
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setEstimatedRowHeight(kRealNameEstimatedRowHeight);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    // fitTableHeaderAndFooter dereferences headView_, so the head view has to exist before that
    // call.
    headView_ = makeHeadView();
    fitTableHeaderAndFooter();
}

// Builds the title block above the rows. Its labels form an unbroken chain from top to bottom,
// which gives the view a height: a title 28 high and a subtitle 15 high make 25 + 28 + 8 + 15 + 20
// = 96.
std::shared_ptr<ui::View> PXMOpenRealNameFillVC::makeHeadView() {
    const auto& theme = PXMThemeManager::sharedManager();
    auto head = std::make_shared<ui::View>();
    head->setBackgroundColor(theme.backgroundColor);
    const double width = zt_shorterSide() - 2 * kRealNameTitleSide;
    const auto title = makeRealNameLabel(BundleEx::localized("Open_Real_Title"),
                                         CommonKit::numberFontWithFontName("FZDHTJW--GB1-0", 23), theme.titleColor, width);
    const auto subtitle =
        makeRealNameLabel(BundleEx::localized("Open_Real_SubTitle"), ui::Font::system(12), theme.lightTitleColor, width);
    pxm_addChildView(*head, title);
    pxm_addChildView(*head, subtitle);
    pxm_createMasonries(*title, [&head](ui::ConstraintMaker& make) {
        make.top().equalTo(*head).offset(kRealNameTitleTop);
        make.left().equalTo(*head).offset(kRealNameTitleSide);
        make.right().equalTo(*head).offset(-kRealNameTitleSide);
    });
    pxm_createMasonries(*subtitle, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*title);
        make.top().equalTo(ui::bottomAnchor(*title)).offset(kRealNameSubBelowTitle);
        make.bottom().equalTo(*head).offset(-kRealNameSubBottom);
    });
    return head;
}

void PXMOpenRealNameFillVC::fitTableHeaderAndFooter() {
    const double width = zt_shorterSide();
    // Calling footView() here creates the photo area if there is none, which is why footView_ can
    // be used directly further down.
    for (ui::View* part : {headView_.get(), footView().get()}) {
        // The width is binding and the height of 0 is a weak wish, so the constraints inside each
        // part decide how tall it becomes.
        const ui::Size size = ui::systemLayoutSizeFittingSize(*part, {width, 0}, ui::LayoutPriority::required,
                                                              ui::LayoutPriority::fittingSizeLevel);
        part->setFrame({0, 0, width, size.height});
    }
    tableView()->setTableHeaderView(headView_);
    tableView()->setTableFooterView(footView_);
}

// Gives the input of a row, or null while that row's cell has not been made. Callers have to
// check.
std::shared_ptr<PXMNormalInputVW> PXMOpenRealNameFillVC::inputView(Row row) const {
    const auto found = inputs_.find(row);
    return found == inputs_.end() ? nullptr : found->second;
}

// Writes to the screen alone and does nothing without a cell. The value must be stored in its
// member as well, from which makeCell fills the field when the cell is made later.
void PXMOpenRealNameFillVC::writeField(Row row, const std::string& text) {
    if (const auto input = inputView(row)) input->textField()->setText(text);
}

int PXMOpenRealNameFillVC::numberOfSectionsInTableView(ui::TableView&) {
    return static_cast<int>(realNameRows().size());
}

int PXMOpenRealNameFillVC::numberOfRowsInSection(ui::TableView&, int section) {
    return static_cast<int>(realNameRows()[section].size());
}

std::shared_ptr<ui::TableViewCell> PXMOpenRealNameFillVC::cellForRowAtIndexPath(ui::TableView&,
                                                                                const ui::IndexPath& indexPath) {
    const std::string identifier =
        "identifer-" + std::to_string(indexPath.section) + "-" + std::to_string(indexPath.row);
    // Each position keeps its own cell: later changes go straight into its input.
    auto& cell = cells_[identifier];
    if (!cell) cell = makeCell(realNameRows()[indexPath.section][indexPath.row], identifier);
    return cell;
}

// Builds the cell and its input for one row code and fills it with whatever value is already
// stored. Name and document number write back to their members as the user types; the picked rows
// get theirs from the picker or the sheets.
std::shared_ptr<ui::TableViewCell> PXMOpenRealNameFillVC::makeCell(int code, const std::string& identifier) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::standard, identifier);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    cell->contentView()->setBackgroundColor(theme.backgroundColor);
    auto input = PXMNormalInputVW::initWithFrame({});
    input->setTag(kRealNameInputTag);
    input->setNameLabelAlwaysShow(true);
    input->handleNameLabelOffsetY(kRealNameCaptionOffset, kRealNameFieldOffset);
    const RealNameRowText text = realNameRowText(code);
    styleOpeningInput(*input, BundleEx::localized(text.caption), BundleEx::localized(text.placeholder));
    ui::TextField& field = *input->textField();
    field.setRightView(nullptr);
    field.setSecureTextEntry(false);
    if (realNameIsPickedRow(code)) {
        // The field takes no typing; its value comes from the choice opened when the row is
        // selected.
        field.setEnabled(false);
        field.setRightView(std::make_shared<ui::ImageView>(ui::Image::named("icon_realname_triangle_down")));
        field.setRightViewMode(ui::TextField::ViewMode::always);
    }
    switch (code) {
        case kRowName:
            field.setText(name_.value_or(""));
            input->setTextLengthLimit(kNameLengthLimit);
            input->valueChangedBlock = core::weakCallback(
                this, [](PXMOpenRealNameFillVC& self, const std::string& typed) { self.name_ = typed; });
            break;
        case kRowDocumentNumber:
            field.setText(documentId_.value_or(""));
            input->valueChangedBlock = core::weakCallback(
                this, [](PXMOpenRealNameFillVC& self, const std::string& typed) { self.documentId_ = typed; });
            break;
        case kRowBirthday: field.setText(birthString_.value_or("")); break;
        case kRowDocumentType: field.setText(certString_.value_or("")); break;
        default: break;
    }
    // Has to come before showRegionText, which finds the field through inputs_.
    inputs_[code] = input;
    if (code == kRowRegion) showRegionText();
    ui::View& content = *cell->contentView();
    pxm_addChildView(content, input);
    pxm_createMasonries(*input, [&content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kRealNameInputSideInset);
        make.right().equalTo(content).offset(-kRealNameInputSideInset);
        // The shared input's own rows give the cell its height.
        make.top().bottom().equalTo(content);
    });
    return cell;
}

std::optional<double> PXMOpenRealNameFillVC::heightForHeaderInSection(ui::TableView&, int) {
    return kRealNameHeaderHeight;
}

std::shared_ptr<ui::View> PXMOpenRealNameFillVC::viewForHeaderInSection(ui::TableView&, int) {
    return std::make_shared<ui::View>();
}

std::optional<double> PXMOpenRealNameFillVC::heightForFooterInSection(ui::TableView&, int section) {
    if (section == 0) {
        const ui::Size tip = boundingRectWithfont(BundleEx::localized("Open_Real_Name_Tip"), ui::Font::system(12),
                                                  {zt_shorterSide() - 2 * kRealNameInputSideInset, kRealNameMeasureHeight});
        return tip.height + kRealNameTipExtraHeight;
    }
    const ui::Size box =
        boundingRectWithfont(BundleEx::localized("Open_Real_Country_Tip"), ui::Font::system(12, ui::FontWeight::medium),
                             {zt_shorterSide() - 4 * kRealNameBoxSide, kRealNameMeasureHeight});
    // Of the 41 extra points, 10 are the space above the box and 22 its upper and lower insets.
    // The box is not tied to the footer's bottom, so what is left over becomes a gap beneath it.
    return box.height + kRealNameBoxExtraHeight;
}

std::shared_ptr<ui::View> PXMOpenRealNameFillVC::viewForFooterInSection(ui::TableView&, int section) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto footer = std::make_shared<ui::View>();
    if (section == 0) {
        const auto tip = makeRealNameLabel(BundleEx::localized("Open_Real_Name_Tip"), ui::Font::system(12),
                                           theme.lightTitleColor, zt_shorterSide() - 2 * kRealNameTipSide);
        pxm_addChildView(*footer, tip);
        pxm_createMasonries(*tip, [&footer](ui::ConstraintMaker& make) {
            make.left().equalTo(*footer).offset(kRealNameTipSide);
            make.right().equalTo(*footer).offset(-kRealNameTipSide);
            make.top().equalTo(*footer).offset(kRealNameTipTop);
            // The tip is tied to top and bottom of the footer, unlike the box of the other
            // section, which keeps its own height.
            make.bottom().equalTo(*footer).offset(-kRealNameTipBottom);
        });
        return footer;
    }
    auto box = PXMLabel::labelWithInset(kRealNameBoxInsets, BundleEx::localized("Open_Real_Country_Tip"),
                                        ui::Color::fromHex("507DAE").value_or(theme.mainColor),
                                        ui::Font::system(12, ui::FontWeight::medium), ui::TextAlignment::left);
    box->setNumberOfLines(0);
    box->setPreferredMaxLayoutWidth(zt_shorterSide() - 2 * kRealNameBoxSide);
    box->setBackgroundColor(ui::Color::fromHex("E1F0FF").value_or(theme.backgroundColor));
    setCorner(*box, kRealNameBoxCornerRadius);
    auto notice = std::make_shared<ui::ImageView>(ui::Image::named("icon_realname_notice"));
    notice->setFrame(kRealNameBoxIconFrame);
    box->addSubview(notice);
    pxm_addChildView(*footer, box);
    pxm_createMasonries(*box, [&footer](ui::ConstraintMaker& make) {
        make.left().equalTo(*footer).offset(kRealNameBoxSide);
        make.right().equalTo(*footer).offset(-kRealNameBoxSide);
        make.top().equalTo(*footer).offset(kRealNameBoxTop);
    });
    return footer;
}

// Opens the choice that belongs to a picked row; name and document number fall through to the
// default, as they are typed in.
void PXMOpenRealNameFillVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    switch (realNameRows()[indexPath.section][indexPath.row]) {
        case kRowBirthday: p_showBirthdayPickerView(); break;
        case kRowRegion:
            if (!regions_) {
                // No list has arrived so far, so this tap fetches it again. The answer preselects
                // a region but opens no sheet; that takes another tap.
                p_requestRegion(nullptr);
                return;
            }
            showRegionSheet();
            break;
        case kRowDocumentType: showDocumentTypeSheet(); break;
        default: break;
    }
}

void PXMOpenRealNameFillVC::showRegionSheet() {
    if (!regions_ || regions_->empty()) return;
    auto sheet = std::make_shared<ui::AlertController>(BundleEx::localized("Open_Real_Country"), std::nullopt,
                                                       ui::AlertControllerStyle::actionSheet);
    for (const PXMRegionDTO& region : *regions_) {
        sheet->addAction(std::make_shared<ui::AlertAction>(
            region.desc.value_or(""), ui::AlertActionStyle::defaultStyle,
            core::weakCallback(this, [region](PXMOpenRealNameFillVC& self, ui::AlertAction&) {
                self.p_handleRegion(region);
            })));
    }
    sheet->addAction(std::make_shared<ui::AlertAction>(BundleEx::localized("Btn_Cancel"), ui::AlertActionStyle::cancel));
    presentViewController(sheet, true);
}

void PXMOpenRealNameFillVC::showDocumentTypeSheet() {
    auto sheet = std::make_shared<ui::AlertController>(BundleEx::localized("Open_Real_Certificate_PlaceHolder"),
                                                       std::nullopt, ui::AlertControllerStyle::actionSheet);
    for (const PXMMetaTraderDocumentTypeDTO& type : documentTypes_) {
        sheet->addAction(std::make_shared<ui::AlertAction>(
            type.name.value_or(""), ui::AlertActionStyle::defaultStyle,
            core::weakCallback(this, [type](PXMOpenRealNameFillVC& self, ui::AlertAction&) {
                // The name is what the row shows, the type is what gets checked and submitted, so
                // the two are set together. The copy held by the action does not depend on
                // documentTypes_ staying unchanged.
                self.certString_ = type.name;
                self.certType_ = type.type;
                self.writeField(kRowDocumentType, type.name.value_or(""));
                self.tableView()->reloadData();
            })));
    }
    sheet->addAction(std::make_shared<ui::AlertAction>(BundleEx::localized("Btn_Cancel"), ui::AlertActionStyle::cancel));
    presentViewController(sheet, true);
}

// Date of birth.

void PXMOpenRealNameFillVC::p_showBirthdayPickerView() {
    // Ends any typing first, so the keyboard does not stay up with the picker.
    ui::FirstResponder::endEditing(*view(), true);
    using Rule = PXMBirthdayAgeRule;
    const Rule::Day today = Rule::today();
    // Starts 20 years back, or further when the limit is higher: a limit of 18 gives 20 years, a
    // limit of 21 gives 21. A birthday already chosen takes precedence, provided its text can be
    // read as a day.
    Rule::Day initial = Rule::yearsAfter(today, -std::max(kRealNameInitialYears, ageLimit_));
    if (birthString_) initial = Rule::dayFromText(*birthString_).value_or(initial);
    auto picker = PXMDatePickerVW::init();
    picker->setPickerMode(ui::DatePickerView::Mode::date);
    // The picked text is stored as it is and later read back with Rule::dayFromText and checked by
    // setAgeLimit, so this format has to remain one that the rule can parse.
    picker->setDateFormat("yyyy-MM-dd");
    // The result is dereferenced unchecked, so kEarliestBirthday must be a valid day text.
    picker->setMinDate(Rule::startOfDayMs(*Rule::dayFromText(kEarliestBirthday)));
    picker->setMaxDate(Rule::startOfDayMs(Rule::latestBirthday(ageLimit_, today)));
    picker->setSelectDate(Rule::startOfDayMs(initial));
    picker->setAutoSelect(true);
    picker->setShowsUnitLabels(true);
    picker->setLanguage(PXMLocalized::sharedInstance().currentLanguage());
    picker->resultBlock = core::weakCallback(
        this, [](PXMOpenRealNameFillVC& self, int64_t, const std::string& text) { self.setBirthday(text); });
    birthdayPicker_ = picker;
    picker->show();
}

void PXMOpenRealNameFillVC::setBirthday(const std::string& text) {
    birthString_ = text;
    writeField(kRowBirthday, text);
    tableView()->reloadData();
}

// Checking, confirming and sending.

PXMOpenRealNameFillVC::Missing PXMOpenRealNameFillVC::firstMissing() const {
    if (realNameIsBlank(name_)) return Missing::name;
    if (realNameIsBlank(birthString_)) return Missing::birthday;
    if (realNameIsBlank(documentId_)) return Missing::documentNumber;
    // Tests the type code that is sent, not the name on display; the region below is likewise
    // tested by its code.
    if (realNameIsBlank(certType_)) return Missing::documentType;
    if (realNameIsBlank(countryCode_)) return Missing::region;
    if (realNameIsBlank(slots_[kSlotFront].url)) return Missing::front;
    if (realNameIsBlank(slots_[kSlotBack].url)) return Missing::back;
    if (needAddress_ && realNameIsBlank(slots_[kSlotAddress].url)) return Missing::address;
    if (needSelfie_ && realNameIsBlank(slots_[kSlotSelfie].url)) return Missing::selfie;
    return Missing::none;
}

// Maps a gap to the view to shake. A row without a cell gives null, which p_onSubmitAction allows
// for. The photo slots have a button in any case, since slotButton makes one when needed.
std::shared_ptr<ui::View> PXMOpenRealNameFillVC::missingView(Missing missing) {
    switch (missing) {
        case Missing::name: return inputView(kRowName);
        case Missing::birthday: return inputView(kRowBirthday);
        case Missing::documentNumber: return inputView(kRowDocumentNumber);
        case Missing::documentType: return inputView(kRowDocumentType);
        case Missing::region: return inputView(kRowRegion);
        case Missing::front: return slotButton(kSlotFront);
        case Missing::back: return slotButton(kSlotBack);
        case Missing::address: return slotButton(kSlotAddress);
        case Missing::selfie: return slotButton(kSlotSelfie);
        case Missing::none: return nullptr;
    }
    return nullptr;
}

// Shakes the first gap and stops, or pushes the confirmation screen with name and document number.
// Nothing is sent yet: the request starts when that screen calls submitBlock, and this form stays
// beneath it holding the data.
void PXMOpenRealNameFillVC::p_onSubmitAction() {
    if (const Missing missing = firstMissing(); missing != Missing::none) {
        if (const auto target = missingView(missing)) shake(target);
        return;
    }
    auto confirmation = std::make_shared<PXMOpenRealNameInfoVC>();
    confirmation->setName(name_);
    confirmation->setCardNumber(documentId_);
    confirmation->submitBlock = core::weakCallback(this, [](PXMOpenRealNameFillVC& self) { self.p_submitRequest(); });
    confirmation->setHidesBottomBarWhenPushed(true);
    if (const auto navigation = navigationController()) navigation->pushViewController(confirmation, true);
}

void PXMOpenRealNameFillVC::p_submitRequest() {
    // The loading sign goes on the screen in front, normally the confirmation, because this form
    // is covered at that moment.
    if (const auto screen = CommonKit::currentViewController()) showHUDLoading(*screen->view());
    PXMUserNetwork::updateIdenfierAuditWithName(
        name_, birthString_, documentId_, certType_, countryCode_, photos(), nullptr,
        core::weakCallback(this, [](PXMOpenRealNameFillVC& self, const PXMResponseResult& result) {
            self.submitAnswered(result.responseCode(), result.responseMessage());
        }));
}

// Ends the submission. Success refreshes the user's account information, returns to the root
// screen and then shows the success alert. A document that is already bound gets an alert whose
// button goes back one screen. Any other code shows the server's message and leaves the user where
// they are.
void PXMOpenRealNameFillVC::submitAnswered(int64_t code, const std::optional<std::string>& message) {
    const auto screen = CommonKit::currentViewController();
    if (code == PXMResponseResult::kCodeSuccess) {
        PXMAnalytics::logEvent("kyc");
        sdk::FacebookEvents::shared().logEvent(sdk::kAppEventNameUnlockedAchievement, nlohmann::ordered_json::object());
        // Held weakly, so the pending refresh does not keep a closed screen alive.
        const std::weak_ptr<ui::ViewController> weakScreen = screen;
        PXMMetaTraderACTManager::shardManager().getMTOpenUserInfoOnCompletionBlock(
            [weakScreen](bool, const std::optional<std::string>&) {
                if (const auto shown = weakScreen.lock()) dismissHUDLoading(*shown->view());
                if (const auto navigation = CommonKit::currentNavigationViewController()) {
                    navigation->popToRootViewController(true);
                }
                // The alert waits a moment after the pop begins and looks up the current
                // controller when it is due, so it lands on the screen then in front and not on
                // one being popped.
                core::dispatchAfter(kSuccessAlertDelayMs, [] {
                    PXMBaseAlertSTVW::create<PXMKycSuccessAT>()->showAlertViewStyleOnParentController(
                        CommonKit::currentViewController());
                });
            });
        return;
    }
    // From here on everything is shown on a screen, so without one there is nothing to do. Success
    // is handled above because it has to run regardless.
    if (!screen) return;
    if (code == kCodeDocumentBound) {
        dismissHUDLoading(*screen->view());
        const std::weak_ptr<ui::ViewController> weakScreen = screen;
        const auto alert = PXMAlertVW::viewWithTitle(
            std::nullopt, BundleEx::localized("ID_Card_Bound_Tip"),
            {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Confirm"), kRealNamePrimaryAction, [weakScreen] {
                const auto shown = weakScreen.lock();
                // Uses the navigation of the screen that was current when the answer came, and
                // does nothing if that screen is gone. If it was the confirmation, one pop returns
                // to this form with its entries intact.
                if (const auto navigation = shown ? shown->navigationController() : nullptr) {
                    navigation->popViewController(true);
                }
            })});
        alert->showAlertViewStyleOnParentController(screen);
        return;
    }
    showHUDMessage(*screen->view(), message.value_or(""));
}

// Decides how the back button leaves. When the stored information names a bonus above zero, the
// quit alert is shown in place of leaving. With no information, no bonus or a bonus of "0", the
// form returns to the root screen at once.
void PXMOpenRealNameFillVC::p_showQuitAlert() {
    const auto& kyc = PXMMetaTraderACTManager::shardManager().kycInfo();
    if (kyc && isAboveZeroDecimalText(kyc->bonus.value_or(""))) {
        PXMBaseAlertSTVW::create<PXMKycQuitAlert>()->showAlertViewStyleOnParentController(self());
        return;
    }
    if (const auto navigation = navigationController()) navigation->popToRootViewController(true);
}
