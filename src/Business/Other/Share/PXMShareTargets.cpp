/*
 * Routes content to the share targets. sharePictureToTarget picks the route by type: social
 * platforms get parameters built for them and go through sendShareToPlatform, while More goes
 * through presentSystemShareSheet. None of the functions returns a result, so a caller can't tell
 * from them whether a share went through.
 */
#include "Business/Other/Share/PXMShareTargets.h"

#include "Business/Other/Share/Model/PXMShareItemModel.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "core/Log.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "sdk/SocialShare.h"

namespace {

// Facebook's own dialog.
constexpr int kPictureFacebookNativeShareType = 1;

}  // namespace

void sendShareToPlatform(int platformCode, const sdk::ShareParameters& parameters) {
    sdk::SocialShare::shared().share(platformCode, parameters,
                                     [platformCode](int state, const std::optional<std::string>& error) {
                                         const std::string platform = std::to_string(platformCode);
                                         if (state == sdk::kShareStateSuccess) {
                                             core::Log::info("share", "to platform " + platform + " succeeded");
                                         } else {
                                             // Every state other than success lands here, so the
                                             // log words a cancelled share as a failure too.
                                             core::Log::info("share", "to platform " + platform + " failed: " +
                                                                          error.value_or("no reason given"));
                                         }
                                     });
}

void presentSystemShareSheet(ui::ViewController& host, std::vector<ui::ActivityItem> items) {
    // The items move into the closure because the caller's vector is gone by the time the main
    // loop runs it. If host has been destroyed by then, no sheet appears.
    core::dispatchMain(core::weakCallback(&host, [items = std::move(items)](ui::ViewController& shown) {
        const ui::ActivityTitles titles{BundleEx::localized("Btn_Copy"), BundleEx::localized("Btn_Save"),
                                        BundleEx::localized("Btn_Cancel")};
        shown.presentViewController(ui::ActivityViewController::create(items, titles), true, nullptr);
    }));
}

void sharePictureToTarget(ui::ViewController& host, uint64_t type, const ui::ImagePtr& picture) {
    // Without a picture the bytes are empty, and the platform cases still send them. Just one case
    // runs per call, so each may move png away.
    auto png = picture ? picture->pngData() : std::vector<uint8_t>();
    switch (type) {
    case PXMShareTargetFacebook:
        sendShareToPlatform(sdk::kSharePlatformFacebook,
                            sdk::facebookShareParameters(std::nullopt, std::move(png), std::nullopt,
                                                         kPictureFacebookNativeShareType, sdk::kShareContentImage));
        break;
    case PXMShareTargetTwitter:
        sendShareToPlatform(sdk::kSharePlatformTwitter,
                            sdk::twitterShareParameters(std::nullopt, std::move(png), sdk::kShareContentImage));
        break;
    case PXMShareTargetTelegram:
        sendShareToPlatform(sdk::kSharePlatformTelegram,
                            sdk::telegramShareParameters(std::nullopt, std::move(png), sdk::kShareContentImage));
        break;
    case PXMShareTargetWhatsApp:
        sendShareToPlatform(sdk::kSharePlatformWhatsApp,
                            sdk::whatsAppShareParameters(std::nullopt, std::move(png), sdk::kShareContentImage));
        break;
    case PXMShareTargetInstagram:
        sendShareToPlatform(sdk::kSharePlatformInstagram, sdk::instagramShareParameters(std::move(png)));
        break;
    // The braces give items its own scope; without them the jump to default would cross its
    // initialization, which C++ forbids.
    case PXMShareTargetMore: {
        std::vector<ui::ActivityItem> items{ui::ActivityItem::textItem(CommonKit::appName())};
        // The image item is added only for a real picture; without one the sheet offers the
        // application's name alone.
        if (picture) items.push_back(ui::ActivityItem::imageItem(picture));
        presentSystemShareSheet(host, std::move(items));
        break;
    }
    // A type outside the list, such as 9, sends nothing and logs nothing. A new target needs a
    // case here besides its row in the model's table.
    default: break;
    }
}
