#include "Info/PXMLocalized.h"

#include "core/Paths.h"
#include "support/TemporaryFolder.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/Image.h"
#include "ui/text/Font.h"
#include "ui/view/Renderer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// The texts of the string tables as a label draws them. Thai, Hindi and
// Chinese need fonts of their own (Noto Sans Thai, Noto Sans Devanagari,
// Noto Sans CJK): where one is missing, the toolkit draws each character as
// a box showing its code, and a reader of that language sees nothing but
// boxes.

namespace {

namespace fs = std::filesystem;

// One text of a table in each script that needs a font of its own: long,
// with many different letters, and shown on the Trade tab.
struct ScriptSample {
    const char* language;
    const char* key;
};
constexpr ScriptSample kScriptSamples[] = {
    {"th", "Trade_Total_Margin_Level_Description"},
    {"hi", "Trade_Total_Margin_Level_Description"},
    {"zh-Hans", "Trade_Total_Margin_Level_Description"},
};

constexpr double kSampleWidth = 335;
constexpr double kSampleHeight = 160;

nlohmann::json scriptTable(const std::string& code) {
    std::ifstream in(core::Paths::resource(code + ".lproj") / "Localizable.json");
    return nlohmann::json::parse(in, nullptr, false);
}

// A label of the width of a phone's content, in the body font, any number of lines.
std::shared_ptr<ui::Label> scriptLabel(const std::string& text, double height) {
    auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, kSampleWidth, height});
    label->setBackgroundColor(ui::Color::white());
    label->setTextColor(ui::Color::black());
    label->setFont(ui::Font::system(15));
    label->setNumberOfLines(0);
    label->setText(text);
    return label;
}

