/*
 * Binds a menu entry's fields to their keys and builds the settings entry in code.
 */
#include "Business/User/DTO/PXMCommonMenuDTO.h"

#include "Info/BundleEx.h"
#include "Util/Router/PXMRouter.h"

namespace {

constexpr const char* kSettingPath = "/app/setting";

}  // namespace

PXMCommonMenuDTO PXMCommonMenuDTO::setting() {
    PXMCommonMenuDTO item;
    item.menuName = BundleEx::localized("Setting_Title");
    item.menu = kMenuSetting;
    // Uses the router's own scheme and host, so the link follows any change to them.
    item.link = PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kSettingPath);
    return item;
}

void PXMCommonMenuDTO::describeFields(Fields& fields) {
    fields("menu", menu);
    fields("icon", icon);
    fields("menuName", menuName);
    fields("link", link);
}
