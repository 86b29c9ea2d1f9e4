/*
 * Runs the symbol search screen, which has two layers: category pages under a title bar, and a
 * results table that covers them while searching. On load the manager's categories are flattened
 * into plain entries; each edit of the field filters those entries and builds fresh records for
 * the results table. The category pages load their own symbols and are handed to the pager on
 * demand. The selected page index is shared by the bar, the pager and the navigation's back swipe,
 * which works only on the first page. The search field must be laid out first, since the other
 * views are placed from its lower edge.
 */
#include "Business/Quotation/VC/watch/PXMWatchSelectVC.h"

#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Model/PXMCategorySymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VC/watch/PXMWatchSelectListVC.h"
#include "Business/Quotation/VC/watch/PXMWatchSelectToggle.h"
#include "Business/Quotation/VW/watchList/PXMWatchSelectListTVCL.h"
#include "Extension/NSString+Kelvaro.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Util/Router/PXMQuotationDetailHandler.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/graphics/Image.h"
#include "ui/kit/CategoryIndicatorLineView.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kWatchSelectFieldLeft = 12;
constexpr double kWatchSelectFieldCornerRadius = 22;
constexpr double kWatchSelectCancelExtraWidth = 30;
constexpr double kWatchSelectContentGap = 10;
// The 16-point icon sits in the middle of the 44-point box: (44 - 16) / 2 = 14 on both axes.
const ui::Rect kWatchSelectIconBox{0, 0, 44, 44};
const ui::Rect kWatchSelectIconFrame{14, 14, 16, 16};

// The platform's whitespace set: space separators and the tab, not line breaks.
bool isWatchSelectTrimmed(unsigned char c) { return c == ' ' || c == '\t'; }

// Moves both ends inwards and copies once: " eur " has size 5, first stops at 1 and last at 4,
// giving "eur". For blank text first runs up to last, the second loop does nothing and the result
// is empty.
std::string watchSelectTrimmed(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isWatchSelectTrimmed(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && isWatchSelectTrimmed(static_cast<unsigned char>(text[last - 1]))) --last;
    return text.substr(first, last - first);
}

// Split at every single space: two spaces in a row give an empty piece.
std::vector<std::string> watchSelectPieces(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = text.find(' ', start);
        // For the last piece space is npos, so the count is far too large and substr cuts it at
        // the end of the text. "eur usd" gives substr(0, 3) and then everything from 4.
        parts.push_back(text.substr(start, space - start));
        if (space == std::string::npos) return parts;
        start = space + 1;
    }
}

