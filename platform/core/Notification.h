#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace core {

// One notification as observers receive it. The sender is an identity only:
// observers compare it, nobody reads through it. nullptr means no sender.
struct Notification {
    std::string name;
    const void* sender = nullptr;
    nlohmann::ordered_json userInfo;
};

}  // namespace core
