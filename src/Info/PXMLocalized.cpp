#include "Info/PXMLocalized.h"

#include "Info/BundleEx.h"
#include "core/Device.h"
#include "core/Log.h"
#include "core/UserDefaults.h"
#include "ui/text/TextEngine.h"

#include <algorithm>

namespace {

constexpr const char* kLanguageKey = "appLanguage";
constexpr const char* kDefaultLanguage = "en";

struct ChatGroup {
    const char* codePrefix;
    const char* groupId;
};

// Tested in order on the current code; any other language is served by group "1".
constexpr ChatGroup kChatGroups[] = {{"vi", "2"}, {"ja", "3"}, {"th", "4"}, {"zh", "5"}};
constexpr const char* kDefaultChatGroup = "1";

// Texts come from the language's bundle, and are shaped for that language.
void applyLanguage(const std::string& code) {
    BundleEx::setLanguage(code);
    ui::TextEngine::shared().setLanguage(code);
}

}  // namespace

PXMLocalized::PXMLocalized() { initLanguage(); }

PXMLocalized& PXMLocalized::sharedInstance() {
    static PXMLocalized instance;
    return instance;
}

std::vector<PXMLocalized::Language> PXMLocalized::languages() {
    return {
        {"en", "English"},   {"zh-Hans", "简体中文"}, {"zh-Hant-TW", "繁體中文"}, {"vi", "Tiếng Việt"},
        {"ja", "日本語"},    {"th", "แบบไทย"},       {"de", "Deutsch"},        {"it", "Italiano"},
        {"es", "Español"},   {"hi", "हिंदी"},         {"ms", "Melayu"},         {"ko", "한국인"},
        {"pt-PT", "Português"},
    };
}

void PXMLocalized::initLanguage() {
    const std::optional<std::string> stored = currentLanguage();
    if (stored && !stored->empty()) {
        applyLanguage(*stored);
        return;
    }
    resetSystemLanguage();
}

std::optional<std::string> PXMLocalized::currentLanguage() const {
    return core::UserDefaults::standard().stringForKey(kLanguageKey);
}

std::string PXMLocalized::currentLanguageName() const {
    const std::optional<std::string> code = currentLanguage();
    if (!code) return "";
    for (const Language& language : languages()) {
        if (language.code == *code) return language.name;
    }
    return "";
}

void PXMLocalized::setLanguage(const std::string& code) {
    if (currentLanguage() == code) return;
    applyLanguage(code);
    // The defaults write the file at once.
    core::UserDefaults::standard().setString(code, kLanguageKey);
}

void PXMLocalized::resetSystemLanguage() {
    const std::string deviceLanguage = core::Device::current().locale().languageCode;
    core::Log::info("language", "device language: " + deviceLanguage);
    const std::vector<Language> supported = languages();
    const bool isSupported = std::any_of(supported.begin(), supported.end(),
                                         [&](const Language& language) { return language.code == deviceLanguage; });
    setLanguage(isSupported ? deviceLanguage : kDefaultLanguage);
}

std::string PXMLocalized::currentLiveChatGroupId() const {
    const std::string code = currentLanguage().value_or("");
    for (const ChatGroup& group : kChatGroups) {
        if (code.starts_with(group.codePrefix)) return group.groupId;
    }
    return kDefaultChatGroup;
}
