#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// The seven texts that explain the trading bonus, by position: the banner
// headline, two paragraphs, the rule box (also the note of the own-bonus
// alert) and three closing paragraphs. They come from the front
// configuration's "bonusRule" as an array of texts.
struct PXMBonusRuleDTO {
    static constexpr std::size_t kTextCount = 7;

    std::string content1;
    std::string content2;
    std::string content3;
    std::string content4;
    std::string content5;
    std::string content6;
    std::string content7;

    // The rules of a front-configuration value: its first seven elements
    // (further ones are ignored). An array with fewer than seven, one whose
    // first seven are not all texts, or a value that is no array gives no
    // rules: the pages need every paragraph.
    static std::optional<PXMBonusRuleDTO> initWithArray(const nlohmann::ordered_json& value);
};
