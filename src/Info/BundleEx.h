#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// The bundle's text lookup. Every text a person sees is a key looked up here.
// Each language has a folder "<code>.lproj" among the bundle's resources with
// its string table "Localizable.json", a JSON object of key to text. Texts come
// from the application language's folder (the language bundle) when one is
// set, else from the folder of the device's language, as the platform chooses
// it. There is no fallback from one language to another: a key missing from
// the table shows the key itself.
class BundleEx {
public:
    static BundleEx& mainBundle();

    // Sets the main bundle's language bundle: the folder of code, or none for
    // nothing, for a code that has no folder, or for one that is no plain
    // language code (letters, digits, "-" and "_").
    static void setLanguage(const std::optional<std::string>& code);
    // The code last given to setLanguage, or none for the device's language.
    static std::optional<std::string> language();

    // The bundle's information: "Info.json" among its resources, a JSON object
    // (its display name, its icon files). An empty object when the file is
    // missing or is no JSON object.
    static nlohmann::json infoDictionary();

    // The main bundle's text for key: the shorthand screens use for their texts.
    static std::string localized(const std::string& key) { return mainBundle().localizedStringForKey(key); }

    // The key's text; value when the table lacks the key and value is not
    // empty; else the key itself.
    std::string localizedStringForKey(const std::string& key, const std::string& value = "") const;
    bool hasLanguageBundle() const;

private:
    using Table = std::map<std::string, std::string>;

    BundleEx() = default;
    void setLanguageBundle(const std::optional<std::string>& code);
    // The device language's table, found once per language bundle change.
    std::shared_ptr<const Table> deviceTable() const;

    mutable std::mutex mutex_;
    std::shared_ptr<const Table> languageTable_;
    std::optional<std::string> languageCode_;
    mutable std::shared_ptr<const Table> deviceTable_;
};
