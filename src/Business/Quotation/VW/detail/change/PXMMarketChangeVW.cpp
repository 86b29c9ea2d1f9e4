/*
 * Dims its whole area and slides a panel with a title and the symbol list in from one side.
 * Everything is built once, hidden and with the panel outside its edge; show and hidden then
 * change one edge constraint through placePanel and animate the layout that follows. A chosen
 * symbol goes from the list to the owner's block, after which the list's hiddenBlock closes the
 * sheet. A tap beside the panel closes it too, if gestureRecognizerShouldBegin lets it through.
 */
#include "Business/Quotation/VW/detail/change/PXMMarketChangeVW.h"

#include "Business/Quotation/VW/detail/change/PXMMarketChangeSearchListView.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/event/FirstResponder.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kDimAlpha = 0.6;
constexpr double kDesignScreenWidth = 375;
constexpr double kTitleMargin = 15;
constexpr double kMarketChangeTitleHeight = 24;
constexpr double kTitleTop = 32;
constexpr double kListGap = 8;
constexpr uint64_t kDirectionLeft = 0;
constexpr uint64_t kDirectionRight = 1;

}  // namespace

std::shared_ptr<PXMMarketChangeVW> PXMMarketChangeVW::viewWithSymbolCode(const std::string& code, bool isLandspace,
                                                                         bool showWatchList, uint64_t direction,
                                                                         SelectBlock selectBlock) {
    auto sheet = std::make_shared<PXMMarketChangeVW>(Key{}, code, isLandspace, showWatchList, direction,
                                                     std::move(selectBlock));
    // Needs shared_from_this, so it can run only after make_shared has returned.
    sheet->setupViews();
    return sheet;
}

PXMMarketChangeVW::PXMMarketChangeVW(Key, const std::string& code, bool isLandspace, bool showWatchList,
                                     uint64_t direction, SelectBlock selectBlock)
    : block(std::move(selectBlock)),
      code_(code),
      isLandspace_(isLandspace),
      showWatchList_(showWatchList),
      direction_(direction) {}

double PXMMarketChangeVW::panelWidth(bool isLandspace) {
    if (isLandspace) return PXMSystemProfile::safeAreaTopAdapter(kMaxPanelWidth);
    const double shorter = zt_shorterSide();
    // Narrow screens shrink the panel in proportion: a shorter side of 320 gives 320 / 375, about
    // 85% of the full width. At exactly 375 the factor is 1, so the width does not jump at the
    // limit.
    return shorter > kDesignScreenWidth ? kMaxPanelWidth : kMaxPanelWidth * shorter / kDesignScreenWidth;
}

void PXMMarketChangeVW::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(ui::Color::black(kDimAlpha));
    setHidden(true);
    auto tap = std::make_shared<ui::TapGestureRecognizer>(
        core::weakCallback(this, [](PXMMarketChangeVW& self, ui::GestureRecognizer&) { self.hidden(); }));
    tap->setDelegate(std::static_pointer_cast<PXMMarketChangeVW>(shared_from_this()));
    ui::ViewGestureRecognizers::add(shared_from_this(), tap);
    // Must be known before the constraints below, since both the panel's width and its place
    // outside the edge are taken from it.
    leftContainerWidth_ = panelWidth(isLandspace_);

    leftContainer_ = std::make_shared<ui::View>();
    leftContainer_->setBackgroundColor(theme.backgroundColor);
    addSubview(leftContainer_);
    ui::ConstraintMaker::makeConstraints(*leftContainer_, [&](ui::ConstraintMaker& make) {
        make.top().bottom().equalTo(*this);
        make.width().equalTo(leftContainerWidth_);
    });
    placePanel(false);

    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Deal_Change_Symbol"),
                                                  ui::Font::system(20, ui::FontWeight::semibold), theme.titleColor,
                                                  ui::TextAlignment::left);
    leftContainer_->addSubview(titleLabel_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*leftContainer_).offset(isLandspace_ ? PXMSystemProfile::safeAreaTopAdapter(kTitleMargin)
                                                                 : kTitleMargin);
        make.height().equalTo(kMarketChangeTitleHeight);
        make.top().equalTo(*leftContainer_).offset(isLandspace_ ? kTitleTop
                                                                : PXMSystemProfile::safeAreaTopAdapter(kTitleTop));
    });

    // The sheet owns the list and the list owns this block, so the sheet is captured weakly to
    // avoid a cycle.
    searchListView_ = PXMMarketChangeSearchListView::initWithSymbolCode(
        code_, isLandspace_, direction_, showWatchList_, false,
        [weak = std::weak_ptr<PXMMarketChangeVW>(std::static_pointer_cast<PXMMarketChangeVW>(shared_from_this()))](
            const std::shared_ptr<PXMSymbolDTO>& symbol) {
            // The owner's block of the moment, not the one at creation.
            if (const auto sheet = weak.lock(); sheet && sheet->block) sheet->block(symbol);
        });
    // The list runs this after its block, so the owner has received the symbol before the sheet
    // starts to close.
    searchListView_->hiddenBlock = core::weakCallback(this, [](PXMMarketChangeVW& self) { self.hidden(); });
    leftContainer_->addSubview(searchListView_);
    ui::ConstraintMaker::makeConstraints(*searchListView_, [&](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*leftContainer_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kListGap);
    });
}

