/*
 * Builds the sheet's views and pins them in one vertical chain from the container's top to its
 * bottom, so that the heights of the texts decide the height of the sheet. setupViews creates the
 * views before layOut refers to them, then forces a layout pass and leaves the corner rounding to
 * a later turn of the main loop. The button's callback and the rounding both hold the sheet
 * weakly, so neither keeps it alive.
 */
#include "Business/Base/PXMNoticeSheetSTVW.h"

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

constexpr double kNoticeSheetSideInset = 20;
constexpr double kNoticeSheetTitleTop = 30;
constexpr double kNoticeSheetContentGap = 15;
constexpr double kNoticeSheetButtonBelowContent = 20;
constexpr double kNoticeSheetButtonHeight = 42;
constexpr double kNoticeSheetButtonBottom = 20;
constexpr ui::Size kNoticeSheetCornerRadii = {16, 16};

std::shared_ptr<ui::Label> noticeSheetLabel(const std::string& text, const ui::Font& font, const ui::Color& color) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(ui::TextAlignment::left);
    // Zero means no line limit: a long text makes the sheet taller instead of being cut off.
    label->setNumberOfLines(0);
    // A wrapping label needs a width to work out its height. The screen's shorter side less both
    // insets is the width the constraints give it in a full-width portrait sheet: on a side of
    // 390, 390 - 2 * 20 = 350.
    label->setPreferredMaxLayoutWidth(ui::Screen::main().shorterSide() - 2 * kNoticeSheetSideInset);
    return label;
}

}  // namespace

double PXMNoticeSheetSTVW::widthAdaptePercent() const { return 1; }

void PXMNoticeSheetSTVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    titleLabel_ = noticeSheetLabel(titleText(), ui::Font::system(16, ui::FontWeight::semibold), theme.titleColor);
    contentLabel_ = noticeSheetLabel(contentText(), ui::Font::system(13), theme.subtitleColor);
    confirmButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Btn_Confirm"));
    confirmButton_->addTarget(core::weakCallback(this, [](PXMNoticeSheetSTVW& self, auto&&...) {
                                  self.doDismissAlertAndSheetView();
                              }),
                              ui::ControlEvents::touchUpInside);
    layOut();
    layoutIfNeeded();
    // Rounded once the final height is known.
    core::dispatchMain(core::weakCallback(this, [](PXMNoticeSheetSTVW& self) {
        // Minimum y is the top edge, so these are the two upper corners; the lower two stay
        // square.
        zt_addRoundedCorners(self, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner, kNoticeSheetCornerRadii);
    }));
}

void PXMNoticeSheetSTVW::layOut() {
    pxm_addChildView(*this, container_);
    pxm_createMasonries(*container_, [this](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });
    pxm_addChildView(*container_, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kNoticeSheetSideInset);
        make.top().equalTo(*container_).offset(kNoticeSheetTitleTop);
        make.right().equalTo(*container_).offset(-kNoticeSheetSideInset);
    });
    pxm_addChildView(*container_, contentLabel_);
    pxm_createMasonries(*contentLabel_, [this](ui::ConstraintMaker& make) {
        // Text and button take their sides from the title, so changing the title's insets moves
        // the whole column.
        make.left().right().width().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kNoticeSheetContentGap);
    });
    pxm_addChildView(*container_, confirmButton_);
    pxm_createMasonries(*confirmButton_, [this](ui::ConstraintMaker& make) {
        make.left().right().width().equalTo(*titleLabel_);
        make.height().equalTo(kNoticeSheetButtonHeight);
        make.top().equalTo(ui::bottomAnchor(*contentLabel_)).offset(kNoticeSheetButtonBelowContent);
        // Closes the vertical chain. The sheet's height comes out as 30 + title + 15 + text + 20 +
        // 42 + the adapted bottom inset; without this line nothing would tie the container's
        // height to its content.
        make.bottom().equalTo(*container_).offset(-PXMSystemProfile::safeAreaBottomAdapter(kNoticeSheetButtonBottom));
    });
}
