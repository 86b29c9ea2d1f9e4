#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// The three paragraphs of the friends' help rules, from the front
// configuration's "friendHelpRule".
struct PXMBonusFriendsRuleDTO {
    static constexpr std::size_t kTextCount = 3;

    std::string content1;
    std::string content2;
    std::string content3;

    // The rules of an array of exactly three texts; any other value gives none.
    static std::optional<PXMBonusFriendsRuleDTO> initWithArray(const nlohmann::ordered_json& value);
};
