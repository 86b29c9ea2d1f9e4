#include "Business/Other/Account/View/PXMOpenLiveReviewSTVW.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIView+LSCore.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

namespace {

constexpr double kOpenLiveReviewSideInset = 20;
constexpr double kOpenLiveReviewTitleTop = 30;
constexpr double kContentBelowTitle = 15;
constexpr double kOpenLiveReviewButtonBelowContent = 20;
constexpr double kReviewButtonHeight = 42;
constexpr double kReviewButtonBottomInset = 20;
constexpr ui::Size kTopCornerRadii = {16, 16};

std::shared_ptr<ui::Label> makeLabel(const std::string& text, const ui::Font& font, const ui::Color& color) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(ui::TextAlignment::left);
    label->setNumberOfLines(0);
    label->setPreferredMaxLayoutWidth(ui::Screen::main().shorterSide() - 2 * kOpenLiveReviewSideInset);
    return label;
}

}  // namespace

double PXMOpenLiveReviewSTVW::widthAdaptePercent() const { return 1; }

void PXMOpenLiveReviewSTVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    // The review may have ended meanwhile: the service tells its delegates
    // what the reloads bring; the sheet itself stays as it is either way.
    auto& service = PXMMetaTraderACTManager::shardManager();
    service.getMTOpenUserInfoOnCompletionBlock(nullptr);
    service.getMTAccountList(nullptr);
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    const std::string title =
        BundleEx::localized("Open_Review_Title") + "\n" + BundleEx::localized("Open_Review_SubTitle");
    titleLabel_ = makeLabel(title, ui::Font::system(16, ui::FontWeight::semibold), theme.titleColor);
    contentLabel_ = makeLabel(BundleEx::localized("Open_Review_Message"), ui::Font::system(13), theme.subtitleColor);
    confirmButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Btn_Confirm"));
    confirmButton_->addTarget(core::weakCallback(this, [](PXMOpenLiveReviewSTVW& self, auto&&...) {
                                  self.doDismissAlertAndSheetView();
                              }),
                              ui::ControlEvents::touchUpInside);
    layOut();
    layoutIfNeeded();
    // Rounded once the final height is known.
    core::dispatchMain(core::weakCallback(this, [](PXMOpenLiveReviewSTVW& self) {
        zt_addRoundedCorners(self, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner, kTopCornerRadii);
    }));
}

void PXMOpenLiveReviewSTVW::layOut() {
    pxm_addChildView(*this, container_);
    pxm_createMasonries(*container_, [this](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });
    pxm_addChildView(*container_, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kOpenLiveReviewSideInset);
        make.top().equalTo(*container_).offset(kOpenLiveReviewTitleTop);
        make.right().equalTo(*container_).offset(-kOpenLiveReviewSideInset);
    });
    pxm_addChildView(*container_, contentLabel_);
    pxm_createMasonries(*contentLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().width().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kContentBelowTitle);
    });
    pxm_addChildView(*container_, confirmButton_);
    pxm_createMasonries(*confirmButton_, [this](ui::ConstraintMaker& make) {
        make.left().right().width().equalTo(*titleLabel_);
        make.height().equalTo(kReviewButtonHeight);
        make.top().equalTo(ui::bottomAnchor(*contentLabel_)).offset(kOpenLiveReviewButtonBelowContent);
        make.bottom().equalTo(*container_).offset(-PXMSystemProfile::safeAreaBottomAdapter(kReviewButtonBottomInset));
    });
}
