/*
 * Shows the dialling regions in two tables that share this object as data source and delegate: the
 * base class's table with the recent picks and the full list, and a result table laid over it
 * while the search box holds text. One request fills regions_, from which both the recent section
 * and the search results are drawn. The table methods ask isResultTableView which table is
 * calling, and regionAt turns a row into a region for cells and taps alike. A pick is remembered
 * if it is new, handed to selectBlock, and the screen pops.
 */
#include "Business/User/Login/Region/PXMCountrySelectVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Kelvaro.h"
#include "Extension/UIImage+TintColor.h"
#include "Info/BundleEx.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Info/PXMRegionDTO.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/event/FirstResponder.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableViewCell.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kFieldInset = 15;
constexpr double kFieldTop = 10;
constexpr double kFieldHeight = 44;
constexpr double kFieldCornerRadius = 4;
constexpr double kSearchFieldFontSize = 12;
constexpr double kRowFontSize = 13;
constexpr double kHeaderFontSize = 13;
constexpr double kHeaderTextInset = 15;
const ui::Rect kMagnifierBox{0, 0, 28, 34};
// The image ends at 10 + 14 = 24 in a box 28 wide, which leaves 4 points before the typed text,
// and it has 10 points above and below.
const ui::Rect kMagnifierFrame{10, 10, 14, 14};
constexpr uint32_t kMagnifierColor = 0x3E536C;
constexpr double kHeaderBackgroundAlpha = 0.08;
constexpr int kRecentSection = 0;
// Used both to write and to read the stored picks, so a change here makes lists already on the
// device unreadable. A region code must not contain it.
constexpr char kCodeSeparator = ',';

using Regions = PXMCountrySelectVC::Regions;

// Keeps empty pieces: "CN,US" gives two parts, "CN," gives "CN" and an empty one, and an empty
// text gives a single empty part. For the last piece end is npos, and substr cuts the oversized
// count at the end of the text.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Blanks, not every white space: the search splits at single blanks only.
std::string trimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // A character other than a blank exists here, so the search from the back finds one too. For "
    // ab " first is 2 and the last is 3, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The word must come in upper case already; only the text is converted here. A missing text
// matches nothing, while an empty word matches whatever text is present.
bool containsIgnoringCase(const std::optional<std::string>& text, const std::string& upperWord) {
    return text && uppercaseString(*text).find(upperWord) != std::string::npos;
}

// The stored code has no plus sign, so it is added for display; a region without a code shows the
// bare sign.
std::string phoneCodeText(const PXMRegionDTO& region) { return "+" + region.phoneCode.value_or(""); }

// The text with the first occurrence of search, found whatever the case, in
// the highlight colour. Where upper-casing changes a text's length no place
// in it corresponds, and nothing is marked.
ui::AttributedString highlighted(const std::string& text, const std::string& search, const ui::Font& font,
                                 const ui::Color& color, const ui::Color& highlight) {
    ui::AttributedString result(text, ui::TextAttributes{.font = font, .foregroundColor = color});
    const std::string upperText = uppercaseString(text);
    const std::string upperSearch = uppercaseString(search);
    if (search.empty() || upperText.size() != text.size() || upperSearch.size() != search.size()) return result;
    const std::size_t at = upperText.find(upperSearch);
    if (at == std::string::npos) return result;
    // The slice keeps the text's own letters: searching "kong" in "Hong Kong" finds place 5 and
    // passes on "Kong". An exact copy of the slice is also a match whatever the case, so none can
    // stand before that place.
    changeWithText(result, text.substr(at, search.size()),
                   ui::TextAttributes{.font = font, .foregroundColor = highlight});
    return result;
}

}  // namespace

// A region is kept when each word occurs in its name or its code, in any order: "kong 85" finds a
// Hong Kong with code 852. No value means that nothing was left to search for, as opposed to an
// empty list, where nothing matched.
std::optional<Regions> PXMCountrySelectVC::filterWithString(const std::string& text, const Regions& dataSource) {
    std::string search = text;
    // Codes are stored without the plus sign, so "+86" and "+ 86" both have to become "86" to
    // match. A lone "+" becomes empty and ends without a value below.
    if (search.starts_with('+')) {
        std::erase(search, '+');
        search = trimBlanks(search);
    }
    search = trimBlanks(search);
    if (search.empty()) return std::nullopt;
    std::vector<std::string> words;
    // Two blanks in a row produce an empty word, which does no harm: it is found in any name or
    // code that is present.
    for (const std::string& word : split(search, ' ')) words.push_back(uppercaseString(word));
    Regions result;
    for (const auto& region : dataSource) {
        const bool matchesAll = std::all_of(words.begin(), words.end(), [&](const std::string& word) {
            return containsIgnoringCase(region->desc, word) || containsIgnoringCase(region->phoneCode, word);
        });
        if (matchesAll) result.push_back(region);
    }
    return result;
}

void PXMCountrySelectVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    view()->setBackgroundColor(ui::Color::white());
    navigationItem()->setTitle(BundleEx::localized("Region_Title"));
    // The views come before the request, whose loading page and answer work on them.
    p_setupViews();
    p_getRegionList();
}

void PXMCountrySelectVC::viewWillDisappear(bool animated) {
    PXMBaseTBVC::viewWillDisappear(animated);
    ui::FirstResponder::endEditing(*view(), true);
}

void PXMCountrySelectVC::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    auto header = std::make_shared<ui::View>();
    header->setBackgroundColor(theme.backgroundColor);
    view()->addSubview(header);
    ui::ConstraintMaker::makeConstraints(*header, [&](ui::ConstraintMaker& make) {
        make.top().left().right().equalTo(*view());
    });
    setupSearchHeader(*header);

    const std::shared_ptr<ui::TableView>& table = tableView();
    // The table gets new constraints here so that it starts below the search header instead of
    // where the base class put it.
    ui::ConstraintMaker::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*view());
        make.top().equalTo(ui::bottomAnchor(*header));
    });

    // Added after the main table and given the same edges, so that it covers it whenever it is
    // shown. It starts hidden because the search box is empty.
    resultTableView_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStyle::plain);
    resultTableView_->setBackgroundColor(theme.backgroundColor);
    resultTableView_->setSectionHeaderTopPadding(0);
    // This needs the screen to be owned by a shared pointer already, so the set-up belongs in
    // viewDidLoad and not in a constructor.
    const auto self = std::static_pointer_cast<PXMCountrySelectVC>(shared_from_this());
    resultTableView_->setDataSource(self);
    resultTableView_->setDelegate(self);
    resultTableView_->setHidden(true);
    view()->addSubview(resultTableView_);
    ui::ConstraintMaker::makeConstraints(*resultTableView_, [&](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*view());
        make.top().equalTo(ui::bottomAnchor(*header));
    });
}

void PXMCountrySelectVC::setupSearchHeader(ui::View& header) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    searchField_ = std::make_shared<ui::TextField>();
    searchField_->setBorderStyle(ui::TextField::BorderStyle::roundedRect);
    searchField_->layer()->setCornerRadius(kFieldCornerRadius);
    searchField_->setFont(ui::Font::system(kSearchFieldFontSize));
    searchField_->setTextColor(theme.titleColor);
    const std::string placeholder = BundleEx::localized("Region_Title");
    searchField_->setAttributedPlaceholder(ui::AttributedString(
        placeholder,
        ui::TextAttributes{.font = ui::Font::system(kSearchFieldFontSize), .foregroundColor = theme.subtitleColor}));
    searchField_->setReturnKeyType(ui::ReturnKeyType::search);

    auto magnifierBox = std::make_shared<ui::View>(kMagnifierBox);
    auto magnifier = std::make_shared<ui::ImageView>(
        zt_imageTintedWithColor(ui::Image::named("icon_search_1"), ui::Color::fromRgbValue(kMagnifierColor)));
    magnifier->setFrame(kMagnifierFrame);
    magnifierBox->addSubview(magnifier);
    searchField_->setLeftView(magnifierBox);
    searchField_->setLeftViewMode(ui::TextField::ViewMode::always);

    // The field belongs to the screen and keeps the action, so a strong reference here would keep
    // the screen alive through its own field.
    const std::weak_ptr<PXMCountrySelectVC> weakSelf =
        std::static_pointer_cast<PXMCountrySelectVC>(shared_from_this());
    searchField_->addTarget(
        [weakSelf](ui::Control& field) {
            if (const auto self = weakSelf.lock()) self->fieldValueChanged(static_cast<ui::TextField&>(field));
        },
        ui::ControlEvents::editingChanged);
    header.addSubview(searchField_);
    ui::ConstraintMaker::makeConstraints(*searchField_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(header).offset(kFieldInset);
        make.right().equalTo(header).offset(-kFieldInset);
        make.top().equalTo(header).offset(kFieldTop);
        make.height().equalTo(kFieldHeight);
        // The header has no height of its own; the field's insets give it one, 10 + 44 + 10 = 64,
        // and both tables begin below that.
        make.bottom().equalTo(header).offset(-kFieldTop);
    });
}

