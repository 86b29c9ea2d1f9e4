#pragma once

#include <optional>
#include <string>
#include <vector>

// The application language, chosen inside the application whatever the
// device's language: chosen from the device's language at first start, kept
// in the user defaults under "appLanguage", changed on the language screen.
// Texts follow it through the main bundle (BundleEx). Screens already built
// keep their texts; the application rebuilds its screens after a change.
class PXMLocalized {
public:
    // One supported language: the code of its folder in the bundle, and its
    // name as shown to the user, in that language.
    struct Language {
        std::string code;
        std::string name;
        bool operator==(const Language&) const = default;
    };

    // The singleton; creating it runs initLanguage() once.
    static PXMLocalized& sharedInstance();

    // The 13 supported languages, in the order the language screen lists them.
    static std::vector<Language> languages();

    // Applies the stored language, or at first start (nothing stored) chooses
    // one from the device's language and stores it.
    void initLanguage();
    // The stored code; nothing before the first choice.
    std::optional<std::string> currentLanguage() const;
    // The name of the current language; "" when none is stored or the code is
    // not a supported one.
    std::string currentLanguageName() const;
    // Switches the texts to code and stores it; the current code again does
    // nothing at all.
    void setLanguage(const std::string& code);
    // Chooses the language from the device: its bare language code when that
    // is a supported code exactly ("ja"), else English.
    void resetSystemLanguage();
    // The live customer-chat group that serves the current language.
    std::string currentLiveChatGroupId() const;

private:
    PXMLocalized();
};
