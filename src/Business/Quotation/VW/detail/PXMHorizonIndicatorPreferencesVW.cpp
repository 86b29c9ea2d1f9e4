/*
 * Lets the user edit the parameters of chart indicators in a panel that slides down over a parent
 * view. A title picks the indicator in selectIndicator_, the grid shows one field per parameter,
 * and typing writes to the item's tmpValue inside the setting manager's own indicator objects.
 * Confirm checks and saves those pending values; Default resets the indicator; Cancel or a touch
 * on the picker drops them. Since the indicators outlive the picker, each of these ways out calls
 * discardPendingValues() before onDismiss().
 */
#include "Business/Quotation/VW/detail/PXMHorizonIndicatorPreferencesVW.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Quotation/VW/detail/PXMHorizonIndicatorItemCell.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "StockChart/Charts/KLineIndicators.h"
#include "StockChart/Charts/KLineSettingManager.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/event/FirstResponder.h"
#include "ui/event/Touch.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

// From the top of the panel the title bar runs from 5 to 30, the separator from 32 to 33, and the
// grid starts at 35 and stops 10 above the bottom edge.
constexpr double kBarTop = 5;
constexpr double kBarHeight = 25;
constexpr double kBarLeft = 10;
constexpr double kBarRight = 20;
constexpr double kGridGap = 20;
constexpr double kGridBottom = 10;
constexpr double kButtonHeight = 25;
constexpr double kButtonGap = 15;
const ui::Size kItemSize{100, 50};

// Returns the manager's own list, not a copy, so a tmpValue written through it is seen by
// everything that uses the same indicators.
const std::vector<std::shared_ptr<KLineIndicators>>& indicators() {
    return KLineSettingManager::sharedManager().indicatorsArray();
}

}  // namespace

// The parent must not be null. The children have to exist before showOnView(), which constrains
// and animates contentView_. Adding the picker to the parent keeps it on screen, so the caller may
// drop the returned pointer.
std::shared_ptr<PXMHorizonIndicatorPreferencesVW> PXMHorizonIndicatorPreferencesVW::showHorizonIndicatorSettingOnView(
    const std::shared_ptr<ui::View>& parent, std::function<void()> onSettingUpdateBlock) {
    auto picker = std::make_shared<PXMHorizonIndicatorPreferencesVW>(Key{}, parent->bounds());
    picker->setupView();
    picker->onUpdateBlock = std::move(onSettingUpdateBlock);
    picker->showOnView(parent);
    return picker;
}

PXMHorizonIndicatorPreferencesVW::PXMHorizonIndicatorPreferencesVW(Key, const ui::Rect& frame) : ui::View(frame) {}

