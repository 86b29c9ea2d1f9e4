/*
 * Builds a two-line row and fills it from one deposit record. pxm_initUI creates the avatar and
 * three labels and chains them left to right, and setModel then writes the record into them. The
 * views are created only in pxm_initUI, so it has to run before setModel is given a record. Since
 * cells are reused, setModel writes every visible field, with a fallback for each missing text.
 */
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpCycleCL.h"

#include "Extension/NSString+Format.h"
#include "Extension/NSString+TimeSpan.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kCycleRowSideInset = 30;
constexpr double kCycleAvatarSide = 24;
constexpr double kCycleAvatarLeft = 15;
constexpr double kCycleAvatarTop = 2;
constexpr double kCycleNickGap = 8;
constexpr double kCycleNickMaxWidth = 70;
constexpr double kCycleDepositGap = 10;
constexpr double kCycleTimeBottom = 8;
constexpr double kCycleFont = 12;
constexpr uint32_t kCycleAvatarRgb = 0xF5F5F5;
constexpr const char* kCyclePlaceholder = "icon_default_profile_photo";

std::shared_ptr<ui::Label> cycleRowLabel(ui::FontWeight weight) {
    auto label = std::make_shared<ui::Label>();
    label->setTextColor(ui::Color::white());
    label->setFont(ui::Font::system(kCycleFont, weight));
    return label;
}

}  // namespace

ui::Size PXMFirstTopUpCycleCL::collectionViewCellItemSize() { return {zt_shorterSide() - kCycleRowSideInset, kHeight}; }

void PXMFirstTopUpCycleCL::pxm_initUI() {
    PXMBaseCVCL::pxm_initUI();
    ui::View& content = *contentView();
    avatarImageV_ = std::make_shared<ui::ImageView>(ui::Image::named(kCyclePlaceholder));
    avatarImageV_->setBackgroundColor(ui::Color::fromRgbValue(kCycleAvatarRgb));
    // Half of the 24-point side gives a radius of 12, which makes the square a circle. Clipping is
    // needed as well, or the photo would keep its square corners.
    avatarImageV_->layer()->setCornerRadius(kCycleAvatarSide / 2);
    avatarImageV_->setClipsToBounds(true);
    nickL_ = cycleRowLabel(ui::FontWeight::medium);
    depositL_ = cycleRowLabel(ui::FontWeight::medium);
    timeL_ = cycleRowLabel(ui::FontWeight::regular);
    pxm_addChildView(content, avatarImageV_);
    pxm_createMasonries(*avatarImageV_, [&content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kCycleAvatarLeft);
        make.top().equalTo(content).offset(kCycleAvatarTop);
        make.width().height().equalTo(kCycleAvatarSide);
    });
    pxm_addChildView(content, nickL_);
    pxm_createMasonries(*nickL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*avatarImageV_)).offset(kCycleNickGap);
        make.centerY().equalTo(*avatarImageV_);
        // An upper limit, not a fixed width: a short name takes less room and the deposit text,
        // tied to the name's right edge, moves left with it. A long name stops at 70 points.
        make.width().lessThanOrEqualTo(kCycleNickMaxWidth);
    });
    pxm_addChildView(content, depositL_);
    pxm_createMasonries(*depositL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*nickL_)).offset(kCycleDepositGap);
        make.centerY().equalTo(*avatarImageV_);
    });
    pxm_addChildView(content, timeL_);
    pxm_createMasonries(*timeL_, [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(*depositL_);
        make.bottom().equalTo(content).offset(-kCycleTimeBottom);
    });
}

// With no deposit, model() becomes empty while the row keeps the texts and avatar it had.
void PXMFirstTopUpCycleCL::setModel(const std::optional<PXMFirstTopUpHistoryDTO>& model) {
    model_ = model;
    if (!model) return;
    ui::setRemoteImage(avatarImageV_, model->icon, ui::Image::named(kCyclePlaceholder));
    nickL_->setText(model->name.value_or(""));
    depositL_->setText(BundleEx::localized("First_Deposit_Deposited") + " $" + model->money.value_or("0"));
    // The order time wins when the record has one. Otherwise the `time` text goes into the
    // localized minutes format, with "0" standing in when that is missing too.
    timeL_->setText(model->orderTime ? timeString(*model->orderTime)
                                     : stringWithFormat(BundleEx::localized("Transcation_Message_Minute"),
                                                        {model->time.value_or("0")}));
}
