/*
 * Builds a one-column page of explanation, hint, prompt, tile grid and Next button, and serves as
 * the grid's data source and delegate. The records passed in are shared with the caller, and their
 * current flags are the only place the selection is kept. A tap rewrites those flags and reloads
 * the grid, which then asks for its cells again and draws them from the flags. Next carries no
 * value, so whoever receives the callback reads the choice from the records.
 */
#include "Business/Other/Account/VW/new/PXMOpenACTFlowLeverageVW.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Account/VW/new/PXMOpenAccountFlowLeverageCell.h"
#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kLeverageSide = 20;
constexpr double kLeverageTitleHeight = 27;
constexpr double kLeverageTitleFont = 23;
constexpr double kLeverageDescBelow = 15;
constexpr double kLeverageDescFont = 14;
constexpr double kLeverageHintBelow = 5;
constexpr double kLeverageHintFont = 11;
constexpr double kLeverageHintCorner = 4;
constexpr uint32_t kLeverageHintRgb = 0xF5F5F5;
constexpr double kLeverageSeparatorBelow = 15;
constexpr double kLeveragePromptBelow = 18;
constexpr double kLeveragePromptFont = 15;
constexpr double kLeverageGridBelow = 12;
constexpr double kLeverageGridSpacing = 15;
constexpr double kLeverageGridHeight = 40;
constexpr double kLeverageNextBelow = 35;
constexpr double kLeverageNextHeight = 44;

}  // namespace

// The view is built in two stages. makeGrid locks a weak reference to the view, and that yields a
// pointer only once a shared pointer owns it, so the setup can't move into the constructor.
std::shared_ptr<PXMOpenACTFlowLeverageVW> PXMOpenACTFlowLeverageVW::initWithLeverages(
    Leverages leverages, std::optional<std::string> leverageText) {
    auto view = std::make_shared<PXMOpenACTFlowLeverageVW>(Key{}, std::move(leverages), std::move(leverageText));
    view->p_setupViews();
    return view;
}

// A missing explanation becomes an empty string, so descLabel_ is still created and keeps its
// place in the column. The vector is moved in, but the records it points to stay shared with the
// caller.
PXMOpenACTFlowLeverageVW::PXMOpenACTFlowLeverageVW(Key, Leverages leverages, std::optional<std::string> leverageText)
    : leverages_(std::move(leverages)), leverageText_(leverageText.value_or("")) {}

// layOut comes last because it dereferences the labels, the grid and the button that the earlier
// steps create.
void PXMOpenACTFlowLeverageVW::p_setupViews() {
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    makeLabels();
    makeGrid();
    nextButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Btn_Next"));
    // The button belongs to this view, so a callback holding the view strongly would form a cycle
    // and keep both alive. The weak callback avoids that.
    handleButtonSingleTapEvent(*nextButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMOpenACTFlowLeverageVW& self, auto&&...) {
                                   self.onNext();
                               }));
    layOut();
}

void PXMOpenACTFlowLeverageVW::makeLabels() {
    const auto& theme = PXMThemeManager::sharedManager();
    // Wrapping width for the multi-line labels: the shorter screen side less both insets, for
    // example 375 - 2 * 20 = 335. It has to agree with the left and right insets set in layOut, or
    // the labels would work out their height for a different line length.
    const double width = zt_shorterSide() - 2 * kLeverageSide;
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Leverage"));
    titleLabel_->setFont(CommonKit::numberFontWithFontName("FZDHTJW--GB1-0", kLeverageTitleFont));
    titleLabel_->setTextColor(theme.titleColor);
    descLabel_ = std::make_shared<ui::Label>();
    descLabel_->setText(leverageText_);
    descLabel_->setFont(ui::Font::system(kLeverageDescFont));
    descLabel_->setTextColor(theme.titleColor);
    descLabel_->setNumberOfLines(0);
    descLabel_->setPreferredMaxLayoutWidth(width);
    // Created with empty text because the wording arrives below as an attributed string, once part
    // of it has been coloured.
    settingLabel_ = PXMLabel::labelWithInset({8, 12, 8, 12}, "", theme.subtitleColor,
                                             ui::Font::system(kLeverageHintFont), ui::TextAlignment::left);
    settingLabel_->setNumberOfLines(0);
    settingLabel_->setPreferredMaxLayoutWidth(width);
    settingLabel_->setBackgroundColor(ui::Color::fromRgbValue(kLeverageHintRgb));
    settingLabel_->layer()->setCornerRadius(kLeverageHintCorner);
    settingLabel_->setClipsToBounds(true);
    // The trade settings are named in the brand colour where the hint names them.
    ui::AttributedString hint(BundleEx::localized("Leverage_Content"));
    // The wording of Setting_Trade is looked up inside Leverage_Content, so a translation has to
    // use the same words in both strings for the colour to appear.
    changeWithText(hint, BundleEx::localized("Setting_Trade"), ui::TextAttributes{.foregroundColor = theme.mainColor});
    settingLabel_->setAttributedText(hint);
    separator_ = std::make_shared<ui::View>();
    separator_->setBackgroundColor(theme.separatorColor);
    subTitleLabel_ = std::make_shared<ui::Label>();
    subTitleLabel_->setText(BundleEx::localized("Leverage_Select_Tip"));
    subTitleLabel_->setFont(ui::Font::system(kLeveragePromptFont, ui::FontWeight::medium));
    subTitleLabel_->setTextColor(theme.titleColor);
}

