/*
 * Gives the row a single password input, made on first request and kept from then on; pxm_initUI
 * places that same object, so callers may configure it before or after.
 */
#include "Business/User/Setting/VW/PXMPwdInputTableViewCell.h"

#include "Business/User/Login/Input/PXMPasswordInputVW.h"
#include "Business/User/Setting/VW/PXMInputRowPlacing.h"

void PXMPwdInputTableViewCell::pxm_initUI() { placeInputInRow(*this, pwdInputView()); }

const std::shared_ptr<PXMPasswordInputVW>& PXMPwdInputTableViewCell::pwdInputView() {
    if (!pwdInputView_) {
        pwdInputView_ = PXMPasswordInputVW::initWithFrame({});
        setInputRowPlaceholder(*pwdInputView_, BundleEx::localized("Pwd_Edit_Old_PlaceHolder"));
    }
    return pwdInputView_;
}