// The piece must already be uppercase, as only the entry's values are converted here. Each value
// is searched on its own, so a piece cannot match across the end of one and the start of the next.
// The empty check has to come first because find returns 0 for an empty string, which would count
// as a match.
bool watchSelectContainsPiece(const PXMWatchSelectVC::Entry& entry, const std::string& upperPiece) {
    // An empty piece is in no value.
    if (upperPiece.empty()) return false;
    for (const std::string* value : {&entry.categoryCode, &entry.categoryName, &entry.symbolCode, &entry.desc}) {
        if (uppercaseString(*value).find(upperPiece) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

// No text gives no results, while text made only of blanks gives the whole source. Otherwise every
// piece must be found, each in any of the four values and in any order: "eur fx" finds an entry
// with code EURUSD in a category named FX.
std::vector<PXMWatchSelectVC::Entry> PXMWatchSelectVC::filterWithString(const std::optional<std::string>& text,
                                                                        const std::vector<Entry>& dataSource) {
    if (!text || text->empty()) return {};
    const std::string kept = watchSelectTrimmed(*text);
    if (kept.empty()) return dataSource;
    std::vector<std::string> upperPieces;
    // Converted once here rather than again for each entry.
    for (const std::string& piece : watchSelectPieces(kept)) upperPieces.push_back(uppercaseString(piece));
    std::vector<Entry> found;
    // copy_if keeps the source order, so results stay grouped by category in the manager's order.
    std::copy_if(dataSource.begin(), dataSource.end(), std::back_inserter(found), [&](const Entry& entry) {
        return std::all_of(upperPieces.begin(), upperPieces.end(),
                           [&](const std::string& piece) { return watchSelectContainsPiece(entry, piece); });
    });
    return found;
}

// The order of the steps matters. The category views and the results table both read the search
// field's frame, so the field comes before them, and the table is added last so that it lies on
// top. The observer follows because its callback dereferences resultTableView_.
void PXMWatchSelectVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    view()->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    p_handleData();
    p_setupSearchField();
    p_onInitCategory();
    p_setupResultTableView();
    watchListObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMMarketManager::kWatchListChangedNotification, nullptr,
        core::weakCallback(this, [](PXMWatchSelectVC& self, const core::Notification&) {
            // Only the results table is redrawn here, since each category page observes the same
            // notification for its own rows.
            PXMWatchSelectToggle::redrawStars(*self.resultTableView_);
        }));
}

void PXMWatchSelectVC::viewWillAppear(bool animated) {
    PXMBaseVC::viewWillAppear(animated);
    // Applied again on each appearance, because leaving the screen switches the gesture back on
    // whatever page is selected.
    updateBackSwipe();
}

void PXMWatchSelectVC::viewWillDisappear(bool animated) {
    PXMBaseVC::viewWillDisappear(animated);
    // The recognizer belongs to the navigation controller and is shared with its other screens, so
    // a disabled state must not outlive this one.
    if (const auto navigation = navigationController()) navigation->interactivePopGestureRecognizer()->setEnabled(true);
}

void PXMWatchSelectVC::updateBackSwipe() {
    if (const auto navigation = navigationController()) {
        // On index 0 the edge swipe leaves the screen; on index 1 or higher it is off, so the same
        // movement pages back instead.
        navigation->interactivePopGestureRecognizer()->setEnabled(selectIndex_ == 0);
    }
}

// Flattens the category tree into one entry per symbol and category, so a symbol listed under two
// categories appears twice. Clearing first keeps a repeated call from doubling the entries, and
// without a category list the array stays empty.
void PXMWatchSelectVC::p_handleData() {
    symbolArray_.clear();
    const auto& categories = PXMMarketManager::sharedInstance().categorySymbolList();
    if (!categories) return;
    for (const auto& category : *categories) {
        for (const PXMSymbolDTO& symbol : category->symbolList) {
            // Missing values become empty strings, in which no search piece can be found, so the
            // filter needs no null checks.
            symbolArray_.push_back({category->categoryCode.value_or(""), category->categoryName.value_or(""),
                                    symbol.symbolCode.value_or(""), symbol.desc.value_or("")});
        }
    }
}

// The cancel button is built before the field because its width depends on the localized title and
// the field takes the space that is left.
void PXMWatchSelectVC::p_setupSearchField() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double top = PXMSystemProfile::safeAreaTopAdapter(20);

    cancelButton_ = createACustomStyleButtonWith(BundleEx::localized("Btn_Cancel"), theme.titleColor,
                                                 ui::Font::system(14),
                                                 core::weakCallback(this, [](PXMWatchSelectVC& self, ui::Button&) {
                                                     self.cancelAction();
                                                 }));
    // A title measured at 42 points gives a button 72 wide, placed 72 from the right edge of the
    // screen.
    const double cancelWidth = cancelButton_->sizeThatFits({}).width + kWatchSelectCancelExtraWidth;
    cancelButton_->setFrame({zt_width() - cancelWidth, top, cancelWidth, kFieldHeight});
    view()->addSubview(cancelButton_);

    searchField_ = std::make_shared<ui::TextField>();
    searchField_->setBorderStyle(ui::TextField::BorderStyle::none);
    searchField_->setTextColor(theme.titleColor);
    searchField_->setFont(ui::Font::system(14));
    searchField_->layer()->setBorderWidth(1);
    searchField_->layer()->setBorderColor(theme.separatorColor);
    searchField_->layer()->setCornerRadius(kWatchSelectFieldCornerRadius);
    searchField_->setClipsToBounds(true);
    searchField_->setAttributedPlaceholder(ui::AttributedString(
        BundleEx::localized("Market_Search_PlaceHolder"),
        ui::TextAttributes{.font = ui::Font::system(14), .foregroundColor = theme.subtitleColor}));
    // The icon is wrapped in a larger view because the left view's own size sets the space before
    // the text.
    auto iconBox = std::make_shared<ui::View>(kWatchSelectIconBox);
    auto icon = std::make_shared<ui::ImageView>(ui::Image::named("icon_search"));
    icon->setFrame(kWatchSelectIconFrame);
    iconBox->addSubview(icon);
    searchField_->setLeftView(iconBox);
    searchField_->setLeftViewMode(ui::TextField::ViewMode::always);
    searchField_->setReturnKeyType(ui::ReturnKeyType::search);
    // The delegate is obtained through shared_from_this, so the controller must already be owned
    // by a shared_ptr when this runs.
    searchField_->setDelegate(std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this()));
    searchField_->addTarget(core::weakCallback(this, [](PXMWatchSelectVC& self, ui::Control&) {
                                self.searchTextChanged();
                            }),
                            ui::ControlEvents::editingChanged);
    // The field ends 5 points inside the button's frame. If the button starts at 303, the width is
    // 303 + 5 - 12 = 296 and the right edge lies at 12 + 296 = 308.
    searchField_->setFrame(
        {kWatchSelectFieldLeft, top, cancelButton_->frame().minX() + 5 - kWatchSelectFieldLeft, kFieldHeight});
    view()->addSubview(searchField_);
}

