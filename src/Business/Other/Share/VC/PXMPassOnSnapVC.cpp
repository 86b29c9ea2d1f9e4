#include "Business/Other/Share/VC/PXMPassOnSnapVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Share/PXMShareTargets.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UIView+Snapshot.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/PhotoAlbum.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kSnapCardRowGap = 60;
constexpr double kSnapSaveRowGap = 28;
constexpr double kSnapSaveExtraWidth = 28;
constexpr double kSnapSaveHeight = 24;
constexpr double kSnapSaveSpacing = 4;

}  // namespace

void PXMPassOnSnapVC::setupContent() {
    if (snapView) view()->addSubview(snapView);
    const auto& theme = PXMThemeManager::sharedManager();
    saveButton_ = std::make_shared<ui::Button>();
    saveButton_->setTitle(BundleEx::localized("Btn_Save"), ui::ControlState::normal);
    saveButton_->setTitleColor(theme.titleColor, ui::ControlState::normal);
    saveButton_->titleLabel()->setFont(ui::Font::system(12));
    saveButton_->setImage(ui::Image::named("icon_share_save"), ui::ControlState::normal);
    saveButton_->setBackgroundColor(theme.backgroundColor);
    saveButton_->layer()->setCornerRadius(2);
    const ui::Size fitted = saveButton_->sizeThatFits({0, 0});
    saveButton_->setFrame({0, 0, fitted.width + kSnapSaveExtraWidth, kSnapSaveHeight});
    zt_horizontalCenterImageAndTitle(*saveButton_, kSnapSaveSpacing);
    handleButtonSingleTapEvent(*saveButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMPassOnSnapVC& self, auto&&...) { self.p_saveAction(); }));
    view()->addSubview(saveButton_);
}

void PXMPassOnSnapVC::layoutContent(double rowTop) {
    const double width = view()->bounds().size.width;
    if (snapView) {
        const ui::Size card = snapView->frame().size;
        snapView->setFrame({(width - card.width) / 2, rowTop - kSnapCardRowGap - card.height, card.width, card.height});
    }
    const ui::Size button = saveButton_->frame().size;
    saveButton_->setFrame({width - saveButtonRightMargin - button.width, rowTop - kSnapSaveRowGap - button.height,
                           button.width, button.height});
}

ui::ImagePtr PXMPassOnSnapVC::p_snapshot() const {
    if (!snapView) return nullptr;
    auto& layer = *snapView->layer();
    const double radius = layer.cornerRadius();
    if (radius > 0) layer.setCornerRadius(0);
    auto picture = zt_snapshot(*snapView);
    if (radius > 0) layer.setCornerRadius(radius);
    return picture;
}

void PXMPassOnSnapVC::p_shareAction(uint64_t type) { sharePictureToTarget(*this, type, p_snapshot()); }

void PXMPassOnSnapVC::p_saveAction() {
    const auto picture = p_snapshot();
    auto png = picture ? picture->pngData() : std::vector<uint8_t>();
    if (png.empty()) return;
    // Success is said only once the album has the picture.
    core::PhotoAlbum::shared().savePNG(
        std::move(png), core::weakCallback(this, [](PXMPassOnSnapVC& self, const std::optional<std::string>& error) {
            showHUDMessage(*self.view(), error ? *error : BundleEx::localized("Msg_Successful"));
        }));
}
