#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// The body of a page's script message, read leniently: a body that is not an
// object counts as an empty one, and an entry that is null or of another kind
// than the one asked for counts as absent. Flags are read from
// numbers, booleans or texts, so a malformed message never
// stops the app.
class PXMScriptMessageBody {
public:
    explicit PXMScriptMessageBody(const nlohmann::json& body);

    std::optional<std::string> text(const std::string& key) const;
    // The text, or the empty text when absent.
    std::string textOrEmpty(const std::string& key) const { return text(key).value_or(""); }
    std::optional<nlohmann::json> object(const std::string& key) const;
    // A number other than 0, true, or a text whose first sign of content is
    // "Y", "y", "T", "t" or a digit other than 0 (after a sign and leading
    // zeros); false for anything else or absent.
    bool flag(const std::string& key) const;

private:
    const nlohmann::json* entry(const std::string& key) const;

    nlohmann::json body_;
};
