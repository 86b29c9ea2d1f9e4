/*
 * Shows the quotation settings as a sectioned collection view over a set of working values.
 * Loading the view copies the stored settings into members, and the cells, headers and selection
 * marks are drawn from those members. Taps and switches change the members, then recompute whether
 * Save is enabled by comparing them with the two managers that hold the stored settings. Save
 * writes the list settings first and the colour scheme last, since the scheme change replaces the
 * screens. Sections are identified by looking up their kind in one ordered list, so the callbacks
 * depend on kinds and not on section numbers.
 */
#include "Business/Quotation/VC/other/PXMMarketPreferencesVC.h"

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/VW/setting/PXMQuotationSettingCustomStyleSettingCell.h"
#include "Business/Quotation/VW/setting/PXMQuotationSettingPriceShiningCell.h"
#include "Business/Quotation/VW/setting/PXMQuotationSettingRiseFallCell.h"
#include "Business/Quotation/VW/setting/PXMQuotationSettingStyleCell.h"
#include "Business/Quotation/VW/setting/PXMQuotationSettingTitleHeader.h"
#include "Business/Quotation/VW/setting/PXMQuotationSettingTitleSwitchHeader.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMAppHandler.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBarController.h"
#include "ui/controls/Button.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"

namespace {

// These identifiers are used both to register the views and to dequeue them, and each is tied to
// one element kind: the first two to headers, the last to footers.
constexpr const char* kTitleHeaderID = "PXMQuotationSettingTitleHeader";
constexpr const char* kTitleSwitchHeaderID = "PXMQuotationSettingTitleSwitchHeader";
constexpr const char* kEmptyViewID = "PXMQuotationSettingEmptyView";
// The Markets tab's place in the root's tab bar.
constexpr std::size_t kMarketsTabIndex = 1;

// Holds plain literals so that the table can be constexpr. The title is a localization key, turned
// into text when the view loads; the image is an asset name.
struct StyleCardSpec {
    const char* titleKey;
    const char* image;
};

// By card index; the list style of a card is its index + 1, the custom
// columns (list style 0) coming last.
constexpr StyleCardSpec kStyleCards[] = {
    {"Market_Setting_Style_Chg", "icon_quotation_setting_style_1"},
    {"Market_Setting_Style_Grid", "icon_quotation_setting_style_2"},
    {"Market_Setting_Style_Trends", "icon_quotation_setting_style_3"},
    {"Market_Setting_Style_Custom", "icon_quotation_setting_style_4"},
};
// Serves two purposes: it is the index of the last card, and it is also the highest list style
// that maps directly to a card. A card added to the table must keep both true, or the two
// conversions below stop matching each other.
constexpr int64_t kCustomCard = 3;

// A null result means the section has no title; its header gets zero size as well. The switch has
// no default, so a compiler can warn when a new kind is left out, and the final return covers
// values outside the enum.
const char* sectionTitleKey(PXMMarketPreferencesVC::SectionKind kind) {
    switch (kind) {
        case PXMMarketPreferencesVC::riseFall: return "Setting_RiseFallColor";
        case PXMMarketPreferencesVC::position: return "Market_WatchList_Position_Show";
        case PXMMarketPreferencesVC::shining: return "Market_Setting_Price_Shining";
        case PXMMarketPreferencesVC::style: return "Market_List_Change";
        case PXMMarketPreferencesVC::customStyle: return nullptr;
    }
    return nullptr;
}

}  // namespace

// Card 0 gives list style 1 and card 2 gives 3. Card 3 would give 4, which is above kCustomCard,
// so it becomes the custom-columns style instead.
int64_t PXMMarketPreferencesVC::listStyleForCard(int64_t card) {
    const int64_t listStyle = card + 1;
    return listStyle > kCustomCard ? PXMMarketPreferencesManager::kListStyleColumns : listStyle;
}

