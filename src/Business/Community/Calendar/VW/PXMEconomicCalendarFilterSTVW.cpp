/*
 * Lays out the sheet's title, grid and buttons and works on one shared filter record. The grid's
 * data source methods read that record directly and a tap on a tile writes to it, so the sheet
 * keeps no second copy of the selection and has nothing to write back. Confirm and Reset both end
 * in p_updateFilter, which reads the codes out of the record, posts them and dismisses the sheet.
 * The views exist only after setupViews has run, and each part it builds is constrained to parts
 * built before it.
 */
#include "Business/Community/Calendar/VW/PXMEconomicCalendarFilterSTVW.h"

#include "Business/Community/Calendar/VW/PXMEconomicCalendarFilterHD.h"
#include "Business/Community/Calendar/VW/PXMFinancialCalendarFilterCell.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/NotificationCenter.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionReusableView.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

// The fixed parts fit inside this height: 55 to the grid, 320 of grid, a gap of 4 and 42 of button
// make 421, which leaves 19 below the buttons. Raising one of them means raising this too.
constexpr double kFilterSheetHeight = 440;
constexpr double kFilterSheetSide = 20;
constexpr double kFilterSheetTitleTop = 28;
constexpr double kFilterSheetTitleHeight = 22;
// The title ends at 28 + 22 = 50, so the grid starts 5 below it.
constexpr double kFilterSheetCollectionTop = 55;
constexpr double kFilterSheetCollectionHeight = 320;
constexpr double kFilterSheetHeadingHeight = 46;
constexpr double kFilterSheetButtonTop = 4;
constexpr double kFilterSheetButtonHeight = 42;
constexpr double kFilterSheetButtonGap = 15;
// Finds the title label again inside a recycled heading, so no other view in a heading may carry
// this tag.
constexpr int kFilterSheetHeadingTag = 1001;
// Registering and dequeuing the heading must use this same string.
constexpr const char* kFilterSheetHeadingID = "UICollectionReusableView";
constexpr const char* kFilterSheetResetRgb = "9FA3AB";
constexpr const char* kFilterSheetPanelRgb = "F6F8FA";

}  // namespace

// The record must not be null, because the data source methods and p_updateFilter dereference it
// without a check.
std::shared_ptr<PXMEconomicCalendarFilterSTVW> PXMEconomicCalendarFilterSTVW::viewWithModel(
    std::shared_ptr<PXMEconomicCalendarFilterDataDTO> model) {
    return create<PXMEconomicCalendarFilterSTVW>(std::move(model));
}

PXMEconomicCalendarFilterSTVW::PXMEconomicCalendarFilterSTVW(std::shared_ptr<PXMEconomicCalendarFilterDataDTO> model)
    : model_(std::move(model)) {}

// The order of the steps matters: the cancel button is centred on the title, and p_setupButtons
// hangs its buttons from the bottom of the grid, so p_setupCollection has to run before it.
void PXMEconomicCalendarFilterSTVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    // The width comes from the same zt_shorterSide() that sizes the grid and the two lower
    // buttons, so the three stay in step.
    setFrame({0, 0, zt_shorterSide(), PXMSystemProfile::safeAreaBottomAdapter(kFilterSheetHeight)});
    layer()->setCornerRadius(16);
    // Only the two top corners are rounded. Clipping is needed as well, or a child's background
    // could paint over the rounded corners.
    layer()->setMaskedCorners(ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner);
    setClipsToBounds(true);
    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Calendar_Filter"),
                                                  ui::Font::system(18, ui::FontWeight::semibold), theme.titleColor,
                                                  ui::TextAlignment::left);
    pxm_addChildView(*this, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kFilterSheetSide);
        make.top().equalTo(*this).offset(kFilterSheetTitleTop);
        make.height().equalTo(kFilterSheetTitleHeight);
    });
    cancelButton_ = std::make_shared<ui::Button>();
    cancelButton_->setTitle(BundleEx::localized("Btn_Cancel"), ui::ControlState::normal);
    cancelButton_->setTitleColor(theme.lightTitleColor, ui::ControlState::normal);
    cancelButton_->titleLabel()->setFont(ui::Font::system(14));
    // The sheet owns this button, so a callback holding the sheet strongly would close an
    // ownership cycle and keep both alive.
    cancelButton_->addTarget(core::weakCallback(this, [](PXMEconomicCalendarFilterSTVW& sheet, auto&&...) {
                                 sheet.doDismissAlertAndSheetView();
                             }),
                             ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, cancelButton_);
    pxm_createMasonries(*cancelButton_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*this).offset(-kFilterSheetSide);
        make.centerY().equalTo(*titleLabel_);
    });
    p_setupCollection();
    p_setupButtons();
}

