#include "Business/User/Register/PXMRegisterSuccessUserAgentAT.h"

#include "Business/User/Register/PXMRegisterSuccessCard.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

constexpr PXMRegisterSuccessCard::Style kAgentCard{.cornerRadius = 15,
                                                   .pictureImage = "icon_register_success_user_agent",
                                                   .pictureSize = {240, 130},
                                                   .pictureTop = 6,
                                                   .closeImage = "icon_register_success_close",
                                                   .closeInset = 12,
                                                   .titleTop = 25,
                                                   .titleSideInset = 20};

constexpr double kUserAgentButtonBottom = 24;

}  // namespace

bool PXMRegisterSuccessUserAgentAT::showIfFlaggedOn(const std::shared_ptr<ui::ViewController>& controller) {
    auto& defaults = core::UserDefaults::standard();
    if (!defaults.boolForKey(kRegisterSuccessUserAgentKey)) return false;
    create<PXMRegisterSuccessUserAgentAT>()->showAlertViewStyleOnParentController(controller);
    defaults.setBool(false, kRegisterSuccessUserAgentKey);
    return true;
}

double PXMRegisterSuccessUserAgentAT::widthAdaptePercent() const {
    return PXMRegisterSuccessCard::widthAdaptePercent();
}

void PXMRegisterSuccessUserAgentAT::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    const auto close = core::weakCallback(
        this, [](PXMRegisterSuccessUserAgentAT& self, ui::Button&) { self.doDismissAlertAndSheetView(); });
    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("User_Agent_Contact"),
                                                  ui::Font::system(17, ui::FontWeight::bold), theme.titleColor,
                                                  ui::TextAlignment::center);
    titleLabel_->setNumberOfLines(0);
    auto card = PXMRegisterSuccessCard::layOut(*this, kAgentCard, titleLabel_, close);
    container_ = std::move(card.container);
    topImageView_ = std::move(card.topImageView);
    closeButton_ = std::move(card.closeButton);
    // The claim-bonus button would open the personal-agent page, which the
    // app does not have yet: until it does, the card ends under its title.
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.bottom().equalTo(*container_).offset(-kUserAgentButtonBottom);
    });
}
