/*
 * Shows a phone number input with a fixed hint under it and passes the number on through
 * phoneChangeBlock. The row stores no number itself; each change reported by the input goes
 * straight to the block, if one is set.
 */
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputPhoneCL.h"

#include "Business/User/Login/Input/PXMPhoneInputVW.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

namespace {

// From the top, 6 + 60 puts the end of the input at 66, and the hint spans 68 to 82, so the row
// has to be at least 82 high to show all of it.
constexpr double kPhoneRowTop = 6;
constexpr double kPhoneRowInputHeight = 60;
constexpr double kPhoneRowHintTop = 2;
constexpr double kPhoneRowHintHeight = 14;
constexpr double kPhoneRowHintFontSize = 10;

}  // namespace

void PXMCashOutAuthInputPhoneCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    phoneInputView_ = PXMPhoneInputVW::initWithFrame({});
    // The input reports three strings, and the first alone is passed on. The row is held weakly
    // since it owns the input that keeps this callback.
    phoneInputView_->inputValueChangeBlock = core::weakCallback(
        this, [](PXMCashOutAuthInputPhoneCL& self, const std::string& regionPhone, const std::string&,
                 const std::string&) {
            if (self.phoneChangeBlock) self.phoneChangeBlock(regionPhone);
        });
    bottomTextL_ = createACustomStyleLabelWithText(BundleEx::localized("WithDraw_Auth_Basic_BankPhoneNumTip"),
                                                   ui::Font::system(kPhoneRowHintFontSize), theme.subtitleColor,
                                                   ui::TextAlignment::left);
    bottomTextL_->setNumberOfLines(0);
    // Both views are added before any constraints are made, because the constraints refer to the
    // content view and to each other.
    pxm_addChildView(content, phoneInputView_);
    pxm_addChildView(content, bottomTextL_);
    const double padding = theme.xPadding;
    pxm_createMasonries(*phoneInputView_, [&content, padding](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(padding);
        make.right().equalTo(content).offset(-padding);
        make.top().equalTo(content).offset(kPhoneRowTop);
        make.height().equalTo(kPhoneRowInputHeight);
    });
    // The hint takes its sides and top from the input, so a change to the input's padding or
    // height carries over to it.
    pxm_createMasonries(*bottomTextL_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*phoneInputView_);
        make.top().equalTo(ui::bottomAnchor(*phoneInputView_)).offset(kPhoneRowHintTop);
        make.height().equalTo(kPhoneRowHintHeight);
    });
}
