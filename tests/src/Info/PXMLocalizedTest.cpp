#include "Info/PXMLocalized.h"

#include "BuildPaths.h"

#include "Info/BundleEx.h"
#include "core/Device.h"
#include "core/Paths.h"
#include "core/UserDefaults.h"
#include "support/TemporaryFolder.h"
#include "ui/text/TextEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kLanguageKey = "appLanguage";

std::string localizedText(const std::string& key) { return BundleEx::mainBundle().localizedStringForKey(key); }

// The string table of one language as the bundle ships it; null when it does not read.
nlohmann::json localizedTable(const std::string& code) {
    std::ifstream in(core::Paths::resource(code + ".lproj") / "Localizable.json");
    return nlohmann::json::parse(in, nullptr, false);
}

// The placeholders of a text as written, in order ("%@", "%1$@", "%%"). The
// formatter fills plain "%@" in order, so the order is what a reader sees.
std::vector<std::string> formatPlaceholders(const std::string& text) {
    static const std::regex placeholder(R"re(%(?:\d+\$)?[-+ 0#]*\d*(?:\.\d+)?(?:lld|ld|lu|@|d|s|f|i|u|x|c|%))re");
    std::vector<std::string> placeholders;
    for (std::sregex_iterator match(text.begin(), text.end(), placeholder), end; match != end; ++match) {
        placeholders.push_back(match->str());
    }
    return placeholders;
}

// A fresh set of user defaults, a device locale, and nothing chosen yet.
class PXMLocalizedTest : public ::testing::Test {
protected:
    void SetUp() override {
        setDeviceLocale("en_US");
        // The first use of the singleton chooses a language; every test starts from none.
        PXMLocalized::sharedInstance();
        defaults().removeObjectForKey(kLanguageKey);
        BundleEx::setLanguage(std::nullopt);
    }
    void TearDown() override {
        core::Device::current().setLocaleOverride(std::nullopt);
        core::Device::current().setPreferredLanguagesOverride(std::nullopt);
        core::Paths::setResourceDirOverride({});
        BundleEx::setLanguage(std::nullopt);
        ui::TextEngine::shared().setLanguage("en");
    }

    static void setDeviceLocale(const std::string& locale) {
        ASSERT_TRUE(core::Device::current().setLocaleOverride(locale));
        std::string tag = locale;
        std::replace(tag.begin(), tag.end(), '_', '-');
        core::Device::current().setPreferredLanguagesOverride(std::vector<std::string>{tag});
    }
    static core::UserDefaults& defaults() { return core::UserDefaults::standard(); }
    static PXMLocalized& localized() { return PXMLocalized::sharedInstance(); }

    TemporaryFolder temporary_;
};

struct FirstRunCase {
    const char* deviceLocale;
    const char* chosen;
    const char* japan;  // the text of "Region_Japan" in the chosen language
};

void PrintTo(const FirstRunCase& c, std::ostream* out) { *out << c.deviceLocale << " -> " << c.chosen; }

class FirstRunChoiceTest : public PXMLocalizedTest, public ::testing::WithParamInterface<FirstRunCase> {};

TEST_P(FirstRunChoiceTest, ChoosesTheDeviceLanguageWhenSupportedElseEnglish) {
    const FirstRunCase& c = GetParam();
    setDeviceLocale(c.deviceLocale);
    ASSERT_EQ(localized().currentLanguage(), std::nullopt);

    localized().initLanguage();

    EXPECT_EQ(localized().currentLanguage(), c.chosen);
    EXPECT_EQ(defaults().stringForKey(kLanguageKey), c.chosen) << "the choice is stored";
    EXPECT_EQ(localizedText("Region_Japan"), c.japan) << "and the texts follow it";
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstRunChoiceTest,
                         ::testing::Values(FirstRunCase{"ja_JP", "ja", "日本"},     //
                                           FirstRunCase{"de_DE", "de", "Japan"},    //
                                           FirstRunCase{"vi_VN", "vi", "Nhật Bản"},  //
                                           FirstRunCase{"ko_KR", "ko", "일본"},     //
                                           FirstRunCase{"it_IT", "it", "Giappone"},  //
                                           FirstRunCase{"en_GB", "en", "Japan"},    //
                                           FirstRunCase{"fr_FR", "en", "Japan"},    //
                                           // The device gives a bare "zh" or "pt"; the
                                           // supported codes carry a script or region.
                                           FirstRunCase{"zh_CN", "en", "Japan"},  //
                                           FirstRunCase{"pt_PT", "en", "Japan"}),
                         [](const auto& test) { return std::string(test.param.deviceLocale); });