void PXMEconomicCalendarFilterSTVW::p_setupCollection() {
    const double width = zt_shorterSide();
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::vertical);
    layout->setItemSize(PXMFinancialCalendarFilterCell::collectionViewCellItemSize());
    layout->setMinimumLineSpacing(12);
    layout->setMinimumInteritemSpacing(15);
    layout->setHeaderReferenceSize({width, kFilterSheetHeadingHeight});
    collection_ = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, width, kFilterSheetCollectionHeight}, layout);
    // The side insets keep the tiles in line with the title: at a width of 375 they leave 335 for
    // tiles and their gaps.
    collection_->setContentInset({0, kFilterSheetSide, 0, kFilterSheetSide});
    collection_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    collection_->setShowsVerticalScrollIndicator(false);
    // Cell class and heading are registered before the data source is set, since the data source
    // methods dequeue both by identifier.
    PXMBaseCVCL::registerCellClass<PXMFinancialCalendarFilterCell>(*collection_);
    collection_->registerSupplementaryView(ui::CollectionViewFlowLayout::kElementKindSectionHeader,
                                           kFilterSheetHeadingID,
                                           [] { return std::make_shared<ui::CollectionReusableView>(); });
    // shared_from_this() needs the sheet to be owned by a shared_ptr already, so this step can't
    // move into the constructor.
    const auto self = std::static_pointer_cast<PXMEconomicCalendarFilterSTVW>(shared_from_this());
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    pxm_addChildView(*this, collection_);
    pxm_createMasonries(*collection_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this);
        make.top().equalTo(*this).offset(kFilterSheetCollectionTop);
        make.height().equalTo(kFilterSheetCollectionHeight);
    });
}

void PXMEconomicCalendarFilterSTVW::p_setupButtons() {
    const auto& theme = PXMThemeManager::sharedManager();
    // What remains after both side margins and the middle gap is split in two: at a width of 375,
    // (375 - 40 - 15) / 2 = 160 for each button.
    const double half = (zt_shorterSide() - 2 * kFilterSheetSide - kFilterSheetButtonGap) / 2;
    // Adds the button to the sheet as well as making it, so that the constraints further down can
    // refer to the grid and to the other button.
    const auto button = [this](const char* titleKey, const ui::Color& title, const ui::Color& background) {
        auto made = std::make_shared<ui::Button>();
        made->setTitle(BundleEx::localized(titleKey), ui::ControlState::normal);
        made->setTitleColor(title, ui::ControlState::normal);
        made->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::medium));
        made->setBackgroundColor(background);
        made->layer()->setCornerRadius(4);
        pxm_addChildView(*this, made);
        return made;
    };
    // The result of fromHex is dereferenced unchecked, so both constants must remain parseable
    // colours.
    resetButton_ = button("Btn_Reset", *ui::Color::fromHex(kFilterSheetResetRgb),
                          *ui::Color::fromHex(kFilterSheetPanelRgb));
    sureButton_ = button("Btn_Confirm", theme.themeTextColor, theme.mainColor);
    resetButton_->addTarget(core::weakCallback(this,
                                               [](PXMEconomicCalendarFilterSTVW& sheet, auto&&...) {
                                                   // The marks must go before p_updateFilter reads
                                                   // them; in the other order the notification would
                                                   // still carry the old codes.
                                                   for (const auto& section : sheet.model_->u_sectionDatas) {
                                                       section->unmarkAll();
                                                   }
                                                   sheet.p_updateFilter();
                                               }),
                            ui::ControlEvents::touchUpInside);
    sureButton_->addTarget(core::weakCallback(this, [](PXMEconomicCalendarFilterSTVW& sheet, auto&&...) {
                               sheet.p_updateFilter();
                           }),
                           ui::ControlEvents::touchUpInside);
    pxm_createMasonries(*resetButton_, [this, half](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kFilterSheetSide);
        make.top().equalTo(ui::bottomAnchor(*collection_)).offset(kFilterSheetButtonTop);
        make.height().equalTo(kFilterSheetButtonHeight);
        make.width().equalTo(half);
    });
    // With a width of 375 this button runs from 20 + 160 + 15 = 195 to 355, which leaves the same
    // margin of 20 on the right.
    pxm_createMasonries(*sureButton_, [this, half](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*resetButton_)).offset(kFilterSheetButtonGap);
        make.top().height().equalTo(*resetButton_);
        make.width().equalTo(half);
    });
}

