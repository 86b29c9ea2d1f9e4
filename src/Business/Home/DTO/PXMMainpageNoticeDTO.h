#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One notice of the home ticker; its link opens on a tap when there is one.
struct PXMMainpageNoticeDTO : PXMBaseDTO {
    std::optional<std::string> id;
    std::optional<std::string> title;
    std::optional<std::string> content;
    std::optional<std::string> link;
    std::optional<std::string> time;

    void describeFields(Fields& fields) override;
};
