/*
 * Gives the row a single input, made when first asked for and then kept; pxm_initUI goes through
 * the same accessor, so it makes no difference which caller comes first.
 */
#include "Business/User/Setting/VW/PXMNomalInputTableViewCell.h"

#include "Business/User/Login/Input/PXMNormalInputVW.h"
#include "Business/User/Setting/VW/PXMInputRowPlacing.h"

void PXMNomalInputTableViewCell::pxm_initUI() { placeInputInRow(*this, normalInputView()); }

const std::shared_ptr<PXMNormalInputVW>& PXMNomalInputTableViewCell::normalInputView() {
    if (!normalInputView_) {
        normalInputView_ = PXMNormalInputVW::initWithFrame({});
        setInputRowPlaceholder(*normalInputView_, BundleEx::localized("Pwd_Edit_Old_PlaceHolder"));
    }
    return normalInputView_;
}