// Must run after construction, because shared_from_this() needs an existing shared_ptr to the
// picker.
void PXMHorizonIndicatorPreferencesVW::setupView() {
    const auto& theme = PXMThemeManager::sharedManager();
    contentView_ = std::make_shared<ui::View>();
    contentView_->setBackgroundColor(theme.backgroundColor);
    contentView_->setClipsToBounds(true);
    addSubview(contentView_);

    // The grid starts on the first indicator without waiting for a title to be tapped. If there
    // are no indicators the selection stays null, which gives an empty grid and a Confirm button
    // that does nothing.
    if (!indicators().empty()) selectIndicator_ = indicators().front();
    pageTitleView_ = std::make_shared<ui::CategoryTitleView>();
    std::vector<std::string> titles;
    // Titles go in list order because categoryViewDidSelectItemAtIndex() uses the title's index
    // directly as an index into indicators().
    for (const auto& indicator : indicators()) titles.push_back(indicator->code);
    pageTitleView_->setTitles(std::move(titles));
    pageTitleView_->setTitleColor(theme.titleColor.withAlpha(0.4));
    pageTitleView_->setTitleSelectedColor(theme.titleColor);
    pageTitleView_->setTitleFont(ui::Font::system(13, ui::FontWeight::medium));
    pageTitleView_->setTitleSelectedFont(ui::Font::system(13, ui::FontWeight::bold));
    pageTitleView_->setTitleLabelZoomEnabled(false);
    pageTitleView_->setAverageCellSpacingEnabled(false);
    pageTitleView_->setDelegate(std::static_pointer_cast<PXMHorizonIndicatorPreferencesVW>(shared_from_this()));
    contentView_->addSubview(pageTitleView_);
    ui::ConstraintMaker::makeConstraints(*pageTitleView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*contentView_).offset(PXMSystemProfile::safeAreaTopAdapter(kBarLeft));
        make.right().equalTo(*contentView_).offset(-kBarRight);
        make.top().equalTo(*contentView_).offset(kBarTop);
        make.height().equalTo(kBarHeight);
    });
    pageTitleView_->reloadData();

    auto separator = std::make_shared<ui::View>();
    separator->setBackgroundColor(theme.titleColor.withAlpha(0.1));
    contentView_->addSubview(separator);
    ui::ConstraintMaker::makeConstraints(*separator, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*pageTitleView_);
        make.top().equalTo(ui::bottomAnchor(*pageTitleView_)).offset(2);
        make.height().equalTo(1);
    });

    // The buttons and the grid depend on each other: the grid's right edge is tied to
    // defaultButton_, and the bottom of confirmButton_ is tied to the grid. The buttons are
    // therefore made first and get their vertical position only after the grid exists.
    setupButtons();
    flowLayout_ = std::make_shared<ui::CollectionViewFlowLayout>();
    flowLayout_->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
    flowLayout_->setItemSize(kItemSize);
    // In a horizontal flow the lines are columns, so this is the smallest gap between items
    // stacked in one column, while the columns themselves touch. A second row needs a grid height
    // of at least 50 + 20 + 50 = 120.
    flowLayout_->setMinimumInteritemSpacing(kGridGap);
    flowLayout_->setMinimumLineSpacing(0);
    collectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), flowLayout_);
    collectionView_->setBackgroundColor(theme.backgroundColor);
    collectionView_->setScrollEnabled(false);
    collectionView_->setShowsHorizontalScrollIndicator(false);
    collectionView_->setShowsVerticalScrollIndicator(false);
    // The class registered here must stay the one cellForItemAtIndexPath() asks for, since the
    // cell it gets back is cast without a check.
    PXMBaseCVCL::registerCellClass<PXMHorizonIndicatorItemCell>(*collectionView_);
    const auto self = std::static_pointer_cast<PXMHorizonIndicatorPreferencesVW>(shared_from_this());
    collectionView_->setDataSource(self);
    collectionView_->setDelegate(self);
    contentView_->addSubview(collectionView_);
    ui::ConstraintMaker::makeConstraints(*collectionView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::leftAnchor(*pageTitleView_));
        make.right().equalTo(ui::leftAnchor(*defaultButton_)).offset(-kGridGap);
        make.top().equalTo(ui::bottomAnchor(*separator)).offset(2);
        make.bottom().equalTo(*contentView_).offset(-kGridBottom);
    });
    // Completes the position of confirmButton_; the other two buttons are centred on it and move
    // along.
    ui::ConstraintMaker::makeConstraints(*confirmButton_, [&](ui::ConstraintMaker& make) {
        make.bottom().equalTo(ui::bottomAnchor(*collectionView_));
    });
}