TEST_F(PXMLocalizedTest, AStoredLanguageIsAppliedWhateverTheDevice) {
    defaults().setString("es", kLanguageKey);
    setDeviceLocale("ja_JP");

    localized().initLanguage();
    localized().initLanguage();

    EXPECT_EQ(localized().currentLanguage(), "es");
    EXPECT_EQ(localizedText("Region_Japan"), "Japón");
}

// The family Pango shapes a Han character in, as every label lays it out.
std::string hanFamily() {
    PangoLayout* layout = pango_layout_new(ui::TextEngine::shared().context());
    PangoFontDescription* font = pango_font_description_from_string("Roboto 16");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "直", -1);
    const PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    const auto* run = static_cast<const PangoGlyphItem*>(line->runs->data);
    PangoFontDescription* described = pango_font_describe(run->item->analysis.font);
    std::string family = pango_font_description_get_family(described);
    pango_font_description_free(described);
    pango_font_description_free(font);
    g_object_unref(layout);
    return family;
}

// Han characters have different forms in Chinese and Japanese; the machine's
// locale says nothing of the language the user chose in the application.
TEST_F(PXMLocalizedTest, HanCharactersTakeTheFormsOfTheChosenLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh-Hans", "Noto Sans CJK SC"}, {"zh-Hant-TW", "Noto Sans CJK TC"}, {"ja", "Noto Sans CJK JP"}};
    for (const auto& [code, family] : cases) {
        SCOPED_TRACE(code);
        localized().setLanguage(code);
        EXPECT_EQ(hanFamily(), family);
    }
    defaults().setString("zh-Hans", kLanguageKey);
    localized().initLanguage();
    EXPECT_EQ(hanFamily(), "Noto Sans CJK SC");
}

TEST_F(PXMLocalizedTest, SettingTheCurrentLanguageAgainWritesNothing) {
    localized().setLanguage("ko");
    ASSERT_TRUE(fs::exists(defaults().filePath()));
    fs::remove(defaults().filePath());

    localized().setLanguage("ko");
    EXPECT_FALSE(fs::exists(defaults().filePath()));

    localized().setLanguage("th");
    EXPECT_TRUE(fs::exists(defaults().filePath())) << "a new language is written at once";
    EXPECT_EQ(localizedText("Region_Japan"), "ญี่ปุ่น");
}

TEST_F(PXMLocalizedTest, AMissingKeyShowsTheKeyItself) {
    localized().setLanguage("zh-Hant-TW");
    EXPECT_EQ(localizedText("Region_Japan"), "日本");
    EXPECT_EQ(localizedText("No_Such_Key"), "No_Such_Key");
    EXPECT_EQ(BundleEx::mainBundle().localizedStringForKey("No_Such_Key", "Given"), "Given");
}

TEST_F(PXMLocalizedTest, ACodeWithoutAFolderLeavesTheTextsToTheDeviceLanguage) {
    setDeviceLocale("it_IT");
    // "fr" has no folder; the others would reach outside the bundle's language folders.
    for (const char* code : {"fr", "../resources/ja", "ja/../de", "ja\n"}) {
        SCOPED_TRACE(code);
        localized().setLanguage(code);
        EXPECT_FALSE(BundleEx::mainBundle().hasLanguageBundle());
        EXPECT_EQ(localizedText("Region_Japan"), "Giappone");
    }
}