// Creates the grid and makes this view answer for its content and taps. It relies on the view
// already being owned by a shared pointer.
void PXMOpenACTFlowLeverageVW::makeGrid() {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setItemSize(PXMOpenAccountFlowLeverageCell::collectionViewCellItemSize());
    layout->setMinimumLineSpacing(kLeverageGridSpacing);
    layout->setMinimumInteritemSpacing(kLeverageGridSpacing);
    collectionView_ = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collectionView_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    // The class has to be registered before the first cell is dequeued. cellForItemAtIndexPath
    // asks for it with the identifier derived from the same cell type, so the two places must
    // change together.
    PXMBaseCVCL::registerCellClass<PXMOpenAccountFlowLeverageCell>(*collectionView_);
    // The setters are given a shared pointer, which a plain this can't provide. The local one is
    // released when the method returns.
    const auto self = core::weakSelf(this).lock();
    collectionView_->setDataSource(self);
    collectionView_->setDelegate(self);
}

// Stacks the views from top to bottom, each hung from the bottom of the one before. To insert a
// view, add it to the child list and re-anchor the view that follows it.
void PXMOpenACTFlowLeverageVW::layOut() {
    const double separatorHeight = PXMThemeManager::sharedManager().separatorHeight;
    // Children are added before any constraint is made, because a constraint between two views
    // needs them in the same view tree. The casts give the list one element type; separator_
    // already has it.
    for (const std::shared_ptr<ui::View>& view :
         {std::static_pointer_cast<ui::View>(titleLabel_), std::static_pointer_cast<ui::View>(descLabel_),
          std::static_pointer_cast<ui::View>(settingLabel_), separator_,
          std::static_pointer_cast<ui::View>(subTitleLabel_), std::static_pointer_cast<ui::View>(collectionView_),
          std::static_pointer_cast<ui::View>(nextButton_)}) {
        pxm_addChildView(*this, view);
    }
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(*this);
        make.left().equalTo(*this).offset(kLeverageSide);
        make.right().equalTo(*this).offset(-kLeverageSide);
        make.height().equalTo(kLeverageTitleHeight);
    });
    // Sets the sides and the top gap but no height. The text labels take theirs from their
    // content, while the separator, the grid and the button get a fixed one in a second call.
    const auto below = [this](ui::View& view, ui::View& above, double gap) {
        pxm_createMasonries(view, [this, &above, gap](ui::ConstraintMaker& make) {
            make.left().equalTo(*this).offset(kLeverageSide);
            make.right().equalTo(*this).offset(-kLeverageSide);
            make.top().equalTo(ui::bottomAnchor(above)).offset(gap);
        });
    };
    below(*descLabel_, *titleLabel_, kLeverageDescBelow);
    below(*settingLabel_, *descLabel_, kLeverageHintBelow);
    below(*separator_, *settingLabel_, kLeverageSeparatorBelow);
    pxm_createMasonries(*separator_, [separatorHeight](ui::ConstraintMaker& make) {
        make.height().equalTo(separatorHeight);
    });
    below(*subTitleLabel_, *separator_, kLeveragePromptBelow);
    below(*collectionView_, *subTitleLabel_, kLeverageGridBelow);
    // A scrolling grid has no natural height of its own, so without this constraint the position
    // of Next below it would be undetermined.
    pxm_createMasonries(*collectionView_, [](ui::ConstraintMaker& make) { make.height().equalTo(kLeverageGridHeight); });
    below(*nextButton_, *collectionView_, kLeverageNextBelow);
    pxm_createMasonries(*nextButton_, [](ui::ConstraintMaker& make) { make.height().equalTo(kLeverageNextHeight); });
}

// The section number is ignored: the count is that of the whole list. An empty list gives an empty
// grid, while the rest of the page stays.
int PXMOpenACTFlowLeverageVW::numberOfItemsInSection(ui::CollectionView&, int) {
    return static_cast<int>(leverages_.size());
}

std::shared_ptr<ui::CollectionViewCell> PXMOpenACTFlowLeverageVW::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMOpenAccountFlowLeverageCell>(collectionView.dequeueReusableCell(
        PXMBaseCVCL::collectionViewCellID<PXMOpenAccountFlowLeverageCell>(), indexPath));
    // The item number is the position in leverages_, so the list must keep its order and size
    // between reloads. at() throws on an index past the end instead of reading beyond it.
    const auto& record = leverages_.at(static_cast<std::size_t>(indexPath.item()));
    // A proportion of "100" shows as "1:100"; a record without one shows just "1:".
    cell->setText("1:" + record->proportion.value_or(""));
    // Set for unselected tiles too, because a reused cell may still carry the mark of the tile it
    // showed before.
    cell->setSelectFlag(record->current);
    return cell;
}

void PXMOpenACTFlowLeverageVW::didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                                        const ui::IndexPath& indexPath) {
    // Clearing comes before marking, so one record at most is current afterwards. With the second
    // of three records current, a tap on the third clears all three and then marks the third.
    // Tapping the current tile again leaves it chosen.
    for (const auto& record : leverages_) record->current = false;
    leverages_.at(static_cast<std::size_t>(indexPath.item()))->current = true;
    // The records don't notify the grid, and two tiles may have changed, the old choice and the
    // new one, so the whole grid is redrawn.
    collectionView.reloadData();
}

void PXMOpenACTFlowLeverageVW::onNext() {
    // Calling an empty std::function throws, so Next does nothing until setBlock has supplied a
    // callback.
    if (block_) block_();
}
