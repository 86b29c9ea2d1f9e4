#include "Business/Other/Quel/VW/InfoSubmit/PXMVoucherButton.h"

#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageDownloader.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kVoucherFont = 13;
constexpr double kVoucherCorner = 6;

}  // namespace

PXMVoucherButton::PXMVoucherButton() {
    const auto& theme = PXMThemeManager::sharedManager();
    setTitle(BundleEx::localized("Remit_UserInfo_UploadCredentials"), ui::ControlState::normal);
    setTitle("", ui::ControlState::selected);
    setTitleColor(theme.subtitleColor, ui::ControlState::normal);
    titleLabel()->setFont(ui::Font::system(kVoucherFont));
    layer()->setBorderWidth(1);
    layer()->setBorderColor(theme.titleColor.withAlpha(0.1));
    layer()->setCornerRadius(kVoucherCorner);
    setClipsToBounds(true);
}

void PXMVoucherButton::setCertImageUrl(const std::optional<std::string>& certImageUrl) {
    certImageUrl_ = certImageUrl.value_or("");
    if (!ui::ImageDownloader::isLoadableAddress(certImageUrl_)) {
        updateCertImage(nullptr);
        return;
    }
    const std::string address = certImageUrl_;
    ui::ImageDownloader::shared().loadImage(
        address, ui::ImageCacheType::memory,
        core::weakCallback(this, [address](PXMVoucherButton& self, const ui::ImagePtr& image) {
            // A later address wins over an earlier load still on its way.
            if (self.certImageUrl_ == address) self.updateCertImage(image);
        }));
}

void PXMVoucherButton::updateCertImage(const ui::ImagePtr& image) {
    setBackgroundImage(image, ui::ControlState::normal);
    setSelected(image != nullptr);
}
