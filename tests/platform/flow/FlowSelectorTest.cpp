#include "host/flow/FlowSelector.h"

#include "FlowFixtureScreen.h"
#include "core/Pasteboard.h"
#include "host/flow/FlowElement.h"
#include "host/flow/FlowFile.h"
#include "host/flow/FlowScreen.h"
#include "ui/kit/LineChartView.h"
#include "ui/text/Font.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// The selector of a one-step journey's assertVisible, as a journey writes it.
host::FlowSelector selectorOf(const std::string& yaml) {
    return *host::FlowFile::parse("- launchApp\n- assertVisible: " + yaml + "\n", "s.yaml").steps()[1].selector;
}

std::vector<std::string> describeFound(const std::vector<host::FlowElement>& found) {
    std::vector<std::string> texts;
    for (const auto& element : found) {
        const ui::Rect& frame = element.visibleFrame;
        texts.push_back(element.text.value_or(element.image.empty() ? element.identifier : element.image) + "@" +
                        std::to_string(static_cast<int>(frame.x())) + "," +
                        std::to_string(static_cast<int>(frame.y())));
    }
    return texts;
}

TEST(FlowSelectorTest, FindsWhatAPersonCouldSeeAndNothingElse) {
    FlowFixtureScreen fixture;
    host::RootViewSurface surface(fixture.root);
    const auto screen = host::FlowScreen::of(surface);
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"Title", {"Title@20,40"}},
        // A button stands for its title label.
        {"Sign in", {"Sign in@20,100"}},
        // A field shows its placeholder while empty.
        {"Phone number", {"Phone number@20,160"}},
        {"Hidden", {}},
        {"Off screen", {}},
        {"No size", {}},
        {"Covered", {}},
        // A text matches whole: a part of it is no match.
        {"Tit", {}},
        // A pattern matches the whole text too.
        {"\"Sign in|Log in\"", {"Sign in@20,100"}},
        {"\".*far too.*\"", {"A text far too long to fit@20,360"}},
        {"\"Row\"", {"Row@20,520", "Row@130,520", "Row@240,520"}},
        {"{text: Row, index: 1}", {"Row@130,520"}},
        {"{text: Row, index: 3}", {}},
        {"{text: \"Left|Right|Under left\", below: Left}", {"Under left@20,470"}},
        {"{text: \"Left|Right\", rightOf: Left}", {"Right@200,420"}},
        {"{text: \"Left|Right\", leftOf: Right}", {"Left@20,420"}},
        {"{text: \".*\", above: Sign in}", {"Title@20,40"}},
        {"{image: icon_logo_new}", {"icon_logo_new@20,570"}},
        {"{id: close}", {"close@300,40"}},
        {"{text: Sign in, enabled: false}", {}},
        // A size keeps what is drawn that large, to within a point.
        {"{image: icon_logo_new, size: 32x32}", {"icon_logo_new@20,570"}},
        {"{image: icon_logo_new, size: \"31.2x32.9\"}", {"icon_logo_new@20,570"}},
        {"{image: icon_logo_new, size: 19x19}", {}},
        {"{text: Sign in, size: 150x44}", {"Sign in@20,100"}},
        {"{text: Sign in, size: 150x30}", {}},
    };
    for (const auto& [yaml, expected] : cases) {
        SCOPED_TRACE(yaml);
        EXPECT_EQ(describeFound(selectorOf(yaml).find(screen)), expected);
    }
}

// A journey finds again a text it copied off the screen, as it was shown: a
// copy that reads as a pattern matches only itself, and with nothing copied
// nothing matches.
TEST(FlowSelectorTest, FindsTheCopiedTextAsItWasShown) {
    FlowFixtureScreen fixture;
    host::RootViewSurface surface(fixture.root);
    const auto screen = host::FlowScreen::of(surface);
    struct Case {
        std::optional<std::string> copied;
        std::string yaml;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"Title", "\"${copiedText}\"", {"Title@20,40"}},
        {"Sign", "\"${copiedText} in\"", {"Sign in@20,100"}},
        {"Sign in", "\"Log in|${copiedText}\"", {"Sign in@20,100"}},
        {"Sign.*", "\"${copiedText}\"", {}},
        {".*", "\"${copiedText}\"", {}},
        {"Row", "{text: \"${copiedText}\", index: 1}", {"Row@130,520"}},
        {"Left", "{text: Under left, below: \"${copiedText}\"}", {"Under left@20,470"}},
        {std::nullopt, "\"${copiedText}\"", {}},
        {std::nullopt, "{text: Under left, below: \"${copiedText}\"}", {}},
    };
    for (const auto& [copied, yaml, expected] : cases) {
        SCOPED_TRACE(copied.value_or("(nothing)") + " " + yaml);
        core::Pasteboard::general().reset();
        if (copied) core::Pasteboard::general().setString(*copied);
        EXPECT_EQ(describeFound(selectorOf(yaml).find(screen)), expected);
    }
    core::Pasteboard::general().reset();
}