void PXMCountrySelectVC::p_getRegionList() {
    showPageLoadingView(*view());
    const std::weak_ptr<PXMCountrySelectVC> weakSelf =
        std::static_pointer_cast<PXMCountrySelectVC>(shared_from_this());
    PXMUserNetwork::getRegionCodeListWithClassModel(
        PXMResponseResult::modelClass<PXMRegionDTO>(), [weakSelf](const PXMResponseResult& result) {
            const auto self = weakSelf.lock();
            // The answer may come after the user has left, and then there is nothing to update.
            if (!self) return;
            dismissPageLoadView(*self->view());
            if (!result.isSuccess()) {
                showHUDMessage(*self->view(), result.responseMessage().value_or(""));
                // The lists stay as they were. On a first load that means empty, the recent
                // section included, because it is filled only after a success.
                return;
            }
            self->regions_ = result.records<PXMRegionDTO>();
            // The order matters: stored codes are looked up in the new list, and the reload then
            // reads both vectors.
            self->filterLocalCacheRegion(self->regions_);
            self->tableView()->reloadData();
        });
}

// Rebuilds the recent picks in their stored order. With nothing stored, the run info's current
// region stands in as the single entry, without being written to the device. A stored code that
// the list no longer holds is dropped: "CN,XX" with no XX in the list leaves CN alone.
void PXMCountrySelectVC::filterLocalCacheRegion(const Regions& regions) {
    cacheSelectArray_.clear();
    const std::optional<std::string> stored = PXMGeneralConfigPreferences::localSelectCacheRegion();
    if (!stored || stored->empty()) {
        cacheSelectArray_.push_back(std::make_shared<const PXMRegionDTO>(PXMRunInfo::sharedManager().regionModel()));
        return;
    }
    for (const std::string& code : split(*stored, kCodeSeparator)) {
        const auto found = std::find_if(regions.begin(), regions.end(),
                                        [&](const auto& region) { return region->code == code; });
        if (found != regions.end()) cacheSelectArray_.push_back(*found);
    }
}

void PXMCountrySelectVC::fieldValueChanged(ui::TextField& field) {
    const std::string& text = field.text();
    if (text.empty()) {
        // The old search text and results may stay, since the hidden table is not looked at and
        // the next typed character replaces both.
        resultTableView_->setHidden(true);
        return;
    }
    resultTableView_->setHidden(false);
    // Set before the reload, because the cells mark this text. It is the text as typed, not the
    // trimmed words of the filter.
    searchText_ = text;
    resultArray_ = filterWithString(text, regions_);
    resultTableView_->reloadData();
    // Blank input without a value and a search without matches look the same to the user: the
    // empty page, whose action does nothing.
    if (!resultArray_ || resultArray_->empty()) {
        showPageLoad(*resultTableView_, PXMPageLoadConfig::emptyConfig([] {}));
    } else {
        dismissPageLoadView(*resultTableView_);
    }
}

bool PXMCountrySelectVC::isResultTableView(const ui::TableView& tableView) const {
    return &tableView == resultTableView_.get();
}

// The one place where a table and a row become a region. The pointer is returned by value, so the
// region outlives a later change of the vectors, such as the insertion in rememberPick. A row
// outside the list gives null, which the callers test.
std::shared_ptr<const PXMRegionDTO> PXMCountrySelectVC::regionAt(ui::TableView& tableView,
                                                                 const ui::IndexPath& indexPath) const {
    // Static, so that the reference below can bind to it and no branch has to copy a list.
    static const Regions kNone;
    const Regions& list = isResultTableView(tableView)      ? (resultArray_ ? *resultArray_ : kNone)
                          : indexPath.section == kRecentSection ? cacheSelectArray_
                                                                : regions_;
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(indexPath.row)];
}

int PXMCountrySelectVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    return isResultTableView(tableView) ? 1 : 2;
}

int PXMCountrySelectVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    if (isResultTableView(tableView)) return resultArray_ ? static_cast<int>(resultArray_->size()) : 0;
    // The second section counts the whole list, so a recent pick appears in both sections.
    return static_cast<int>(section == kRecentSection ? cacheSelectArray_.size() : regions_.size());
}

