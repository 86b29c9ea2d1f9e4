/*
 * Derives a share target's title, icon and availability from one static table, looked up by type.
 * Title and icon are stored when the type is set, while installed() queries the system anew.
 */
#include "Business/Other/Share/Model/PXMShareItemModel.h"

#include "Info/BundleEx.h"
#include "ui/window/Application.h"

namespace {

struct ShareTargetRow {
    uint64_t type;
    const char* title;
    const char* imageName;
    // The scheme whose address must open; none for a target that needs no app.
    const char* scheme;
};

// A null title stands for a localized one, filled in by setType.
constexpr ShareTargetRow kShareTargets[] = {
    {PXMShareTargetFacebook, "Facebook", "icon_facebook", "fb"},
    {PXMShareTargetTwitter, "Twitter", "icon_twitter", nullptr},
    {PXMShareTargetTelegram, "Telegram", "icon_telegram", "tg"},
    {PXMShareTargetWhatsApp, "WhatsAPP", "icon_whatsapp", "whatsapp"},
    {PXMShareTargetInstagram, "Instagram", "icon_instagram", "instagram"},
    {PXMShareTargetMore, nullptr, "icon_share_more", nullptr},
};

const ShareTargetRow* shareTargetRow(uint64_t type) {
    for (const auto& row : kShareTargets) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

}  // namespace

// The localized title is fetched here and kept, so a later language change shows only after
// another setType.
void PXMShareItemModel::setType(uint64_t type) {
    type_ = type;
    const auto* row = shareTargetRow(type);
    if (!row) {
        title_.clear();
        imageName_.clear();
        return;
    }
    title_ = row->title ? row->title : BundleEx::localized("Deal_Share_More");
    imageName_ = row->imageName;
}

bool PXMShareItemModel::installed() const {
    // Must precede the scheme test: More has no scheme and would otherwise count as not installed.
    if (type_ == PXMShareTargetMore) return true;
    const auto* row = shareTargetRow(type_);
    if (!row || !row->scheme) return false;
    return ui::Application::shared().canOpenURL(std::string(row->scheme) + "://");
}