// The sample of each script as drawn, written as LANGUAGE.png into the
// folder; the failures name each text shown with boxes.
std::vector<ui::ImagePtr> drawScriptSamples(const fs::path& folder) {
    fs::create_directories(folder);
    std::vector<ui::ImagePtr> images;
    for (const ScriptSample& sample : kScriptSamples) {
        SCOPED_TRACE(sample.language);
        const nlohmann::json table = scriptTable(sample.language);
        const std::string text = table.is_object() ? table.value(sample.key, "") : "";
        EXPECT_FALSE(text.empty()) << sample.key;
        const auto label = scriptLabel(text, kSampleHeight);
        EXPECT_FALSE(label->isTextCutShort());
        EXPECT_EQ(label->missingGlyphCount(), 0u) << sample.language << " shows characters as boxes: " << text;
        images.push_back(ui::Renderer::snapshot(*label, 1));
        if (!images.back()) continue;
        const std::vector<uint8_t> png = images.back()->pngData();
        std::ofstream(folder / (std::string(sample.language) + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    return images;
}

// Pixels of the same place that differ by more than a faint shade.
int pixelsUnlike(const ui::Image& one, const ui::Image& other) {
    int unlike = 0;
    for (int y = 0; y < static_cast<int>(one.pixelHeight()); ++y) {
        for (int x = 0; x < static_cast<int>(one.pixelWidth()); ++x) {
            const auto a = one.colorAtPixel(x, y);
            const auto b = other.colorAtPixel(x, y);
            if (!a || !b) continue;
            if (std::abs(a->red - b->red) + std::abs(a->green - b->green) + std::abs(a->blue - b->blue) > 0.3) ++unlike;
        }
    }
    return unlike;
}

std::string readScriptFile(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path thisTestProgram() {
    char path[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? fs::path(std::string(path, static_cast<std::size_t>(length))) : fs::path();
}

// Every text of every table: a character without a glyph anywhere (a
// symbol, an emoji, a letter of a script without its font) shows as a box.
TEST(LocalizedScriptGlyphTest, EveryTextOfEveryTableHasAGlyphForEachCharacter) {
    for (const auto& language : PXMLocalized::languages()) {
        SCOPED_TRACE(language.code);
        const nlohmann::json table = scriptTable(language.code);
        ASSERT_TRUE(table.is_object());
        std::vector<std::string> boxed;
        for (const auto& [key, value] : table.items()) {
            if (!value.is_string()) continue;
            if (scriptLabel(value.get<std::string>(), 10000)->missingGlyphCount() > 0) boxed.push_back(key);
        }
        EXPECT_TRUE(boxed.empty()) << "texts with characters no installed font has: "
                                   << testing::PrintToString(boxed);
    }
}

// Where the samples' pictures go: the folder the check below names when it
// runs this test in a process of its own, else a temporary one.
constexpr const char* kScriptGlyphsFolderVariable = "VEXLIN_SCRIPT_GLYPHS_FOLDER";

TEST(LocalizedScriptGlyphTest, ThaiHindiAndChineseDrawWithTheirFonts) {
    const TemporaryFolder scratch;
    const char* named = std::getenv(kScriptGlyphsFolderVariable);
    const auto images = drawScriptSamples(named ? fs::path(named) : scratch.path());
    for (const auto& image : images) {
        ASSERT_NE(image, nullptr);
        // Text drawn at all: dark pixels on the white ground.
        EXPECT_GT(pixelsUnlike(*image, *ui::Renderer::snapshot(*scriptLabel("", kSampleHeight), 1)), 500);
    }
}

// The check above, run again with fontconfig hiding every font that has a
// letter of one of the three scripts (Thai O ANG, Devanagari KA, the Han
// character for "middle"; a fallback font named for none of them too),
// fails for each of them; and what it draws then, the boxes, is
// not what is drawn with the fonts.
TEST(LocalizedScriptGlyphTest, WithoutAScriptsFontTheCheckFailsAndBoxesAreDrawn) {
    TemporaryFolder folder;
    const fs::path config = folder.path() / "fonts.conf";
    std::ofstream(config) << R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
  <selectfont>
    <rejectfont>
      <pattern><patelt name="charset"><charset><int>0x0E2D</int></charset></patelt></pattern>
      <pattern><patelt name="charset"><charset><int>0x0915</int></charset></patelt></pattern>
      <pattern><patelt name="charset"><charset><int>0x4E2D</int></charset></patelt></pattern>
    </rejectfont>
  </selectfont>
</fontconfig>
)";
    const fs::path hidden = folder.path() / "hidden";
    fs::create_directories(hidden);
    const fs::path output = folder.path() / "output.txt";
    const std::string command = "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX " +
                                std::string(kScriptGlyphsFolderVariable) + "='" + hidden.string() +
                                "' FONTCONFIG_FILE='" + config.string() + "' '" + thisTestProgram().string() +
                                "' --gtest_filter=LocalizedScriptGlyphTest.ThaiHindiAndChineseDrawWithTheirFonts > '" +
                                output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string report = readScriptFile(output);
    ASSERT_TRUE(WIFEXITED(status)) << report;
    EXPECT_EQ(WEXITSTATUS(status), 1) << report;
    for (const ScriptSample& sample : kScriptSamples) {
        EXPECT_NE(report.find(std::string(sample.language) + " shows characters as boxes"), std::string::npos)
            << report;
    }

    const auto withFonts = drawScriptSamples(folder.path() / "with-fonts");
    ASSERT_EQ(withFonts.size(), std::size(kScriptSamples));
    for (std::size_t i = 0; i < withFonts.size(); ++i) {
        SCOPED_TRACE(kScriptSamples[i].language);
        const fs::path boxesFile = hidden / (std::string(kScriptSamples[i].language) + ".png");
        std::ifstream in(boxesFile, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto boxes = ui::Image::fromData(bytes);
        ASSERT_NE(boxes, nullptr) << boxesFile;
        ASSERT_NE(withFonts[i], nullptr);
        EXPECT_GT(pixelsUnlike(*withFonts[i], *boxes), 500);
    }
}

}  // namespace
