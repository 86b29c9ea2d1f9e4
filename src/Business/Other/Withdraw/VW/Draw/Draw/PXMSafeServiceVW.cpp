/*
 * Builds a rounded white row with an icon and one line of text, and runs a block when it is
 * tapped. create() makes the shared object first and builds the subviews second, because the tap
 * wiring needs a weak reference to an object that is already shared. The block is looked up at tap
 * time, so the owner can set or replace it at any point after creation.
 */
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMSafeServiceVW.h"

#include "Extension/UIView+Extension.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

// Half of kHeight (32 / 2), which makes the two ends semicircles; change both together.
constexpr double kSafeServiceCorner = 16;
constexpr double kIconWidth = 40;
// Two points more than the row's 32, so the centred icon loses one point at the top and bottom to
// the clipping.
constexpr double kIconHeight = 34;
constexpr double kTextGap = 4;
constexpr double kTextRight = 12;

}  // namespace

std::shared_ptr<PXMSafeServiceVW> PXMSafeServiceVW::create() {
    auto row = std::make_shared<PXMSafeServiceVW>(Key{});
    row->p_setupViews();
    return row;
}

void PXMSafeServiceVW::p_setupViews() {
    setBackgroundColor(ui::Color::white());
    layer()->setCornerRadius(kSafeServiceCorner);
    setClipsToBounds(true);
    serviceImageView_ = std::make_shared<ui::ImageView>();
    serviceImageView_->setImage(ui::Image::named("icon_withdraw_service"));
    textLabel_ = std::make_shared<ui::Label>();
    textLabel_->setText(BundleEx::localized("Safe_Trading_Environment") + ">");
    textLabel_->setFont(ui::Font::system(13, ui::FontWeight::medium));
    textLabel_->setTextColor(PXMThemeManager::sharedManager().titleColor);
    pxm_addChildView(*this, serviceImageView_);
    pxm_addChildView(*this, textLabel_);
    pxm_createMasonries(*serviceImageView_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kIconWidth, kIconHeight});
        make.left().centerY().equalTo(*this);
    });
    // Icon, gap, label and right margin form one chain, so a row given no other width follows its
    // text: a 100-point text gives 40 + 4 + 100 + 12 = 156.
    pxm_createMasonries(*textLabel_, [this](ui::ConstraintMaker& make) {
        make.height().equalTo(kHeight);
        make.top().bottom().equalTo(*this);
        make.left().equalTo(ui::rightAnchor(*serviceImageView_)).offset(kTextGap);
        make.right().equalTo(*this).offset(-kTextRight);
    });
    addAction(core::weakSelf(this).lock(), core::weakCallback(this, [](PXMSafeServiceVW& self, auto&&...) {
                  if (self.block_) self.block_();
              }));
}