std::shared_ptr<ui::TableViewCell> PXMCountrySelectVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                           const ui::IndexPath& indexPath) {
    static const std::string kIdentifier = "PXMCountrySelectVC";
    auto cell = tableView.dequeueReusableCellWithIdentifier(kIdentifier);
    if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::value1, kIdentifier);
    const auto region = regionAt(tableView, indexPath);
    // Without a region there is nothing to fill in, but the table still needs a cell.
    if (!region) return cell;
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const std::string name = region->desc.value_or("");
    const std::string code = phoneCodeText(*region);
    // The typed text is marked as one piece, while the filter works word by word. "kong hong"
    // therefore lists Hong Kong without marking anything in it.
    if (isResultTableView(tableView) && !searchText_.empty()) {
        cell->textLabel()->setAttributedText(highlighted(name, searchText_,
                                                         ui::Font::system(kRowFontSize, ui::FontWeight::medium),
                                                         theme.subtitleColor, theme.mainColor));
        cell->detailTextLabel()->setAttributedText(
            highlighted(code, searchText_, ui::Font::system(kRowFontSize), theme.titleColor, theme.mainColor));
        return cell;
    }
    cell->textLabel()->setFont(ui::Font::system(kRowFontSize));
    cell->textLabel()->setTextColor(theme.subtitleColor);
    cell->textLabel()->setText(name);
    cell->detailTextLabel()->setFont(ui::Font::system(kRowFontSize));
    cell->detailTextLabel()->setTextColor(theme.titleColor);
    cell->detailTextLabel()->setText(code);
    return cell;
}

std::optional<double> PXMCountrySelectVC::heightForRowAtIndexPath(ui::TableView& tableView,
                                                                  const ui::IndexPath& indexPath) {
    (void)tableView;
    (void)indexPath;
    return kRowHeight;
}

std::optional<double> PXMCountrySelectVC::heightForHeaderInSection(ui::TableView& tableView, int section) {
    (void)section;
    // The result table has one section and no header view, so a height here would leave an empty
    // strip above its first row.
    return isResultTableView(tableView) ? 0 : kHeaderHeight;
}

std::shared_ptr<ui::View> PXMCountrySelectVC::viewForHeaderInSection(ui::TableView& tableView, int section) {
    if (isResultTableView(tableView)) return nullptr;
    auto header = std::make_shared<ui::View>();
    header->setBackgroundColor(ui::Color::black(kHeaderBackgroundAlpha));
    auto label = std::make_shared<ui::Label>();
    label->setFont(ui::Font::system(kHeaderFontSize));
    label->setTextColor(PXMThemeManager::sharedManager().titleColor);
    label->setText(BundleEx::localized(section == kRecentSection ? "Region_Commoniy" : "Region_Other"));
    header->addSubview(label);
    ui::ConstraintMaker::makeConstraints(*label, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*header).offset(kHeaderTextInset);
        make.centerY().equalTo(*header);
    });
    return header;
}

void PXMCountrySelectVC::willDisplayHeaderView(ui::TableView& tableView, ui::View& view, int section) {
    (void)section;
    // Sets the tint again just before the header is shown, so that it holds even if the table has
    // changed the background since the view was made.
    if (!isResultTableView(tableView)) view.setBackgroundColor(ui::Color::black(kHeaderBackgroundAlpha));
}

void PXMCountrySelectVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    const auto region = regionAt(tableView, indexPath);
    if (!region) return;
    if (isResultTableView(tableView) || indexPath.section != kRecentSection) rememberPick(region);
    pick(*region);
}

void PXMCountrySelectVC::rememberPick(const std::shared_ptr<const PXMRegionDTO>& region) {
    const bool known = std::any_of(cacheSelectArray_.begin(), cacheSelectArray_.end(),
                                   [&](const auto& recent) { return recent->code == region->code; });
    if (known) return;
    cacheSelectArray_.insert(cacheSelectArray_.begin(), region);
    std::string codes;
    for (std::size_t i = 0; i < cacheSelectArray_.size(); ++i) {
        if (i > 0) codes += kCodeSeparator;
        codes += cacheSelectArray_[i]->code.value_or("");
    }
    PXMGeneralConfigPreferences::updateLocalSelectRegion(codes);
}

void PXMCountrySelectVC::pick(const PXMRegionDTO& region) {
    // The receiver gets the values before the pop, while this screen is still on the stack.
    if (selectBlock) selectBlock(region.code, region.desc, region.phoneCode);
    // The local pointer holds the navigation controller for the length of the call.
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}