// Uses the categories the manager already holds, or asks it to fetch them when there are none or
// the list is empty.
void PXMWatchSelectVC::p_onInitCategory() {
    const auto& categories = PXMMarketManager::sharedInstance().categorySymbolList();
    if (categories && !categories->empty()) {
        onInitContentView(*categories);
        return;
    }
    PXMMarketManager::sharedInstance().syncMarketSymbolListOnCompletionBlock(core::weakCallback(
        this, [](PXMWatchSelectVC& self, const std::optional<PXMMarketManager::CategoryList>& list) {
            // An answer without a list is treated as an empty one, so the bar and the pager are
            // still built, with no pages.
            self.onInitContentView(list.value_or(PXMMarketManager::CategoryList{}));
        }));
}

// Titles and pages are rebuilt together from the same categories, so one index addresses both
// arrays. The bar and the pager are created on the first call only; a later call just gives them
// the new contents.
void PXMWatchSelectVC::onInitContentView(const std::vector<std::shared_ptr<PXMCategorySymbolDTO>>& categories) {
    const auto& theme = PXMThemeManager::sharedManager();
    titleArray_.clear();
    childArray_.clear();
    for (const auto& category : categories) {
        titleArray_.push_back(category->categoryName.value_or(""));
        childArray_.push_back(std::make_shared<PXMWatchSelectListVC>(category->categoryCode.value_or("")));
    }
    const double barTop = searchField_->frame().maxY();
    if (!pageTitleView_) {
        pageTitleView_ = std::make_shared<ui::CategoryTitleView>(ui::Rect{0, barTop, zt_shorterSide(), kTitleBarHeight});
        pageTitleView_->setBackgroundColor(theme.backgroundColor);
        pageTitleView_->setTitleColor(theme.subtitleColor);
        pageTitleView_->setTitleSelectedColor(theme.mainColor);
        pageTitleView_->setTitleFont(ui::Font::system(14, ui::FontWeight::medium));
        pageTitleView_->setTitleSelectedFont(ui::Font::system(14, ui::FontWeight::bold));
        pageTitleView_->setTitleLabelZoomEnabled(false);
        auto indicator = std::make_shared<ui::CategoryIndicatorLineView>();
        indicator->setIndicatorColor(theme.mainColor);
        pageTitleView_->setIndicators({indicator});
        pageTitleView_->layer()->setShadowColor(ui::Color::black());
        pageTitleView_->layer()->setShadowOpacity(0.1);
        pageTitleView_->layer()->setShadowOffset({0, 3});
        pageTitleView_->setDelegate(std::dynamic_pointer_cast<ui::CategoryViewDelegate>(shared_from_this()));
        // The pager has to exist before setListContainer links it to the bar. Its top is the
        // field's lower edge plus the bar's height plus a gap of 10.
        makePageContentView(barTop + kTitleBarHeight + kWatchSelectContentGap);
        view()->addSubview(pageTitleView_);
        pageTitleView_->setListContainer(pageContentView_);
    }
    pageTitleView_->setTitles(titleArray_);
    // The bar and the pager get the same index before each reloads, so the marked title and the
    // shown page agree.
    pageTitleView_->setDefaultSelectedIndex(selectIndex_);
    pageTitleView_->reloadData();
    pageContentView_->setDefaultSelectedIndex(selectIndex_);
    pageContentView_->reloadData();
    // When the categories arrive after loading, the bar and the pager have just been added above
    // the results table and would cover an open search. With categories at hand during
    // viewDidLoad, the table does not exist yet, hence the null check.
    if (resultTableView_) view()->bringSubviewToFront(resultTableView_.get());
    view()->layoutIfNeeded();
}