// The reverse of listStyleForCard: list style 1 gives card 0, while the custom-columns style 0
// gives -1 and is therefore mapped to card 3.
int64_t PXMMarketPreferencesVC::cardForListStyle(int64_t listStyle) {
    const int64_t card = listStyle - 1;
    return card < 0 ? kCustomCard : card;
}

void PXMMarketPreferencesVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    // The working values have to be in place before the views are built, because the collection
    // view asks this object for its sections and cells.
    p_config();
    p_setupViews();
}

void PXMMarketPreferencesVC::p_config() {
    const PXMMarketPreferencesManager& settings = PXMMarketPreferencesManager::shared();
    // This order is the order on screen. Each data source and layout callback that depends on the
    // section translates its number through this list, so a section is moved by changing it here.
    dataSource_ = {riseFall, position, shining, style, customStyle};
    riseFallIndex_ = static_cast<int64_t>(PXMThemeManager::sharedManager().selectIndex());
    // The manager stores a list style while the screen works with card indexes, so the value is
    // converted on the way in and converted back for comparing and saving.
    styleIndex_ = cardForListStyle(settings.listStyle);
    shining_ = settings.shining;
    showPosition_ = settings.showPosition;
    // Emptied first so that a second call would not append the four cards again.
    styleConfig_.clear();
    for (const StyleCardSpec& card : kStyleCards) styleConfig_.push_back({BundleEx::localized(card.titleKey), card.image});
}

void PXMMarketPreferencesVC::p_setupViews() {
    p_setupNavigation();
    p_setupCollectionView();
}

void PXMMarketPreferencesVC::p_setupNavigation() {
    setTitle(BundleEx::localized("Setting_Quotation"));
    // The action refers to the controller weakly, as the controller itself keeps the button.
    saveButton_ = addNormalRightButtonWithText(*this, BundleEx::localized("Btn_Save"),
                                               core::weakCallback(this, [](PXMMarketPreferencesVC& self) {
                                                   self.p_saveAction();
                                               }));
    saveButton_->setTitleColor(PXMThemeManager::sharedManager().lightTitleColor, ui::ControlState::disabled);
    // The working values were just copied from the stored ones, so there is nothing to save yet.
    saveButton_->setEnabled(false);
}

void PXMMarketPreferencesVC::p_setupCollectionView() {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::vertical);
    collection_ = std::make_shared<ui::CollectionView>(view()->bounds(), layout);
    collection_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    // shared_from_this requires that a shared_ptr already owns the controller, which is why this
    // is done on loading the view and could not be done in a constructor.
    const auto self = std::dynamic_pointer_cast<PXMMarketPreferencesVC>(shared_from_this());
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    view()->addSubview(collection_);
    ui::ConstraintMaker::makeConstraints(*collection_, [&](ui::ConstraintMaker& make) { make.edges().equalTo(*view()); });

    // Each cell class is registered under its own identifier, which is what makes the static casts
    // after dequeuing valid. The plain base cell is registered too, for the position section,
    // whose control sits in the header.
    PXMBaseCVCL::registerCellClass<PXMBaseCVCL>(*collection_);
    PXMBaseCVCL::registerCellClass<PXMQuotationSettingRiseFallCell>(*collection_);
    PXMBaseCVCL::registerCellClass<PXMQuotationSettingPriceShiningCell>(*collection_);
    PXMBaseCVCL::registerCellClass<PXMQuotationSettingStyleCell>(*collection_);
    PXMBaseCVCL::registerCellClass<PXMQuotationSettingCustomStyleSettingCell>(*collection_);
    const std::string header = ui::CollectionViewFlowLayout::kElementKindSectionHeader;
    collection_->registerSupplementaryView(header, kTitleHeaderID,
                                           [] { return PXMQuotationSettingTitleHeader::create(); });
    collection_->registerSupplementaryView(header, kTitleSwitchHeaderID, [] {
        return PXMQuotationSettingTitleHeader::create<PXMQuotationSettingTitleSwitchHeader>();
    });
    // Footers carry no content, but a dequeue for that kind still needs a registered view.
    collection_->registerSupplementaryView(ui::CollectionViewFlowLayout::kElementKindSectionFooter, kEmptyViewID,
                                           [] { return std::make_shared<ui::CollectionReusableView>(); });
}

