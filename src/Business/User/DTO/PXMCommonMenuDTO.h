#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One server-driven menu entry: its code, icon, name and the link a tap
// opens (an in-app route or a web address, always through the router).
struct PXMCommonMenuDTO : PXMBaseDTO {
    // The codes the app acts on; others are shown as they come.
    static constexpr const char* kMenuGroup = "GROUP";
    static constexpr const char* kMenuSetting = "SETTING";
    static constexpr const char* kMenuCoupons = "COUPONS";

    std::optional<std::string> menu;
    std::optional<std::string> icon;
    std::optional<std::string> menuName;
    std::optional<std::string> link;

    // The built-in settings entry of the Me tab's tools: "Setting_Title",
    // code SETTING, the settings route, no icon. A new record each call.
    static PXMCommonMenuDTO setting();

    void describeFields(Fields& fields) override;
};