void PXMHorizonIndicatorPreferencesVW::setupButtons() {
    const auto& theme = PXMThemeManager::sharedManager();
    // Makes a button that calls one of the picker's methods. The method pointer is captured by
    // value because the callback outlives this helper, and the picker is held weakly because it
    // owns the button through its panel.
    const auto button = [&](const char* key, void (PXMHorizonIndicatorPreferencesVW::*action)()) {
        auto made = createACustomStyleButtonWith(BundleEx::localized(key), theme.titleColor,
                                                 ui::Font::system(11, ui::FontWeight::medium),
                                                 core::weakCallback(this, [action](PXMHorizonIndicatorPreferencesVW& self,
                                                                                   ui::Button&) { (self.*action)(); }));
        contentView_->addSubview(made);
        return made;
    };
    confirmButton_ = button("Btn_Confirm", &PXMHorizonIndicatorPreferencesVW::p_onConfirmButtonAction);
    cancleButton_ = button("Btn_Cancel", &PXMHorizonIndicatorPreferencesVW::p_onCancelButtonAction);
    defaultButton_ = button("Btn_Default", &PXMHorizonIndicatorPreferencesVW::p_onDefaultButtonAction);
    // The buttons are chained from the right: Confirm at the end of the title bar, Cancel 15 to
    // its left, Default 15 further left. Height and centre come from Confirm, so its constraints
    // decide the whole row.
    ui::ConstraintMaker::makeConstraints(*confirmButton_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(ui::rightAnchor(*pageTitleView_));
        make.height().equalTo(kButtonHeight);
    });
    ui::ConstraintMaker::makeConstraints(*cancleButton_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(ui::leftAnchor(*confirmButton_)).offset(-kButtonGap);
        make.centerY().height().equalTo(*confirmButton_);
    });
    ui::ConstraintMaker::makeConstraints(*defaultButton_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(ui::leftAnchor(*cancleButton_)).offset(-kButtonGap);
        make.centerY().height().equalTo(*confirmButton_);
    });
}

void PXMHorizonIndicatorPreferencesVW::showOnView(const std::shared_ptr<ui::View>& parent) {
    // The panel starts with no height, and clipping, switched on in setupView(), hides its
    // contents until it opens.
    ui::ConstraintMaker::remakeConstraints(*contentView_, [&](ui::ConstraintMaker& make) {
        make.top().left().right().equalTo(*this);
        make.height().equalTo(0);
    });
    setAlpha(0);
    // The picker has to be in the parent before its edges can be tied to the parent's.
    parent->addSubview(shared_from_this());
    ui::ConstraintMaker::makeConstraints(*this, [&](ui::ConstraintMaker& make) { make.edges().equalTo(*parent); });
    // Fixes the collapsed layout as the starting point. Without this pass the zero height would
    // never be laid out, and the animation would have no closed state to slide from.
    layoutIfNeeded();
    // Only changes the constraint; the movement comes from the layoutIfNeeded() call inside the
    // animation block.
    gpt_adjustMasonries(*contentView_, [&](ui::ConstraintMaker& make) { make.height().equalTo(kPanelHeight); });
    ui::View::animate(
        kSlideSeconds, 0, ui::AnimationOptions{},
        [weak = weak_from_this()] {
            if (const auto picker = weak.lock()) {
                picker->setAlpha(1);
                picker->layoutIfNeeded();
            }
        },
        [weak = std::weak_ptr<ui::View>(contentView_)](bool) {
            const auto panel = weak.lock();
            if (!panel) return;
            panel->layer()->setShadowColor(PXMThemeManager::sharedManager().titleColor.withAlpha(0.1));
            panel->layer()->setShadowOffset({0, 0});
            panel->layer()->setShadowOpacity(1);
            panel->layer()->setShadowRadius(6);
            // A shadow falls outside the panel's bounds, so clipping, needed while the panel
            // slides open, is turned off once the slide has ended.
            panel->setClipsToBounds(false);
        });
}

// Collapses the panel and fades the picker, then takes it off the parent. It leaves pending values
// alone, so callers discard them beforehand.
void PXMHorizonIndicatorPreferencesVW::onDismiss() {
    gpt_adjustMasonries(*contentView_, [&](ui::ConstraintMaker& make) { make.height().equalTo(0); });
    ui::View::animate(
        kSlideSeconds, 0, ui::AnimationOptions{},
        [weak = weak_from_this()] {
            if (const auto picker = weak.lock()) {
                picker->setAlpha(0);
                picker->layoutIfNeeded();
            }
        },
        [weak = weak_from_this()](bool) {
            // Removal waits for the end of the animation so that the closing can be seen. The
            // locked pointer keeps the picker alive during the call even if the parent was its
            // last owner.
            if (const auto picker = weak.lock()) picker->removeFromSuperview();
        });
}

// Covers all indicators, not just the selected one, because the user may have typed into several
// while switching titles. A value left behind would still be pending the next time a picker opens.
void PXMHorizonIndicatorPreferencesVW::discardPendingValues() {
    for (const auto& indicator : indicators()) {
        for (auto& item : indicator->items) item.tmpValue = item.value();
    }
}