// Saving

bool PXMMarketPreferencesVC::schemeChanged() const {
    // The manager's index is unsigned, so the working index is cast to match; it must not be
    // negative, or the cast would turn it into a huge value.
    return static_cast<uint64_t>(riseFallIndex_) != PXMThemeManager::sharedManager().selectIndex();
}

bool PXMMarketPreferencesVC::listSettingsChanged() const {
    const PXMMarketPreferencesManager& settings = PXMMarketPreferencesManager::shared();
    // The list style is compared in its stored form, so the selected card goes through
    // listStyleForCard first.
    return shining_ != settings.shining || showPosition_ != settings.showPosition ||
           settings.listStyle != listStyleForCard(styleIndex_);
}

// Recomputed from scratch after each change and not latched: turning a switch on and then off
// again disables Save once more.
void PXMMarketPreferencesVC::p_handleSaveEnabled() { saveButton_->setEnabled(schemeChanged() || listSettingsChanged()); }

void PXMMarketPreferencesVC::p_saveAction() {
    // The scheme difference is taken before anything is written. It then decides between simply
    // popping to the root and rebuilding the application.
    const bool scheme = schemeChanged();
    // These settings are saved before the scheme is touched, so the screens rebuilt for a new
    // scheme find them already stored. If they are unchanged, nothing is written here.
    if (listSettingsChanged()) {
        PXMMarketPreferencesManager& settings = PXMMarketPreferencesManager::shared();
        settings.listStyle = listStyleForCard(styleIndex_);
        settings.shining = shining_;
        settings.showPosition = showPosition_;
        settings.save();
    }
    if (!scheme) {
        if (const auto navigation = navigationController()) navigation->popToRootViewController(true);
        return;
    }
    PXMThemeManager::sharedManager().updateAndSaveRiseFallSelectIndex(static_cast<uint64_t>(riseFallIndex_));
    const auto tabs = tabBarController();
    // Without a tab bar controller the argument is false, the same as when another tab is
    // selected.
    PXMAppHandler::onChangeAppRiseFallColor(tabs && tabs->selectedIndex() == kMarketsTabIndex);
    PXMAnalytics::logEvent(kRiseFallEvent, nlohmann::ordered_json{{"index", riseFallIndex_}});
}

// ui::CollectionViewDataSource

int PXMMarketPreferencesVC::numberOfSections(ui::CollectionView& collectionView) {
    (void)collectionView;
    return static_cast<int>(dataSource_.size());
}

int PXMMarketPreferencesVC::numberOfItemsInSection(ui::CollectionView& collectionView, int section) {
    (void)collectionView;
    switch (dataSource_.at(static_cast<std::size_t>(section))) {
        case riseFall: return static_cast<int>(PXMThemeManager::sharedManager().riseFallArray().size());
        case style: return static_cast<int>(styleConfig_.size());
        // The position section still has one item, though its switch lives in the header; the item
        // is a plain cell one point high.
        case position:
        case shining:
        case customStyle: return 1;
    }
    return 0;
}

