/*
 * Shows two name fields side by side and passes the edits of each to its own block. The row keeps
 * no copy of the names: they come in through updateFirstName and go out through the blocks. The
 * static layOutPair holds the geometry for two fields in a row and can be used by other rows.
 */
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputNameCL.h"

#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/layout/View+Constraints.h"

namespace {

// The field spans 6 to 49 in a row of 55, so 6 points stay free above and below.
constexpr double kNameRowFieldTop = 6;
constexpr double kNameRowFieldHeight = 43;
// Kept on each side of the centre line, so the fields are 20 points apart.
constexpr double kNameRowGap = 10;

}  // namespace

// Both fields must already be inside content. For a content width of 345 and a padding of 15, the
// left one spans 15 to 162.5 and the right one 182.5 to 330, each 147.5 wide.
void PXMCashOutAuthInputNameCL::layOutPair(ui::View& content, ui::View& left, ui::View& right) {
    const double padding = PXMThemeManager::sharedManager().xPadding;
    pxm_createMasonries(left, [&content, padding](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(padding);
        make.right().equalTo(ui::centerXAnchor(content)).offset(-kNameRowGap);
        make.top().equalTo(content).offset(kNameRowFieldTop);
        make.height().equalTo(kNameRowFieldHeight);
    });
    pxm_createMasonries(right, [&content, padding](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::centerXAnchor(content)).offset(kNameRowGap);
        make.right().equalTo(content).offset(-padding);
        make.top().equalTo(content).offset(kNameRowFieldTop);
        make.height().equalTo(kNameRowFieldHeight);
    });
}

void PXMCashOutAuthInputNameCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    firstNameView_ = PXMTextFieldAnimationVW::initWithFrame({});
    firstNameView_->setPlaceHolder(BundleEx::localized("WithDraw_Auth_Basic_FirstName"));
    firstNameView_->valueChangedBlock = core::weakCallback(
        this, [](PXMCashOutAuthInputNameCL& self, const std::string& text) {
            // The block is looked up at the time of the edit, so it may be set or replaced after
            // pxm_initUI, and an edit without one is dropped.
            if (self.firstNameChangeBlock) self.firstNameChangeBlock(text);
        });
    lastNameView_ = PXMTextFieldAnimationVW::initWithFrame({});
    lastNameView_->setPlaceHolder(BundleEx::localized("WithDraw_Auth_Basic_LastName"));
    lastNameView_->valueChangedBlock = core::weakCallback(
        this, [](PXMCashOutAuthInputNameCL& self, const std::string& text) {
            if (self.lastNameChangeBlock) self.lastNameChangeBlock(text);
        });
    pxm_addChildView(*contentView(), firstNameView_);
    pxm_addChildView(*contentView(), lastNameView_);
    layOutPair(*contentView(), *firstNameView_, *lastNameView_);
}

void PXMCashOutAuthInputNameCL::updateFirstName(const std::optional<std::string>& firstName,
                                                const std::optional<std::string>& lastName) {
    // A missing name is shown as empty text, so a name shown earlier in this row does not stay.
    firstNameView_->showRecordText(firstName.value_or(""));
    lastNameView_->showRecordText(lastName.value_or(""));
}