TEST_F(PXMLocalizedTest, AnUnreadableTableShowsKeys) {
    const fs::path resources = temporary_.path() / "bundle";
    fs::create_directories(resources / "en.lproj");
    std::ofstream(resources / "en.lproj" / "Localizable.json") << "{\"Region_Japan\": ";
    core::Paths::setResourceDirOverride(resources);

    localized().setLanguage("en");
    EXPECT_TRUE(BundleEx::mainBundle().hasLanguageBundle());
    EXPECT_EQ(localizedText("Region_Japan"), "Region_Japan");
}

TEST_F(PXMLocalizedTest, CurrentLanguageNameIsTheNameOfASupportedCode) {
    EXPECT_EQ(localized().currentLanguageName(), "");
    localized().setLanguage("ja");
    EXPECT_EQ(localized().currentLanguageName(), "日本語");
    localized().setLanguage("pt-PT");
    EXPECT_EQ(localized().currentLanguageName(), "Português");
    localized().setLanguage("xx");
    EXPECT_EQ(localized().currentLanguageName(), "");
}

TEST_F(PXMLocalizedTest, LiveChatGroupFollowsTheLanguage) {
    EXPECT_EQ(localized().currentLiveChatGroupId(), "1") << "before any language is stored";
    const std::pair<const char*, const char*> groups[] = {
        {"en", "1"}, {"vi", "2"}, {"ja", "3"},    {"th", "4"}, {"zh-Hans", "5"},
        {"zh-Hant-TW", "5"}, {"ko", "1"}, {"pt-PT", "1"}, {"de", "1"},
    };
    for (const auto& [code, group] : groups) {
        localized().setLanguage(code);
        EXPECT_EQ(localized().currentLiveChatGroupId(), group) << code;
    }
}

// Every supported language has a folder in the bundle whose table reads and
// holds exactly the keys of the English table: a key a table lacks shows as the
// key itself, since the lookup has no fallback language.
TEST_F(PXMLocalizedTest, TheBundleHasATableForEverySupportedLanguage) {
    const nlohmann::json english = localizedTable("en");
    ASSERT_TRUE(english.is_object());

    const auto languages = PXMLocalized::languages();
    ASSERT_EQ(languages.size(), 13u);
    EXPECT_EQ(languages.front(), (PXMLocalized::Language{"en", "English"}));
    for (const auto& language : languages) {
        SCOPED_TRACE(language.code);
        const nlohmann::json strings = localizedTable(language.code);
        ASSERT_TRUE(strings.is_object());
        for (const auto& [key, value] : strings.items()) {
            EXPECT_TRUE(value.is_string()) << key;
            EXPECT_TRUE(english.contains(key)) << key << " is missing from the English table";
        }
        std::vector<std::string> missing;
        for (const auto& entry : english.items()) {
            if (!strings.contains(entry.key())) missing.push_back(entry.key());
        }
        EXPECT_TRUE(missing.empty()) << missing.size() << " keys missing from " << language.code << ": "
                                     << testing::PrintToString(missing);
    }
}

// A translated text has the placeholders of the English one, in the same
// order; else a screen shows a raw placeholder or a value where another belongs.
TEST_F(PXMLocalizedTest, EveryTextFormatsTheArgumentsOfItsEnglishText) {
    const nlohmann::json english = localizedTable("en");
    ASSERT_TRUE(english.is_object());
    for (const auto& language : PXMLocalized::languages()) {
        SCOPED_TRACE(language.code);
        const nlohmann::json strings = localizedTable(language.code);
        ASSERT_TRUE(strings.is_object());
        std::vector<std::string> differing;
        for (const auto& [key, value] : strings.items()) {
            const auto original = english.find(key);
            if (!value.is_string() || original == english.end() || !original->is_string()) continue;
            if (formatPlaceholders(value.get<std::string>()) != formatPlaceholders(original->get<std::string>())) {
                differing.push_back(key + ": " + value.get<std::string>());
            }
        }
        EXPECT_TRUE(differing.empty()) << "placeholders unlike English: " << testing::PrintToString(differing);
    }
}