std::shared_ptr<ui::CollectionViewCell> PXMMarketPreferencesVC::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    const auto item = static_cast<std::size_t>(indexPath.item());
    const auto& schemes = PXMThemeManager::sharedManager().riseFallArray();
    switch (dataSource_.at(static_cast<std::size_t>(indexPath.section))) {
        case riseFall: {
            auto cell = std::static_pointer_cast<PXMQuotationSettingRiseFallCell>(collectionView.dequeueReusableCell(
                PXMBaseCVCL::collectionViewCellID<PXMQuotationSettingRiseFallCell>(), indexPath));
            if (item < schemes.size()) cell->setRiseColor(schemes[item].increasePriceColor, schemes[item].decreasePriceColor);
            // The mark follows the working index and not the stored scheme, so a tap shows at once
            // even though nothing has been saved.
            cell->setSelectedFlag(static_cast<int64_t>(item) == riseFallIndex_);
            return cell;
        }
        case shining: {
            auto cell = std::static_pointer_cast<PXMQuotationSettingPriceShiningCell>(collectionView.dequeueReusableCell(
                PXMBaseCVCL::collectionViewCellID<PXMQuotationSettingPriceShiningCell>(), indexPath));
            // The block is set again on each dequeue because cells are reused, and it holds the
            // controller weakly since the controller keeps the collection view that holds the
            // cell.
            cell->setOnSwitchValueChangeBlock(core::weakCallback(this, [](PXMMarketPreferencesVC& self, bool on) {
                self.shining_ = on;
                self.p_handleSaveEnabled();
            }));
            cell->setOn(shining_);
            // The flash cell takes its colour from the scheme picked on this screen, saved or not,
            // so it previews the choice after the reload that follows a tap.
            const auto scheme = static_cast<std::size_t>(riseFallIndex_);
            if (scheme < schemes.size()) cell->setIncreaseColor(schemes[scheme].increasePriceColor);
            return cell;
        }
        case style: {
            auto cell = std::static_pointer_cast<PXMQuotationSettingStyleCell>(collectionView.dequeueReusableCell(
                PXMBaseCVCL::collectionViewCellID<PXMQuotationSettingStyleCell>(), indexPath));
            if (item < styleConfig_.size()) {
                cell->setTitle(styleConfig_[item].title, ui::Image::named(styleConfig_[item].image));
            }
            cell->setSelectedFlag(static_cast<int64_t>(item) == styleIndex_);
            return cell;
        }
        case customStyle: {
            auto cell = std::static_pointer_cast<PXMQuotationSettingCustomStyleSettingCell>(
                collectionView.dequeueReusableCell(
                    PXMBaseCVCL::collectionViewCellID<PXMQuotationSettingCustomStyleSettingCell>(), indexPath));
            // The column switches accept touches while the custom card is selected and are inert
            // for the other three. Selecting a card reloads the collection, which brings this up
            // to date.
            cell->setUserInteractionEnabled(styleIndex_ == kCustomCard);
            return cell;
        }
        // Leaves the switch for the plain base cell below.
        case position: break;
    }
    return collectionView.dequeueReusableCell(PXMBaseCVCL::collectionViewCellID<PXMBaseCVCL>(), indexPath);
}

std::shared_ptr<ui::CollectionReusableView> PXMMarketPreferencesVC::viewForSupplementaryElementOfKind(
    ui::CollectionView& collectionView, const std::string& kind, const ui::IndexPath& indexPath) {
    // Every kind other than a header is answered with the empty view, which is registered for
    // footers.
    if (kind != ui::CollectionViewFlowLayout::kElementKindSectionHeader) {
        return collectionView.dequeueReusableSupplementaryView(kind, kEmptyViewID, indexPath);
    }
    const SectionKind section = dataSource_.at(static_cast<std::size_t>(indexPath.section));
    const char* titleKey = sectionTitleKey(section);
    // A std::string must not be built from a null pointer, so a section without a key gets an
    // empty title.
    const std::string title = titleKey ? BundleEx::localized(titleKey) : std::string();
    // Must test the same kind for which the switch header is meant: the cast below relies on this
    // identifier having been registered with that class.
    if (section == position) {
        auto header = std::static_pointer_cast<PXMQuotationSettingTitleSwitchHeader>(
            collectionView.dequeueReusableSupplementaryView(kind, kTitleSwitchHeaderID, indexPath));
        header->setTitle(title);
        header->setOn(showPosition_);
        header->setOnSwitchValueChangeBlock(core::weakCallback(this, [](PXMMarketPreferencesVC& self, bool on) {
            self.showPosition_ = on;
            self.p_handleSaveEnabled();
        }));
        return header;
    }
    auto header = std::static_pointer_cast<PXMQuotationSettingTitleHeader>(
        collectionView.dequeueReusableSupplementaryView(kind, kTitleHeaderID, indexPath));
    header->setTitle(title);
    return header;
}