// Looks each section up by its fixed position in the record, so the order of u_sectionDatas must
// match kCountrySection and kLevelSection. A section the record lacks gives an empty string, so
// the payload holds both keys in either case.
void PXMEconomicCalendarFilterSTVW::p_updateFilter() {
    const auto codesOf = [this](size_t index) {
        return index < model_->u_sectionDatas.size() ? model_->u_sectionDatas[index]->joinedSelectedCodes()
                                                     : std::string();
    };
    // No sender is given, so an observer has only the name and the payload to go by.
    core::NotificationCenter::defaultCenter().post(
        PXMEconomicCalendarFilterHD::kUpdateFilterNotification, nullptr,
        nlohmann::ordered_json{{"countryCategoryCode", codesOf(PXMEconomicCalendarFilterDataDTO::kCountrySection)},
                               {"levelCategoryCode", codesOf(PXMEconomicCalendarFilterDataDTO::kLevelSection)}});
    doDismissAlertAndSheetView();
}

// Returns a borrowed pointer into the record, or null when the index is out of range: with two
// sections, 0 and 1 are found while -1 and 2 give null. Callers test for null instead of checking
// the range themselves.
const PXMEconomicCalendarFilterDataSectionDTO* PXMEconomicCalendarFilterSTVW::sectionAt(int section) const {
    if (section < 0 || static_cast<size_t>(section) >= model_->u_sectionDatas.size()) return nullptr;
    return model_->u_sectionDatas[static_cast<size_t>(section)].get();
}

int PXMEconomicCalendarFilterSTVW::numberOfSections(ui::CollectionView&) {
    return static_cast<int>(model_->u_sectionDatas.size());
}

int PXMEconomicCalendarFilterSTVW::numberOfItemsInSection(ui::CollectionView&, int section) {
    const auto* found = sectionAt(section);
    return found ? static_cast<int>(found->datas.size()) : 0;
}

std::shared_ptr<ui::CollectionViewCell> PXMEconomicCalendarFilterSTVW::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMFinancialCalendarFilterCell>(collectionView.dequeueReusableCell(
        PXMBaseCVCL::collectionViewCellID<PXMFinancialCalendarFilterCell>(), indexPath));
    const auto* section = sectionAt(indexPath.section);
    const auto item = static_cast<size_t>(indexPath.item());
    // A negative item turns into a huge size_t, so the one upper bound check rejects it too. The
    // cell then gets a null entry instead of a read past the end.
    cell->setModel(section && item < section->datas.size() ? section->datas[item] : nullptr);
    return cell;
}

std::shared_ptr<ui::CollectionReusableView> PXMEconomicCalendarFilterSTVW::viewForSupplementaryElementOfKind(
    ui::CollectionView& collectionView, const std::string& kind, const ui::IndexPath& indexPath) {
    // Only section headers are registered for reuse, so another kind gets a plain view and is
    // never dequeued.
    if (kind != ui::CollectionViewFlowLayout::kElementKindSectionHeader) {
        return std::make_shared<ui::CollectionReusableView>();
    }
    auto heading = collectionView.dequeueReusableSupplementaryView(kind, kFilterSheetHeadingID, indexPath);
    auto label = std::dynamic_pointer_cast<ui::Label>(heading->viewWithTag(kFilterSheetHeadingTag));
    // A recycled heading already has its label. Adding one without this test would stack a new
    // label on the old at each reuse.
    if (!label) {
        label = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(14, ui::FontWeight::medium),
                                                PXMThemeManager::sharedManager().subtitleColor,
                                                ui::TextAlignment::left);
        label->setTag(kFilterSheetHeadingTag);
        ui::View& view = *heading;
        pxm_addChildView(view, label);
        // In a heading 46 high, the label's 18 and the 10 beneath it leave 18 free above.
        pxm_createMasonries(*label, [&view](ui::ConstraintMaker& make) {
            make.left().equalTo(view);
            make.height().equalTo(18);
            make.bottom().equalTo(view).offset(-10);
        });
    }
    const auto* section = sectionAt(indexPath.section);
    // Set on each pass, not just when the label is made, because a recycled heading may still show
    // another section's title.
    label->setText(section ? section->sectionTitle : std::string());
    return heading;
}

void PXMEconomicCalendarFilterSTVW::didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                                            const ui::IndexPath& indexPath) {
    // sectionAt returns a pointer to const, so the range is checked here again to reach the
    // section for writing.
    if (indexPath.section < 0 || static_cast<size_t>(indexPath.section) >= model_->u_sectionDatas.size()) return;
    model_->u_sectionDatas[static_cast<size_t>(indexPath.section)]->toggleEntryAt(
        static_cast<size_t>(indexPath.item()));
    // The toggle changes only the record; the reload asks for the cells again so that the tiles
    // show it. Nothing is posted at this point.
    collectionView.reloadData();
}