TEST(FlowSelectorTest, MarksTextThatDoesNotFitAsCutShort) {
    FlowFixtureScreen fixture;
    host::RootViewSurface surface(fixture.root);
    const auto screen = host::FlowScreen::of(surface);
    const auto cut = host::FlowSelector("A text far too long to fit").find(screen);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_TRUE(cut[0].textCutShort);
    EXPECT_FALSE(host::FlowSelector("Title").find(screen).at(0).textCutShort);

    // Wide enough, the same label shows its text whole.
    fixture.cut->setFrame({20, 360, 340, 30});
    EXPECT_FALSE(host::FlowSelector("A text far too long to fit").find(host::FlowScreen::of(surface)).at(0).textCutShort);
}

// A chart's points are what a person taps on it, though no view stands for
// them: those a person could see are found by the chart's identifier, each
// over its dot; one scrolled out of a clipping strip or under an opaque view
// is not.
TEST(FlowSelectorTest, FindsTheVisiblePointsOfANamedChart) {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    auto strip = std::make_shared<ui::View>(ui::Rect{0, 100, 375, 160});
    strip->setClipsToBounds(true);
    root->addSubview(strip);
    auto chart = ui::LineChartView::create({0, 0, 375, 160});
    chart->setIdentifier("prices");
    ui::LineChartDataSet series;
    series.entries = {{0, 1}, {1, 3}, {2, 2}, {3, 4}};
    series.circleRadius = 4;
    chart->setDataSet(series);
    strip->addSubview(chart);
    const std::vector<ui::Point> drawn = chart->drawnPoints();
    ASSERT_EQ(drawn.size(), 4u);
    // The strip ends before the last point; an opaque piece covers the first.
    strip->setFrame({0, 100, drawn[3].x - 10, 160});
    auto cover = std::make_shared<ui::View>(ui::Rect{drawn[0].x - 20, 100 + drawn[0].y - 20, 40, 40});
    cover->setBackgroundColor(ui::Color::white());
    root->addSubview(cover);
    host::RootViewSurface surface(root);

    auto found = selectorOf("{id: prices.point}").find(host::FlowScreen::of(surface));
    ASSERT_EQ(found.size(), 2u);
    std::sort(found.begin(), found.end(), [](const host::FlowElement& a, const host::FlowElement& b) {
        return a.visibleFrame.minX() < b.visibleFrame.minX();
    });
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_DOUBLE_EQ(found[i].visibleFrame.midX(), drawn[i + 1].x);
        EXPECT_DOUBLE_EQ(found[i].visibleFrame.midY(), 100 + drawn[i + 1].y);
    }
    // A chart no journey names shows no points to find.
    chart->setIdentifier("");
    EXPECT_TRUE(selectorOf("{id: .point}").find(host::FlowScreen::of(surface)).empty());
}

