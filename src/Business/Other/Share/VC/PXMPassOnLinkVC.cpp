/*
 * Puts the link panel above the target row and turns a tap on a target into a share of titleText,
 * image and link. The panel gets its text once, in p_setupLinkView; a later change of the fields
 * reaches the targets, but the panel shows it only after another updateTitle. Facebook and the
 * system sheet get the link through parsedLink, the messengers get title and link joined by
 * shareLinkText.
 */
#include "Business/Other/Share/VC/PXMPassOnLinkVC.h"

#include "Business/Other/Share/Model/PXMShareItemModel.h"
#include "Business/Other/Share/Model/PXMShareLinkText.h"
#include "Business/Other/Share/PXMShareTargets.h"
#include "core/Url.h"
#include "sdk/SocialShare.h"

namespace {

constexpr double kLinkPanelSideMargin = 12;
constexpr double kLinkPanelRowGap = 25;
// Facebook's own dialog.
constexpr int kFacebookNativeShareType = 1;

}  // namespace

void PXMPassOnLinkVC::p_setupLinkView() {
    linkView_ = PXMPassOnLinkVW::create();
    linkView_->updateTitle(titleText, link);
    view()->addSubview(linkView_);
}

// The panel's height follows from the width, and it stands on the row: with a view 375 wide, a
// rowTop of 700 and a height of 80, the frame is 12, 595, 351, 80.
void PXMPassOnLinkVC::layoutContent(double rowTop) {
    const double width = view()->bounds().size.width - 2 * kLinkPanelSideMargin;
    const double height = linkView_->sizeThatFits({width, 0}).height;
    linkView_->setFrame({kLinkPanelSideMargin, rowTop - kLinkPanelRowGap - height, width, height});
}

// Parsing is only a test; what comes back is the stored string itself, unchanged. An address
// without a scheme, such as "example.com/a", gives none.
std::optional<std::string> PXMPassOnLinkVC::parsedLink() const {
    if (!link || link->empty()) return std::nullopt;
    const auto url = core::Url::parse(*link);
    if (!url || !url->scheme() || url->scheme()->empty()) return std::nullopt;
    return link;
}

std::vector<uint8_t> PXMPassOnLinkVC::imagePNG() const { return image ? image->pngData() : std::vector<uint8_t>(); }

void PXMPassOnLinkVC::p_shareAction(uint64_t type) {
    switch (type) {
    case PXMShareTargetFacebook:
        sendShareToPlatform(sdk::kSharePlatformFacebook,
                       sdk::facebookShareParameters(titleText, imagePNG(), parsedLink(), kFacebookNativeShareType,
                                                    sdk::kShareContentWebPage));
        break;
    case PXMShareTargetTelegram:
        // The raw link goes into the text here, so one that parsedLink would refuse is still
        // passed on.
        sendShareToPlatform(sdk::kSharePlatformTelegram, sdk::telegramShareParameters(shareLinkText(titleText, link),
                                                                                 imagePNG(), sdk::kShareContentWebPage));
        break;
    case PXMShareTargetWhatsApp:
        sendShareToPlatform(sdk::kSharePlatformWhatsApp, sdk::whatsAppShareParameters(shareLinkText(titleText, link),
                                                                                 imagePNG(), sdk::kShareContentWebPage));
        break;
    case PXMShareTargetMore: {
        std::vector<ui::ActivityItem> items;
        if (titleText && !titleText->empty()) items.push_back(ui::ActivityItem::textItem(*titleText));
        if (const auto address = parsedLink()) items.push_back(ui::ActivityItem::urlItem(*address));
        if (image) items.push_back(ui::ActivityItem::imageItem(image));
        presentSystemShareSheet(*this, std::move(items));
        break;
    }
    default:
        // Twitter is never listed and Instagram is not offered here.
        break;
    }
    // Each case leaves by break to get here; a case that returned early would skip the callback.
    if (completionBlock) completionBlock();
}
