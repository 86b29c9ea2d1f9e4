/*
 * Sizes a tile from its title first, then places the icon and the label inside that size.
 * tileSize() measures with the same font and side insets as the label, so the two must change
 * together. The resulting frame is also what the service grid reads to position its tiles.
 */
#include "Business/User/Me/VW/PXMUserServiceMenuItemView.h"

#include "Extension/NSString+TextSize.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Extension.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/layout/View+Constraints.h"

#include <algorithm>

namespace {

// The icon's 44 pt plus the 8 pt gap above the title; it has to follow kIconSize and kTitleTopGap.
constexpr double kTileFixedHeight = 52;
constexpr double kTitleInset = 5;
constexpr double kTitleTopGap = 8;
constexpr int kTitleLines = 2;

}  // namespace

std::shared_ptr<PXMUserServiceMenuItemView> PXMUserServiceMenuItemView::initWithModel(PXMCommonMenuDTO model) {
    auto tile = std::make_shared<PXMUserServiceMenuItemView>(Key{}, std::move(model));
    // setupView() calls shared_from_this(), which needs an owning shared_ptr, so it cannot run in
    // the constructor.
    tile->setupView();
    return tile;
}

PXMUserServiceMenuItemView::PXMUserServiceMenuItemView(Key, PXMCommonMenuDTO model) : model_(std::move(model)) {}

ui::Size PXMUserServiceMenuItemView::tileSize(const std::string& title) {
    // On a shorter side of 375 pt a tile is 92.75 pt wide, so four take 371 pt and fit. The title
    // then wraps at 82.75 pt. The 1e6 leaves the height open.
    const double width = zt_shorterSide() / 4 - 1;
    const double titleHeight =
        boundingRectWithfont(title, ui::Font::system(kTitleFontSize), ui::Size{width - 2 * kTitleInset, 1e6}).height;
    // An empty or one-line title of up to 16 pt gives 52 + 16 = 68 pt, while a title 32 pt high
    // gives 84 pt.
    return ui::Size{width, kTileFixedHeight + std::max(kMinTitleHeight, titleHeight)};
}

void PXMUserServiceMenuItemView::setupView() {
    const std::string title = model_.menuName.value_or("");
    const ui::Size size = tileSize(title);
    setFrame(ui::Rect{0, 0, size.width, size.height});

    imageView_ = std::make_shared<ui::ImageView>();
    imageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    ui::setRemoteImage(imageView_, model_.icon);
    pxm_addChildView(*this, imageView_);
    pxm_createMasonries(*imageView_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kIconSize);
        make.top().centerX().equalTo(*this);
    });
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(title);
    titleLabel_->setFont(ui::Font::system(kTitleFontSize));
    titleLabel_->setTextColor(PXMThemeManager::sharedManager().titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    titleLabel_->setNumberOfLines(kTitleLines);
    pxm_addChildView(*this, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kTitleInset);
        make.right().equalTo(*this).offset(-kTitleInset);
        make.top().equalTo(ui::bottomAnchor(*imageView_)).offset(kTitleTopGap);
    });
    // The tile would keep itself alive if its own tap action held it strongly, hence the weak
    // callback.
    addAction(shared_from_this(), core::weakCallback(this, [](PXMUserServiceMenuItemView& self, ui::GestureRecognizer&) {
                  if (self.model_.link) PXMRouter::openURLString(self.model_.link);
              }));
}