// A text is found by the size a person sees it drawn at: its font's, or
// smaller where its label shrinks it to fit a width too narrow for it.
TEST(FlowSelectorTest, FindsATextByTheSizeItIsDrawnAt) {
    FlowFixtureScreen fixture;
    const auto fitting = fixture.label("Shrinks to fit", {20, 620, 300, 30});
    fitting->setFont(ui::Font::system(12));
    fitting->setAdjustsFontSizeToFitWidth(true);
    fixture.button->titleLabel()->setFont(ui::Font::system(15));
    host::RootViewSurface surface(fixture.root);
    const std::vector<std::pair<std::string, std::vector<std::string>>> wide = {
        {"{text: Shrinks to fit, fontSize: 12}", {"Shrinks to fit@20,620"}},
        {"{text: Shrinks to fit, fontSize: 11.6}", {"Shrinks to fit@20,620"}},
        {"{text: Shrinks to fit, fontSize: 11}", {}},
        {"{text: Sign in, fontSize: 15}", {"Sign in@20,100"}},
        {"{text: Sign in, fontSize: 12}", {}},
        // An image shows no text, so no text size.
        {"{image: icon_logo_new, fontSize: 12}", {}},
    };
    for (const auto& [yaml, expected] : wide) {
        SCOPED_TRACE(yaml);
        EXPECT_EQ(describeFound(selectorOf(yaml).find(host::FlowScreen::of(surface))), expected);
    }

    fitting->setFrame({20, 620, 40, 30});
    const auto shrunk = host::FlowSelector("Shrinks to fit").find(host::FlowScreen::of(surface));
    ASSERT_EQ(shrunk.size(), 1u);
    ASSERT_TRUE(shrunk[0].fontSize);
    EXPECT_LT(*shrunk[0].fontSize, 8) << "its 12 points shrink to fit 40 points";
    EXPECT_FALSE(shrunk[0].textCutShort) << "shrunk, it shows whole";
    EXPECT_TRUE(selectorOf("{text: Shrinks to fit, fontSize: 12}").find(host::FlowScreen::of(surface)).empty());
    EXPECT_EQ(selectorOf("{text: Sign in, fontSize: 15}").description(), "{text: \"Sign in\", fontSize: 15}");

    // A field that shrinks its text is found by the size it draws too.
    fixture.field->setFont(ui::Font::system(14));
    fixture.field->setText("-$10,699.90");
    fixture.field->setAdjustsFontSizeToFitWidth(true);
    EXPECT_EQ(describeFound(selectorOf("{text: '-\\$10,699\\.90', fontSize: 14}").find(host::FlowScreen::of(surface))),
              std::vector<std::string>{"-$10,699.90@20,160"});
    fixture.field->setFrame({20, 160, 50, 40});
    const auto field = host::FlowSelector("-\\$10,699\\.90").find(host::FlowScreen::of(surface));
    ASSERT_EQ(field.size(), 1u);
    ASSERT_TRUE(field[0].fontSize);
    EXPECT_LT(*field[0].fontSize, 11) << "its 14 points shrink to fit 50 points";
    EXPECT_FALSE(field[0].textCutShort) << "shrunk, it shows whole";
}

// An unread mark or a tab's badge dot names nothing, yet a person sees it: a
// small round spot of colour with nothing in it is found as a dot, beside
// the text it marks; a square, a large round panel, a faint tint, a hidden
// dot or a round view holding a label is not one.
TEST(FlowSelectorTest, FindsTheRoundSpotsOfColourThatMarkSomething) {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    const auto red = ui::Color::rgb255(255, 59, 48);
    const auto add = [&root](ui::Rect frame, std::optional<ui::Color> fill, double radius) {
        auto view = std::make_shared<ui::View>(frame);
        if (fill) view->setBackgroundColor(*fill);
        view->layer()->setCornerRadius(radius);
        root->addSubview(view);
        return view;
    };
    auto history = std::make_shared<ui::Label>(ui::Rect{20, 40, 60, 20});
    history->setText("History");
    root->addSubview(history);
    add({82, 36, 6, 6}, red, 3);
    auto markets = std::make_shared<ui::Label>(ui::Rect{20, 700, 60, 20});
    markets->setText("Markets");
    root->addSubview(markets);
    add({82, 696, 8, 8}, red, 4);
    add({200, 100, 8, 8}, red, 0);
    add({200, 200, 60, 60}, red, 30);
    add({200, 300, 8, 8}, red.withAlpha(0.2), 4);
    add({200, 400, 8, 8}, red, 4)->setHidden(true);
    auto holder = add({200, 500, 16, 16}, red, 8);
    auto count = std::make_shared<ui::Label>(ui::Rect{0, 0, 16, 16});
    count->setText("3");
    holder->addSubview(count);
    host::RootViewSurface surface(root);
    const auto screen = host::FlowScreen::of(surface);
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"{dot: true}", {"@82,36", "@82,696"}},
        {"{dot: true, rightOf: History, above: Markets}", {"@82,36"}},
        {"{dot: true, rightOf: Markets, below: History}", {"@82,696"}},
        {"{dot: true, leftOf: History}", {}},
        {"{text: History, dot: false}", {"History@20,40"}},
    };
    for (const auto& [yaml, expected] : cases) {
        SCOPED_TRACE(yaml);
        EXPECT_EQ(describeFound(selectorOf(yaml).find(screen)), expected);
    }
    EXPECT_EQ(selectorOf("{dot: true, rightOf: History}").description(), "{dot: true, rightOf: \"History\"}");
}

}  // namespace
