#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Extension/NSString+NonLossyASCII.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/text/AttributedString.h"
#include "ui/text/TextAttachment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using M = PXMLiveStreamManager;

TEST(PXMLiveStreamManagerTest, OnlyAWholeCodeIsACustomExpression) {
    struct Case {
        const char* text;
        std::optional<const char*> image;
    };
    const Case cases[] = {
        {"[emo&0;]", "icon_expression_custom_0"}, {"[emo&26;]", "icon_expression_custom_26"},
        {"[emo&5;]", "icon_expression_custom_5"}, {"[emo&27;]", std::nullopt},
        {"[emo&01;]", std::nullopt},              {" [emo&1;]", std::nullopt},
        {"hi [emo&3;]", std::nullopt},            {"[EMO&3;]", std::nullopt},
        {"plain text", std::nullopt},             {"", std::nullopt},
    };
    const auto& manager = M::sharedManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(manager.isCustomExpression(c.text), c.image.has_value());
        EXPECT_EQ(manager.expressionImageName(c.text), c.image ? std::optional<std::string>(*c.image) : std::nullopt);
    }
    ASSERT_EQ(manager.customExpression1Codes().size(), 27u);
    for (const auto& name : manager.customExpression1ImageNames()) {
        EXPECT_NE(ui::Image::named(name), nullptr) << name << " is in the bundle";
    }
}

TEST(PXMLiveStreamManagerTest, TheKeyboardsEmojiComeFromTheBundle) {
    const auto& emojis = M::sharedManager().emojis();
    ASSERT_FALSE(emojis.empty());
    EXPECT_EQ(emojis.front(), "\xF0\x9F\x98\x80") << "U+1F600, stored as two escaped UTF-16 units";
}

TEST(PXMLiveStreamManagerTest, EscapedAsciiDecodesOrIsRefused) {
    struct Case {
        const char* escaped;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\\u00e9t\\u00e9", "\xC3\xA9t\xC3\xA9"},
        {"\\ud83d\\ude00", "\xF0\x9F\x98\x80"},
        {"\\u2764", "\xE2\x9D\xA4"},
        {"a\\\\b", "a\\b"},
        {"\\ud83d", std::nullopt},
        {"\\ude00", std::nullopt},
        {"\\ud83dx", std::nullopt},
        {"\\u12", std::nullopt},
        {"\\uzzzz", std::nullopt},
        {"\xC3\xA9", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(stringWithNonLossyASCII(c.escaped), c.text) << c.escaped;
}

TEST(PXMLiveStreamManagerTest, StatusTagsLookByType) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        unsigned type;
        std::optional<ui::Color> background;
        std::optional<std::string> text;
        ui::Color textColor;
        ui::Size size;
        bool image;
    };
    const Case cases[] = {
        {0, ui::Color::fromHex("00E489"), BundleEx::localized("Living_Live_Straeming"), theme.titleColor, {60, 18}, true},
        {1, ui::Color::fromHex("FE9110"), BundleEx::localized("Living_Boradcast"), ui::Color::white(), {42, 18}, false},
        {2, ui::Color::black(0.7), BundleEx::localized("Living_Playback"), ui::Color::white(), {42, 18}, false},
        {5, std::nullopt, std::nullopt, ui::Color::white(), {42, 18}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(M::livingTagBackgourdColorForType(c.type), c.background);
        EXPECT_EQ(M::livingTagTextForType(c.type), c.text);
        EXPECT_EQ(M::livingTagTextColorForType(c.type), c.textColor);
        EXPECT_EQ(M::livingTagSizeForType(c.type), c.size);
        EXPECT_EQ(M::livingTagImageForType(c.type) != nullptr, c.image);
    }
}

TEST(PXMLiveStreamManagerTest, RecordsOpenTheRoomOfTheirStatus) {
    struct Case {
        std::optional<std::string> status;
        const char* link;
    };
    const Case cases[] = {
        {"LIVING", "vexlin://qzr/app/live/broadcast?recordId=1024"},
        {"NOTICE", "vexlin://qzr/app/live/broadcast?recordId=1024"},
        {"END", "vexlin://qzr/app/living?recordId=1024"},
        {"living", "vexlin://qzr/app/living?recordId=1024"},
        {"", "vexlin://qzr/app/living?recordId=1024"},
        {std::nullopt, "vexlin://qzr/app/living?recordId=1024"},
    };
    for (const Case& c : cases) EXPECT_EQ(M::livePageLinkWithStatus(c.status, "1024"), c.link) << c.status.value_or("none");
}

TEST(PXMLiveStreamManagerTest, AChatTextIsPlainUnlessItIsOneExpression) {
    ui::Label label;
    M::handleChatCellTextWithCellLabel(label, 24, "[emo&3;]");
    const ui::AttributedString picture = label.attributedText();
    ASSERT_EQ(picture.length(), 2u) << "a blank and the picture";
    EXPECT_EQ(picture.string().substr(0, 1), " ");
    const auto& attachment = picture.attributesAt(1).attachment;
    ASSERT_TRUE(attachment);
    EXPECT_EQ(attachment->bounds, (ui::Rect{0, 0, 15, 15}));
    ASSERT_TRUE(picture.attributesAt(0).paragraphStyle);
    EXPECT_EQ(picture.attributesAt(0).paragraphStyle->firstLineHeadIndent, 24);
    EXPECT_EQ(picture.attributesAt(0).paragraphStyle->lineSpacing, 3);

    // No markup is read and no link found: the text stays as it came.
    for (const char* text : {"[emo&3;] and more", "<b>bold</b> https://x.test", "[emo&27;]"}) {
        M::handleChatCellTextWithCellLabel(label, 8, text);
        const ui::AttributedString plain = label.attributedText();
        EXPECT_EQ(plain.string(), text);
        EXPECT_EQ(plain.runs().size(), 1u) << text;
        EXPECT_FALSE(plain.attributesAt(0).attachment);
        EXPECT_FALSE(plain.attributesAt(0).link);
    }
}

TEST(PXMLiveStreamManagerTest, AGiftIsFoundByItsTypeFirstInCatalogueOrder) {
    auto& manager = M::sharedManager();
    ORVELZegoLiveGiftModel rose;
    rose.id = 1;
    rose.type = "ROSE";
    ORVELZegoLiveGiftModel secondRose = rose;
    secondRose.id = 2;
    ORVELZegoLiveGiftModel car;
    car.id = 3;
    car.type = "CAR";
    EXPECT_FALSE(manager.getGiftWithType("ROSE")) << "no catalogue yet";
    manager.setGifts(std::vector{rose, secondRose, car});
    EXPECT_EQ(manager.getGiftWithType("ROSE")->id, 1);
    EXPECT_EQ(manager.getGiftWithType("CAR")->id, 3);
    EXPECT_FALSE(manager.getGiftWithType("rose"));
    manager.setGifts(std::nullopt);
}

}  // namespace