// ui::CollectionViewDelegateFlowLayout

std::optional<ui::Size> PXMMarketPreferencesVC::sizeForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                       ui::CollectionViewLayout& layout,
                                                                       const ui::IndexPath& indexPath) {
    (void)collectionView;
    (void)layout;
    // Taking the shorter side gives the portrait width whatever the current orientation.
    const double s = zt_shorterSide();
    switch (dataSource_.at(static_cast<std::size_t>(indexPath.section))) {
        // Two cells fill one row: the 40 is the 15 point inset on each side plus the 10 point gap.
        // On a width of 375 a cell is 167.5 wide, and 167.5 * 2 + 10 + 30 is 375 again.
        case riseFall: return ui::Size{(s - 40) / 2, 56};
        case position: return ui::Size{s, 1};
        // One cell across the full row, less the two side insets of 15: 375 gives 345.
        case shining: return ui::Size{s - 30, 56};
        case style: return ui::Size{(s - 40) / 2, 110};
        case customStyle: return PXMQuotationSettingCustomStyleSettingCell::collectionViewCellItemSize();
    }
    return std::nullopt;
}

std::optional<ui::Size> PXMMarketPreferencesVC::referenceSizeForHeaderInSection(ui::CollectionView& collectionView,
                                                                                ui::CollectionViewLayout& layout,
                                                                                int section) {
    (void)collectionView;
    (void)layout;
    // The custom columns belong visually to the style cards above them, so this section takes no
    // header space; the 15 point top inset separates the two.
    if (dataSource_.at(static_cast<std::size_t>(section)) == customStyle) return ui::Size{0, 0};
    return ui::Size{zt_shorterSide(), kHeaderHeight};
}

std::optional<ui::EdgeInsets> PXMMarketPreferencesVC::insetForSectionAtIndex(ui::CollectionView& collectionView,
                                                                             ui::CollectionViewLayout& layout,
                                                                             int section) {
    (void)collectionView;
    (void)layout;
    switch (dataSource_.at(static_cast<std::size_t>(section))) {
        // The side insets are part of the cell width sums in sizeForItemAtIndexPath, so the two
        // have to change together. The custom section has none at the sides because its cell
        // supplies its own size.
        case riseFall: return ui::EdgeInsets{0, 15, 10, 15};
        case customStyle: return ui::EdgeInsets{15, 0, 15, 0};
        case position:
        case shining:
        case style: return ui::EdgeInsets{0, 15, 0, 15};
    }
    return std::nullopt;
}

std::optional<double> PXMMarketPreferencesVC::minimumLineSpacingForSectionAtIndex(ui::CollectionView& collectionView,
                                                                                  ui::CollectionViewLayout& layout,
                                                                                  int section) {
    (void)collectionView;
    (void)layout;
    (void)section;
    return kSpacing;
}

std::optional<double> PXMMarketPreferencesVC::minimumInteritemSpacingForSectionAtIndex(
    ui::CollectionView& collectionView, ui::CollectionViewLayout& layout, int section) {
    (void)collectionView;
    (void)layout;
    (void)section;
    // This gap is the 10 counted in the two-column widths. A larger value would leave too little
    // room for the second cell, and the flow layout would wrap it to the next row.
    return kSpacing;
}

void PXMMarketPreferencesVC::didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                                      const ui::IndexPath& indexPath) {
    const SectionKind section = dataSource_.at(static_cast<std::size_t>(indexPath.section));
    if (section == riseFall) {
        riseFallIndex_ = indexPath.item();
    } else if (section == style) {
        styleIndex_ = indexPath.item();
    } else {
        // Taps in the remaining sections select nothing; their values change through the switches
        // inside them.
        return;
    }
    p_handleSaveEnabled();
    // The whole collection is reloaded because one choice shows in several places: the previous
    // card loses its mark, a new scheme recolours the flash cell, and a new style enables or
    // disables the column settings.
    collectionView.reloadData();
}