void PXMHorizonIndicatorPreferencesVW::p_onConfirmButtonAction() {
    if (!selectIndicator_) return;
    for (const auto& item : selectIndicator_->items) {
        // Both bounds are allowed values: with bounds of 2 and 60, both 2 and 60 pass and 61 does
        // not. A cleared field counts as 0, so it passes only where the bounds take in 0.
        if (item.tmpValue <= item.maxValue && item.tmpValue >= item.minValue) continue;
        // The first value out of bounds stops the whole confirmation: editing ends, the message
        // names the indicator, the parameter and its bounds, and the picker stays open with
        // nothing saved and the pending values kept for correction.
        ui::FirstResponder::endEditing(*this, true);
        showHUDMessage(*this, stringWithFormat(BundleEx::localized("Indicator_SettingToast"),
                                               {selectIndicator_->code, BundleEx::localized(item.name), std::to_string(item.minValue),
                                                std::to_string(item.maxValue)}));
        return;
    }
    // The order matters. Saving must come before discardPendingValues(), which overwrites every
    // tmpValue with value(), and the update block runs after saving so that its owner reads the
    // new settings. Only the selected indicator is checked and saved; edits pending on others are
    // dropped.
    selectIndicator_->saveAllItemsSet();
    if (onUpdateBlock) onUpdateBlock();
    discardPendingValues();
    onDismiss();
}

// Resets the selected indicator only. Discarding afterwards copies the values as they stand after
// the reset into tmpValue, so the two agree again.
void PXMHorizonIndicatorPreferencesVW::p_onDefaultButtonAction() {
    if (selectIndicator_) selectIndicator_->resetAllItems();
    discardPendingValues();
    onDismiss();
}

void PXMHorizonIndicatorPreferencesVW::p_onCancelButtonAction() {
    discardPendingValues();
    onDismiss();
}

// A touch that ends on the picker counts as Cancel, so typed values are dropped.
void PXMHorizonIndicatorPreferencesVW::touchesEnded(const ui::TouchSet& touches, const ui::Event& event) {
    ui::Responder::touchesEnded(touches, event);
    p_onCancelButtonAction();
}

void PXMHorizonIndicatorPreferencesVW::categoryViewDidSelectItemAtIndex(ui::CategoryTitleView&, int index) {
    // An index outside the list leaves the current selection and its fields as they are.
    if (index < 0 || index >= static_cast<int>(indicators().size())) return;
    selectIndicator_ = indicators()[static_cast<std::size_t>(index)];
    collectionView_->reloadData();
}

int PXMHorizonIndicatorPreferencesVW::numberOfItemsInSection(ui::CollectionView&, int) {
    // Zero items for a null selection is what allows cellForItemAtIndexPath() to use
    // selectIndicator_ without a test.
    return selectIndicator_ ? static_cast<int>(selectIndicator_->items.size()) : 0;
}

std::shared_ptr<ui::CollectionViewCell> PXMHorizonIndicatorPreferencesVW::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMHorizonIndicatorItemCell>(collectionView.dequeueReusableCell(
        PXMBaseCVCL::collectionViewCellID<PXMHorizonIndicatorItemCell>(), indexPath));
    // The block below keeps this indicator and index, not the picker's current selection, so a
    // late change from a field still goes to the parameter that field was showing.
    const auto indicator = selectIndicator_;
    const std::size_t index = static_cast<std::size_t>(indexPath.row);
    const auto& item = indicator->items.at(index);
    cell->nameLabel()->setText(BundleEx::localized(item.name));
    cell->textField()->setText(std::to_string(item.value()));
    // Set on every use of the cell, which replaces the block left from the parameter it showed
    // before. Typing "14" makes 14 pending and clearing the field makes 0 pending; bounds are not
    // checked until Confirm.
    cell->onValueChangedBlock = [indicator, index](const std::string& text) {
        if (index < indicator->items.size()) indicator->items[index].tmpValue = PXMHorizonIndicatorItemCell::valueOfText(text);
    };
    return cell;
}
