#include "BuildPaths.h"

#include "Util/CommonKit.h"
#include "core/Paths.h"
#include "ui/graphics/Image.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Literal {
    std::string text;
    std::size_t begin;  // the opening quote
    std::size_t end;    // just past the closing quote
};

bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The string literals of C++ code; comments and character literals are
// skipped, raw strings read to their own delimiter and left out.
std::vector<Literal> stringLiterals(const std::string& code) {
    std::vector<Literal> literals;
    std::size_t at = 0;
    const auto skipPast = [&](const std::string& closing) {
        const std::size_t found = code.find(closing, at);
        at = found == std::string::npos ? code.size() : found + closing.size();
    };
    while (at < code.size()) {
        const char c = code[at];
        if (code.compare(at, 2, "//") == 0) {
            skipPast("\n");
        } else if (code.compare(at, 2, "/*") == 0) {
            skipPast("*/");
        } else if (code.compare(at, 2, "R\"") == 0 && (at == 0 || !isWordCharacter(code[at - 1]))) {
            const std::size_t open = code.find('(', at);
            if (open == std::string::npos) break;
            const std::string delimiter = code.substr(at + 2, open - at - 2);
            at = open + 1;
            skipPast(")" + delimiter + "\"");
        } else if (c == '\'' && at > 0 && isWordCharacter(code[at - 1])) {
            ++at;  // a digit separator, as in 1'000
        } else if (c == '\'' || c == '"') {
            const std::size_t begin = at++;
            std::string text;
            while (at < code.size() && code[at] != c && code[at] != '\n') {
                if (code[at] == '\\') ++at;
                if (at < code.size()) text += code[at++];
            }
            ++at;
            if (c == '"') literals.push_back({std::move(text), begin, at});
        } else {
            ++at;
        }
    }
    return literals;
}

std::string_view trimmedEnd(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Written in the bundle's naming form; a name ending in "_" is a prefix that
// code completes at run time.
bool hasImageNameForm(std::string_view text) {
    const bool prefixed = text.starts_with("icon_") || text.starts_with("orvel_image_") || text.starts_with("image_");
    if (!prefixed || text.back() == '_') return false;
    for (const char c : text) {
        if (!isWordCharacter(c)) return false;
    }
    return true;
}

// Passed alone to Image::named.
bool isNamedArgument(const std::string& code, const Literal& literal) {
    const std::string_view before = trimmedEnd(std::string_view(code).substr(0, literal.begin));
    const std::size_t after = code.find_first_not_of(" \t\n", literal.end);
    return before.ends_with("Image::named(") && after != std::string::npos && code[after] == ')';
}

// The value of a constant named for an image or icon: kCloseImage = "...".
bool isImageConstant(const std::string& code, const Literal& literal) {
    std::string_view before = trimmedEnd(std::string_view(code).substr(0, literal.begin));
    if (before.empty() || (before.back() != '=' && before.back() != '{')) return false;
    before = trimmedEnd(before.substr(0, before.size() - 1));
    std::size_t start = before.size();
    while (start > 0 && isWordCharacter(before[start - 1])) --start;
    const std::string_view name = before.substr(start);
    return name.size() > 1 && name[0] == 'k' &&
           (name.ends_with("Image") || name.ends_with("Icon") || name.ends_with("ImageName"));
}

// Every bundle image the sources name in writing, with the first file that asks for it.
std::map<std::string, std::string> imageNamesInSources() {
    std::map<std::string, std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VEXLIN_SOURCE_DIR) / "src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        const std::string code((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (const Literal& literal : stringLiterals(code)) {
            if (hasImageNameForm(literal.text) || isNamedArgument(code, literal) || isImageConstant(code, literal)) {
                names.try_emplace(literal.text, entry.path().string());
            }
        }
    }
    return names;
}

bool loads(const std::string& name) {
    const ui::ImagePtr image = ui::Image::named(name);
    return image && image->pixelWidth() > 0 && image->pixelHeight() > 0;
}

// The scan itself: what it takes for an image name and what it leaves alone.
TEST(BundleImagesTest, TheScanFindsTheNamesCodeWrites) {
    const struct {
        const char* code;
        std::vector<std::string> names;
    } cases[] = {
        {R"(view->setImage(ui::Image::named("xmark"));)", {"xmark"}},
        {R"(ui::Image::named("icon_living_emitter_" + std::to_string(n)))", {}},
        {R"(constexpr const char* kCloseImage = "close_mark";)", {"close_mark"}},
        {R"(static constexpr const char* kSuccessIcon{"done_mark"};)", {"done_mark"}},
        {R"(constexpr const char* kSearchIconTintHex = "3E536C";)", {}},
        {R"(label->setText(localized("Tab_Home"));)", {}},
        {R"(pick(live ? "icon_trade_bg_live" : "icon_trade_bg_demo");)", {"icon_trade_bg_live", "icon_trade_bg_demo"}},
        {"// don't \"icon_in_comment\"\nuse(\"orvel_image_market\");", {"orvel_image_market"}},
        {"const char c = '\"'; use(\"image_close\");", {"image_close"}},
        {"R\"re(\"icon_in_raw\")re\"; use(\"icon_after_raw\");", {"icon_after_raw"}},
        {R"(use("icon with space", "icon_"))", {}},
    };
    for (const auto& testCase : cases) {
        const std::string code = testCase.code;
        std::vector<std::string> found;
        for (const Literal& literal : stringLiterals(code)) {
            if (hasImageNameForm(literal.text) || isNamedArgument(code, literal) || isImageConstant(code, literal)) {
                found.push_back(literal.text);
            }
        }
        EXPECT_EQ(found, testCase.names) << code;
    }
}

// A screen that asks for an image the bundle lacks shows an empty spot, so
// every name the code writes must find a file that draws.
TEST(BundleImagesTest, EveryImageTheCodeNamesIsInTheBundle) {
    const std::map<std::string, std::string> names = imageNamesInSources();
    // The tab bar, the navigation buttons and the account cards alone ask for dozens.
    EXPECT_GT(names.size(), 100U);
    for (const auto& [name, asker] : names) EXPECT_TRUE(loads(name)) << '"' << name << "\" asked for in " << asker;
}

// Names the code puts together at run time, which no scan of written names sees.
TEST(BundleImagesTest, ImagesNamedAtRunTimeAreInTheBundle) {
    // The live room's floating hearts draw one of these at random.
    for (const char* heart :
         {"icon_living_emitter_2", "icon_living_emitter_3", "icon_living_emitter_4", "icon_living_emitter_5"}) {
        EXPECT_TRUE(loads(heart)) << heart;
    }
    // The share cards' logo is the icon the bundle's info names.
    const ui::ImagePtr logo = CommonKit::appLogo();
    ASSERT_TRUE(logo);
    EXPECT_GT(logo->pixelWidth(), 0);
}

// A damaged or unreadable file is as empty on screen as a missing one.
TEST(BundleImagesTest, EveryFileInTheBundleDecodes) {
    const fs::path folder = core::Paths::resource("images");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string relative = fs::relative(entry.path(), folder).string();
        EXPECT_TRUE(loads(relative)) << relative;
    }
    EXPECT_GT(files, 100);
}

}  // namespace
