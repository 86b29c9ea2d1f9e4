/*
 * Builds a pop-up as one vertical chain of constraints, a card with a close button below it, and
 * draws a link into the card as a QR code. The chain is tied to the view at both ends, so the
 * content determines the pop-up's size. setupViews creates the views; setInviteAddress then clears
 * the code image and requests a new one, which arrives through a callback. Callbacks hold the
 * pop-up weakly, so neither the button nor a pending code keeps it alive.
 */
#include "Business/Other/Invite/VW/invite/PXMEnticeCodeAT.h"

#include "Extension/UIImage+NEAQRCode.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kCodeCardHeight = 256;
constexpr double kCodeTitleTop = 18;
constexpr double kCodeTitleHeight = 21;
constexpr double kCodeTitleInset = 5;
constexpr double kCodeFrameSide = 180;
constexpr double kCodeFrameGap = 14;
// The code is 16 smaller than its frame, which leaves 8 points of outline free on each side.
constexpr double kCodeSide = 164;
constexpr double kCodeCloseGap = 20;
constexpr double kCodeCloseSide = 24;

}  // namespace

std::shared_ptr<PXMEnticeCodeAT> PXMEnticeCodeAT::create() { return PXMBaseAlertSTVW::create<PXMEnticeCodeAT>(); }

// The width is expressed as a share of the shorter screen side, so the share has to shrink as
// screens grow: 245 / 375 is about 0.653, 245 / 430 about 0.57, and both come to 245 points.
double PXMEnticeCodeAT::widthAdaptePercent() const { return kWidth / zt_shorterSide(); }

void PXMEnticeCodeAT::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(8);
    pxm_addChildView(*this, container_);
    // Left edge, centre and width together also fix the pop-up's own width: a card of 245 that
    // shares both its left edge and its centre with the view forces the view to 245.
    pxm_createMasonries(*container_, [this](ui::ConstraintMaker& make) {
        make.top().left().equalTo(*this);
        make.centerX().equalTo(*this);
        make.width().equalTo(kWidth);
        make.height().equalTo(kCodeCardHeight);
    });

    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Invite_Friends_Scan_Code"));
    titleLabel_->setFont(ui::Font::system(17, ui::FontWeight::medium));
    titleLabel_->setTextColor(*ui::Color::fromHex("010612"));
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    titleLabel_->setAdjustsFontSizeToFitWidth(true);
    pxm_addChildView(*container_, titleLabel_);
    // The title is centred, so the minimum of 5 on the left holds on the right as well. That
    // limits it to 235 points, and a longer translation is shrunk to fit instead of running over
    // the card's edge.
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*container_);
        make.left().greaterThanOrEqualTo(*container_).offset(kCodeTitleInset);
        make.top().equalTo(*container_).offset(kCodeTitleTop);
        make.height().equalTo(kCodeTitleHeight);
    });

    outImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_invite_code_outline"));
    pxm_addChildView(*container_, outImageView_);
    // The frame starts at 18 + 21 + 14 = 53 and ends at 233, which leaves 23 points below it in
    // the card of 256. A change to one of these heights needs kCodeCardHeight checked too.
    pxm_createMasonries(*outImageView_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*container_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kCodeFrameGap);
        make.width().height().equalTo(kCodeFrameSide);
    });
    codeImageView_ = std::make_shared<ui::ImageView>();
    pxm_addChildView(*container_, codeImageView_);
    pxm_createMasonries(*codeImageView_, [this](ui::ConstraintMaker& make) {
        make.center().equalTo(*outImageView_);
        make.width().height().equalTo(kCodeSide);
    });

    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named("icon_trade_profit_close"), ui::ControlState::normal);
    closeButton_->setIdentifier("inviteCodeClose");
    // The pop-up owns the button, so a strong reference in its handler would form a cycle and
    // neither would be released.
    closeButton_->addTarget(core::weakCallback(this, [](PXMEnticeCodeAT& self, auto&&...) {
                                self.doDismissAlertAndSheetView();
                            }),
                            ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, closeButton_);
    pxm_createMasonries(*closeButton_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*container_)).offset(kCodeCloseGap);
        make.width().height().equalTo(kCodeCloseSide);
        // This closes the chain and gives the pop-up its height: 256 + 20 + 24 = 300. Without it
        // nothing here would tie the view's bottom to its content.
        make.bottom().equalTo(*this);
    });
}

void PXMEnticeCodeAT::setInviteAddress(const std::string& inviteAddress) {
    inviteAddress_ = inviteAddress;
    // The old code goes first, so a code for the previous link is not left on screen while the new
    // one is being made. codeImageView_ must exist by now, which means after setupViews().
    codeImageView_->setImage(nullptr);
    // The size asked for equals the image view's side, and the second colour is the card's own
    // background, so the code needs no scaling and blends into the card.
    gd_QRCodeImageWithQRCodeImageSize(kCodeSide, ui::Color::black(), PXMThemeManager::sharedManager().backgroundColor,
                                      nullptr, inviteAddress,
                                      core::weakCallback(this, [](PXMEnticeCodeAT& self, const ui::ImagePtr& code) {
                                          self.codeImageView_->setImage(code);
                                      }));
}
