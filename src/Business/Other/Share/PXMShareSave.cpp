/*
 * Supplies the save button of the share screens and the step that stores a picture and reports the
 * outcome. The two are not tied together: the button just runs the callback it was given, and the
 * caller decides whether that leads to savePictureAndSay.
 */
#include "Business/Other/Share/PXMShareSave.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMPhotoAlbumSaver.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kShareSaveExtraWidth = 28;
constexpr double kShareSaveHeight = 24;
constexpr double kShareSaveSpacing = 4;

}  // namespace

std::shared_ptr<ui::Button> makeShareSaveButton(std::function<void()> onTap) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto button = std::make_shared<ui::Button>();
    button->setTitle(BundleEx::localized("Btn_Save"), ui::ControlState::normal);
    button->setTitleColor(theme.titleColor, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(12));
    button->setImage(ui::Image::named("icon_share_save"), ui::ControlState::normal);
    button->setBackgroundColor(theme.backgroundColor);
    button->layer()->setCornerRadius(2);
    // Measured only now, because the fit depends on the title, font and image set above. A fitted
    // width of 40 gives a button 68 wide.
    const ui::Size fitted = button->sizeThatFits({0, 0});
    button->setFrame({0, 0, fitted.width + kShareSaveExtraWidth, kShareSaveHeight});
    zt_horizontalCenterImageAndTitle(*button, kShareSaveSpacing);
    handleButtonSingleTapEvent(*button, ui::ControlEvents::touchUpInside, [onTap = std::move(onTap)](ui::Button&) {
        // An empty callback is allowed; the tap then does nothing.
        if (onTap) onTap();
    });
    return button;
}

void savePictureAndSay(const ui::ImagePtr& picture, const std::shared_ptr<ui::View>& messageView) {
    // Success is said only once the album has the picture.
    const std::weak_ptr<ui::View> weakView = messageView;
    PXMPhotoAlbumSaver::savePicture(picture, [weakView](const std::optional<std::string>& failure) {
        // If the view is gone by the time the album answers, the message is dropped, but the
        // saving itself does not depend on the view.
        if (const auto view = weakView.lock()) {
            showHUDMessage(*view, failure ? *failure : BundleEx::localized("Msg_Successful"));
        }
    });
}