void PXMMarketChangeVW::placePanel(bool inside) {
    // With a panel 300 wide coming from the left, outside means a left offset of -300, so its
    // right edge just touches the sheet's left edge; inside means 0. From the right the sign is
    // reversed. A direction other than 0 is placed on the right.
    const double outside = inside ? 0 : leftContainerWidth_;
    gpt_adjustMasonries(*leftContainer_, [&](ui::ConstraintMaker& make) {
        if (direction_ == kDirectionLeft) {
            make.left().equalTo(*this).offset(-outside);
        } else {
            make.right().equalTo(*this).offset(outside);
        }
    });
}

void PXMMarketChangeVW::show(const std::string& code) {
    setHidden(false);
    code_ = code;
    // Runs while a closed panel is still placed outside, so the change of tab and the unanimated
    // scroll are not seen.
    searchListView_->show(code);
    // Only changes the constraint. The slide comes from calling layoutIfNeeded inside the
    // animation; a layout forced between the two would make the panel jump into place.
    placePanel(true);
    ui::View::animate(kSlideSeconds, 0, ui::AnimationOptions{.curve = ui::AnimationCurve::linear},
                      [weak = weak_from_this()] {
                          if (const auto sheet = weak.lock()) sheet->layoutIfNeeded();
                      });
}

void PXMMarketChangeVW::hidden() {
    // Gives up the search field's focus first, so the keyboard does not stay behind when the sheet
    // goes.
    ui::FirstResponder::endEditing(*this, true);
    placePanel(false);
    ui::View::animate(
        kSlideSeconds, 0, ui::AnimationOptions{.curve = ui::AnimationCurve::linear},
        [weak = weak_from_this()] {
            if (const auto sheet = weak.lock()) {
                sheet->layoutIfNeeded();
                sheet->setAlpha(0);
            }
        },
        [weak = weak_from_this()](bool) {
            // The finished flag is ignored, so the sheet ends hidden either way.
            const auto sheet = weak.lock();
            if (!sheet) return;
            sheet->setHidden(true);
            // Undoes the fade once the sheet is hidden. show does not touch the alpha, so without
            // this the next opening would stay invisible.
            sheet->setAlpha(1);
        });
}

bool PXMMarketChangeVW::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
    const ui::Point point = recognizer.locationInView(this);
    // Lets the closing tap begin only beside the panel, so that taps on rows and the search field
    // reach them. With a panel 300 wide on the left, x = 320 closes and x = 120 does not. On the
    // right, with a shorter side of 375, the tap has to be left of 75.
    if (direction_ == kDirectionLeft) return point.x > leftContainerWidth_;
    if (direction_ == kDirectionRight) return point.x < zt_shorterSide() - leftContainerWidth_;
    return false;
}