void PXMWatchSelectVC::makePageContentView(double top) {
    pageContentView_ = ui::PagerListContainerView::create(
        std::dynamic_pointer_cast<ui::PagerListContainerDataSource>(shared_from_this()), nullptr);
    view()->addSubview(pageContentView_);
    ui::ConstraintMaker::makeConstraints(*pageContentView_, [&](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*view());
        make.top().equalTo(*view()).offset(top);
    });
    // A swipe from the left edge on the first page goes back rather than
    // paging (and there is no page before the first).
    const auto navigation = navigationController();
    // The pager's own pan is made to wait for the back swipe to fail. Without a navigation
    // controller there is nothing to wait for and the pan is left as it is.
    const auto pan = pageContentView_->scrollView()->panGestureRecognizer();
    if (navigation && pan) pan->requireGestureRecognizerToFail(navigation->interactivePopGestureRecognizer());
}

// Gives the pager the page for an index, or null outside the range. The page becomes a child
// controller the first time it is asked for, and the parent check keeps later requests from adding
// it again.
std::shared_ptr<ui::PagerViewListViewDelegate> PXMWatchSelectVC::makeList(int index) {
    if (index < 0 || index >= numberOfLists()) return nullptr;
    const auto& page = childArray_[static_cast<std::size_t>(index)];
    if (!page->parentViewController()) {
        addChildViewController(page);
        page->didMoveToParentViewController(this);
    }
    return page;
}

void PXMWatchSelectVC::categoryViewDidSelectItemAtIndex(ui::CategoryTitleView& categoryView, int index) {
    (void)categoryView;
    // Kept for the back swipe and for the next onInitContentView, which restores this selection.
    selectIndex_ = index;
    updateBackSwipe();
}

// Builds the results table hidden; shouldBeginEditing shows it and cancelAction hides it. It
// starts at the field's lower edge, so it covers the title bar and the pages but leaves the field
// and the cancel button usable.
void PXMWatchSelectVC::p_setupResultTableView() {
    resultTableView_ = std::make_shared<ui::TableView>(ui::TableViewStyle::plain);
    resultTableView_->setHidden(true);
    resultTableView_->setBackgroundColor(ui::Color::white());
    resultTableView_->setTableFooterView(std::make_shared<ui::View>());
    registeReuseCellWithClass<PXMWatchSelectListTVCL>(*resultTableView_);
    resultTableView_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
    resultTableView_->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
    view()->addSubview(resultTableView_);
    ui::ConstraintMaker::makeConstraints(*resultTableView_, [&](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*view());
        make.top().equalTo(*view()).offset(searchField_->frame().maxY());
    });
}