// The formatter (stringWithFormat) fills plain "%@" in order and nothing else:
// a numbered form such as "%1$@" would reach the screen as written, so no
// table may reorder its arguments that way.
TEST_F(PXMLocalizedTest, NoTableUsesANumberedPlaceholder) {
    static const std::regex numbered(R"re(%\d+\$)re");
    for (const auto& language : PXMLocalized::languages()) {
        SCOPED_TRACE(language.code);
        const nlohmann::json strings = localizedTable(language.code);
        ASSERT_TRUE(strings.is_object());
        std::vector<std::string> offending;
        for (const auto& [key, value] : strings.items()) {
            if (value.is_string() && std::regex_search(value.get<std::string>(), numbered)) {
                offending.push_back(key + ": " + value.get<std::string>());
            }
        }
        EXPECT_TRUE(offending.empty())
            << "numbered placeholders are shown as written, since the formatter fills only plain %@ in order; "
               "word the text so its arguments come in the English order: "
            << testing::PrintToString(offending);
    }
}

// An empty text leaves a label or a button blank.
TEST_F(PXMLocalizedTest, NoTableHoldsAnEmptyText) {
    for (const auto& language : PXMLocalized::languages()) {
        SCOPED_TRACE(language.code);
        const nlohmann::json strings = localizedTable(language.code);
        ASSERT_TRUE(strings.is_object());
        std::vector<std::string> empty;
        for (const auto& [key, value] : strings.items()) {
            if (value.is_string() && value.get<std::string>().find_first_not_of(" \t\n") == std::string::npos) {
                empty.push_back(key);
            }
        }
        EXPECT_TRUE(empty.empty()) << "empty: " << testing::PrintToString(empty);
    }
}

// The table reader keeps the last of two entries for one key, so a second entry
// silently replaces a text somebody wrote: every table names each key once.
TEST_F(PXMLocalizedTest, EveryTableNamesEachKeyOnce) {
    using json = nlohmann::json;
    for (const auto& language : PXMLocalized::languages()) {
        SCOPED_TRACE(language.code);
        std::ifstream in(core::Paths::resource(language.code + ".lproj") / "Localizable.json");
        std::set<std::string> keys;
        std::vector<std::string> repeated;
        const json::parser_callback_t noteKey = [&](int depth, json::parse_event_t event, json& parsed) {
            if (event == json::parse_event_t::key && depth == 1 && !keys.insert(parsed.get<std::string>()).second) {
                repeated.push_back(parsed.get<std::string>());
            }
            return true;
        };
        EXPECT_TRUE(json::parse(in, noteKey, /*allow_exceptions=*/false).is_object());
        EXPECT_FALSE(keys.empty());
        EXPECT_TRUE(repeated.empty()) << "named twice: " << testing::PrintToString(repeated);
    }
}

// The keys written as string literals in calls of localizedStringForKey, read by
// a plain search: a regular expression over every source took most of a
// sanitized test run.
std::vector<std::string> writtenKeys(const std::string& code) {
    static const std::string call = "localizedStringForKey(";
    std::vector<std::string> keys;
    for (auto at = code.find(call); at != std::string::npos; at = code.find(call, at)) {
        at += call.size();
        while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at]))) ++at;
        if (at >= code.size() || code[at] != '"') continue;
        const auto end = code.find('"', at + 1);
        if (end == std::string::npos) break;
        if (end > at + 1) keys.push_back(code.substr(at + 1, end - at - 1));
        at = end;
    }
    return keys;
}

// A localizedText the code asks for by a written key must be in the English table,
// else English readers see the key.
TEST_F(PXMLocalizedTest, EveryKeyTheCodeNamesIsInTheEnglishTable) {
    std::ifstream in(core::Paths::resource("en.lproj") / "Localizable.json");
    const nlohmann::json english = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(english.is_object());

    const fs::path sources = fs::path(VEXLIN_SOURCE_DIR) / "src";
    int found = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        const std::string code((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (const std::string& key : writtenKeys(code)) {
            ++found;
            EXPECT_TRUE(english.contains(key)) << key << " in " << entry.path();
        }
    }
    EXPECT_GT(found, 0);
}

}  // namespace
