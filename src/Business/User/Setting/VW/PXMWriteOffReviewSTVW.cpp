#include "Business/User/Setting/VW/PXMWriteOffReviewSTVW.h"

#include "Extension/NSString+Format.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+LSCore.h"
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

constexpr double kWriteOffSheetSideInset = 20;
constexpr double kWriteOffSheetTitleTop = 30;
constexpr double kWriteOffSheetContentGap = 15;
constexpr double kWriteOffSheetButtonGap = 20;
constexpr double kWriteOffSheetButtonHeight = 42;
constexpr double kWriteOffSheetButtonBottom = 20;
constexpr ui::Size kWriteOffSheetCornerRadii = {16, 16};

std::shared_ptr<ui::Label> writeOffSheetLabel(const std::string& text, const ui::Font& font, const ui::Color& color) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(ui::TextAlignment::left);
    label->setNumberOfLines(0);
    label->setPreferredMaxLayoutWidth(ui::Screen::main().shorterSide() - 2 * kWriteOffSheetSideInset);
    return label;
}

}  // namespace

double PXMWriteOffReviewSTVW::widthAdaptePercent() const { return 1; }

void PXMWriteOffReviewSTVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    const std::string title =
        BundleEx::localized("Setting_Write_Off") + "\n" + BundleEx::localized("Recharge_History_StatusReview");
    titleLabel_ = writeOffSheetLabel(title, ui::Font::system(16, ui::FontWeight::semibold), theme.titleColor);
    const std::string content = stringWithFormat("%@\n%@\n%@", {BundleEx::localized("Setting_Write_Off_Confirm_Tip1"),
                                                                BundleEx::localized("Setting_Write_Off_Confirm_Tip2"),
                                                                BundleEx::localized("Setting_Write_Off_Confirm_Tip3")});
    contentLabel_ = writeOffSheetLabel(content, ui::Font::system(13), theme.subtitleColor);
    confirmButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Btn_Confirm"));
    confirmButton_->addTarget(core::weakCallback(this, [](PXMWriteOffReviewSTVW& self, auto&&...) {
                                  self.doDismissAlertAndSheetView();
                              }),
                              ui::ControlEvents::touchUpInside);
    layOut();
    layoutIfNeeded();
    core::dispatchMain(core::weakCallback(this, [](PXMWriteOffReviewSTVW& self) {
        zt_addRoundedCorners(self, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner, kWriteOffSheetCornerRadii);
    }));
}

void PXMWriteOffReviewSTVW::layOut() {
    pxm_addChildView(*this, container_);
    pxm_createMasonries(*container_, [this](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });
    pxm_addChildView(*container_, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kWriteOffSheetSideInset);
        make.top().equalTo(*container_).offset(kWriteOffSheetTitleTop);
        make.right().equalTo(*container_).offset(-kWriteOffSheetSideInset);
    });
    pxm_addChildView(*container_, contentLabel_);
    pxm_createMasonries(*contentLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().width().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kWriteOffSheetContentGap);
    });
    pxm_addChildView(*container_, confirmButton_);
    pxm_createMasonries(*confirmButton_, [this](ui::ConstraintMaker& make) {
        make.left().right().width().equalTo(*titleLabel_);
        make.height().equalTo(kWriteOffSheetButtonHeight);
        make.top().equalTo(ui::bottomAnchor(*contentLabel_)).offset(kWriteOffSheetButtonGap);
        make.bottom().equalTo(*container_).offset(-PXMSystemProfile::safeAreaBottomAdapter(kWriteOffSheetButtonBottom));
    });
}