// Runs on each edit of the field and rebuilds the results from scratch. The untrimmed text is kept
// in searchText_ because the cells receive it along with their record.
void PXMWatchSelectVC::searchTextChanged() {
    searchText_ = searchField_->text();
    searchResultArray_.clear();
    for (const Entry& entry : filterWithString(searchText_, symbolArray_)) {
        // The records are new objects holding only code, description and category, not the
        // manager's own records. Whether they are watched is therefore looked up by code when a
        // cell is bound.
        auto record = std::make_shared<PXMSymbolDTO>();
        record->symbolCode = entry.symbolCode;
        record->desc = entry.desc;
        record->categoryCode = entry.categoryCode;
        searchResultArray_.push_back(std::move(record));
    }
    resultTableView_->reloadData();
}

// Works in two stages, told apart by the results table: while it is showing, the tap only closes
// the search; once it is hidden, the tap leaves the screen.
void PXMWatchSelectVC::cancelAction() {
    if (resultTableView_->isHidden()) {
        if (const auto navigation = navigationController()) navigation->popViewController(true);
        return;
    }
    searchField_->setText("");
    searchText_.reset();
    resultTableView_->setHidden(true);
    searchField_->resignFirstResponder();
}

bool PXMWatchSelectVC::shouldBeginEditing(ui::TextField& textField) {
    (void)textField;
    // The table appears as soon as the field gets the focus, before any text is typed, which also
    // makes the cancel button close the search first.
    resultTableView_->setHidden(false);
    return true;
}

bool PXMWatchSelectVC::shouldReturn(ui::TextField& textField) {
    // Results already follow each edit, so the return key has no search to start and only gives up
    // the focus.
    textField.resignFirstResponder();
    return true;
}

void PXMWatchSelectVC::chanegWatchStatus(const Symbol& symbol, bool requested) {
    // Code and name are copied as strings because the callback may run after the results, and this
    // record with them, have been replaced.
    const std::string code = symbol ? symbol->symbolCode.value_or("") : "";
    const std::string name = symbol ? symbol->desc.value_or("") : "";
    PXMWatchSelectToggle::chanegWatchStatus(symbol, requested, resultTableView_, shared_from_this(),
                                            [code, name](bool success) {
                                                PXMAnalytics::logEvent("watch_select", nlohmann::ordered_json{
                                                                                           {"symbolId", code},
                                                                                           {"symbolName", name},
                                                                                           {"isAdd", success},
                                                                                       });
                                            });
}

int PXMWatchSelectVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return 1;
}

int PXMWatchSelectVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    (void)section;
    return static_cast<int>(searchResultArray_.size());
}

std::shared_ptr<ui::TableViewCell> PXMWatchSelectVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                           const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMWatchSelectListTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMWatchSelectListTVCL>(), indexPath));
    const Symbol& record = searchResultArray_[static_cast<std::size_t>(indexPath.row)];
    // searchText_ goes to the cell next to the watched state, so a reused cell is bound to the
    // current search and not to an earlier one.
    cell->setSymbolModel(record, PXMMarketManager::sharedInstance().isWatchedWithSymbolCode(record->symbolCode.value_or("")),
                         searchText_);
    cell->setSelectBlock(core::weakCallback(this, [](PXMWatchSelectVC& self, const Symbol& symbol, bool select) {
        // Goes through this class's own method rather than straight to the shared toggle, so that
        // the outcome is also logged.
        self.chanegWatchStatus(symbol, select);
    }));
    return cell;
}

std::optional<double> PXMWatchSelectVC::heightForRowAtIndexPath(ui::TableView& tableView,
                                                                const ui::IndexPath& indexPath) {
    (void)tableView;
    (void)indexPath;
    return kRowHeight;
}

void PXMWatchSelectVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    (void)tableView;
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The row is checked against the current results, since the array is replaced on each edit.
    if (indexPath.row < 0 || row >= searchResultArray_.size()) return;
    PXMQuotationDetailHandler::pushQuotationDetailWithSymbol(*searchResultArray_[row]);
}
