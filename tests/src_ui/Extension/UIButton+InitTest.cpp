/*
 * Checks the factories that make labels and buttons with a ready style. Labels are only read back,
 * property by property, while buttons are also put on a shown view controller to be tapped or
 * drawn. For that the fixture shows a root controller, and a test places its button in the root's
 * view before it uses the driver or reads a pixel. The language is fixed for each fixture test,
 * because a title such as Markets is compared as English text.
 */
#include "Extension/UIButton+Init.h"
#include "Extension/UILabel+Category.h"

#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "platform/ui/WindowFixture.h"
#include "ui/view/Layer.h"
#include "ui/view/Renderer.h"
#include "support/TestColors.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using ui::test::kRed;

using ui::Color;
using ui::ControlState;
using ui::Font;
using ui::TextAlignment;

const Color kYellow = Color::rgba(1, 1, 0);

TEST(UILabelCategoryTest, EachFactorySetsWhatItTakesAndLeavesTheRestPlain) {
    const Font font = Font::system(14, ui::FontWeight::medium);
    // An untouched label gives the expected text colour for the factory that takes none, so the
    // test does not depend on which colour that is.
    const ui::Label plain;
    struct Case {
        const char* label;
        std::shared_ptr<ui::Label> made;
        std::string text;
        Color textColor;
        // No value means the label must have no background at all, which is not the same as a
        // clear or white one.
        std::optional<Color> background;
        TextAlignment alignment;
    };
    // The labels are made while the table is filled. The last row passes no text and expects an
    // empty string, with font and colour still set.
    const Case cases[] = {
        {"text, font, alignment", createACustomStyleLabelWithText("Equity", font, TextAlignment::right), "Equity",
         plain.textColor(), std::nullopt, TextAlignment::right},
        {"with a text colour", createACustomStyleLabelWithText("Margin", font, kRed, TextAlignment::center),
         "Margin", kRed, std::nullopt, TextAlignment::center},
        {"with a background", createACustomStyleLabelWithText("Lots", font, kRed, kYellow, TextAlignment::left),
         "Lots", kRed, kYellow, TextAlignment::left},
        {"without a text", createACustomStyleLabelWithText(std::nullopt, font, kRed, TextAlignment::left), "", kRed,
         std::nullopt, TextAlignment::left},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.made->text(), c.text);
        EXPECT_EQ(c.made->font(), font);
        EXPECT_EQ(c.made->textColor(), c.textColor);
        EXPECT_EQ(c.made->backgroundColor(), c.background);
        EXPECT_EQ(c.made->textAlignment(), c.alignment);
        EXPECT_EQ(c.made->numberOfLines(), 1);
    }
}

// Adds nothing to the button; it exists to be a different type. The typed pointer in the first
// test would not compile if the factory returned a plain ui::Button pointer.
class RoundedActionButton : public ui::Button {};

class UIButtonInitTest : public WindowFixture {
protected:
    // The base fixture is set up before the root is shown, and TearDown goes the other way round:
    // the root is released before the base is torn down.
    void SetUp() override {
        WindowFixture::SetUp();
        BundleEx::setLanguage("en");
        root = std::make_shared<ui::ViewController>();
        show(root);
    }
    void TearDown() override {
        // The language is set through a static call and does not belong to this fixture, so it has
        // to be cleared here or it would carry over into later tests.
        BundleEx::setLanguage(std::nullopt);
        root.reset();
        WindowFixture::TearDown();
    }

    // Layout runs after the view is added, so that it has its final frame when a tap or a snapshot
    // follows.
    void place(const std::shared_ptr<ui::View>& view, const ui::Rect& frame) {
        view->setFrame(frame);
        root->view()->addSubview(view);
        window->layoutIfNeeded();
    }

    // The colour of a pixel of the view as drawn now, at one pixel per point.
    static Color pixel(const ui::View& view, int x, int y) {
        // The result is used without a check, so the point has to lie inside the view; x and y
        // count from the view's own corner, not the window's.
        return *ui::Renderer::snapshot(view, 1)->colorAtPixel(x, y);
    }

    // One step of an 8-bit channel is about 0.004, so 0.01 lets rounding of up to two steps pass
    // and no more.
    static void expectNear(const Color& actual, const Color& expected) {
        EXPECT_NEAR(actual.red, expected.red, 0.01);
        EXPECT_NEAR(actual.green, expected.green, 0.01);
        EXPECT_NEAR(actual.blue, expected.blue, 0.01);
        EXPECT_NEAR(actual.alpha, expected.alpha, 0.01);
    }

    std::shared_ptr<ui::ViewController> root;
};

TEST_F(UIButtonInitTest, CustomStyleButtonIsOfTheClassAskedForAndRunsItsBlockOnTap) {
    const Font font = Font::system(12);
    int taps = 0;
    const ui::Button* tapped = nullptr;
    std::shared_ptr<RoundedActionButton> button =
        createACustomStyleButtonWith<RoundedActionButton>("Buy", kRed, font, [&](ui::Button& sender) {
            ++taps;
            tapped = &sender;
        });
    EXPECT_EQ(button->titleForState(ControlState::normal), "Buy");
    EXPECT_EQ(button->titleColorForState(ControlState::normal), kRed);
    EXPECT_EQ(button->titleLabel()->font(), font);

    place(button, {20, 100, 80, 40});
    EXPECT_TRUE(driver->tap(*button));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(tapped, button.get()) << "the block gets the tapped button";
}

TEST_F(UIButtonInitTest, CustomStyleButtonWithoutBlockHasNoHandler) {
    const auto withNone = createACustomStyleButtonWith<ui::Button>("Sell", kRed, Font::system(12), nullptr);
    // Leaves out both the class and the block. The loop below puts both buttons in one list, which
    // compiles only because the default class is ui::Button.
    const auto plain = createACustomStyleButtonWith("Sell", kRed, Font::system(12));
    for (const auto& button : {withNone, plain}) {
        // No event is registered at all, so a missing block is not replaced by an empty handler.
        EXPECT_EQ(button->allControlEvents(), ui::ControlEvents::none);
        EXPECT_EQ(button->currentTitle(), "Sell");
    }
}

TEST_F(UIButtonInitTest, PrimaryButtonShowsTheMainColourUnlessDisabledWithClippedCorners) {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto button = createANormalStyleButtonWithTitle("Next");
    place(button, {20, 100, 200, 44});
    EXPECT_EQ(button->currentTitle(), "Next");
    EXPECT_EQ(button->titleLabel()->font(), Font::system(16, ui::FontWeight::medium));
    EXPECT_EQ(button->titleColorForState(ControlState::normal), theme.themeTextColor);
    EXPECT_DOUBLE_EQ(button->layer()->cornerRadius(), 4);

    // A point of the background away from the title, and the very corner.
    const int x = 3;
    // Half of the 44-point height. The corners are rounded by 4 points, so at this height they do
    // not reach x = 3.
    const int y = 22;
    expectNear(pixel(*button, x, y), theme.mainColor);
    // The corner's arc is centred at (4, 4) with radius 4. The nearest point of pixel (0, 0) is
    // (1, 1), about 4.24 away, so the whole pixel lies outside the arc.
    EXPECT_LT(pixel(*button, 0, 0).alpha, 0.2) << "the corner is clipped";

    // Pressing must not change the background. The highlight is taken off again before the button
    // is disabled, so that the next check sees the disabled state alone.
    button->setHighlighted(true);
    expectNear(pixel(*button, x, y), theme.mainColor);
    button->setHighlighted(false);

    button->setEnabled(false);
    expectNear(pixel(*button, x, y), Color::fromRgbValue(0xDBDCE0));
}

TEST_F(UIButtonInitTest, MarketButtonCarriesTheMarketsStyleAndCallsItsBlockWhenThereIsOne) {
    const auto& theme = PXMThemeManager::sharedManager();
    int calls = 0;
    // This block takes no button, unlike the one given to createACustomStyleButtonWith.
    const auto withBlock = createAMarketStyleButton([&] { ++calls; });
    const auto withoutBlock = createAMarketStyleButton(nullptr);
    for (const auto& button : {withBlock, withoutBlock}) {
        EXPECT_EQ(button->currentTitle(), "Markets");
        EXPECT_EQ(button->titleColorForState(ControlState::normal), theme.titleColor);
        EXPECT_EQ(button->titleLabel()->font(), Font::system(13));
        EXPECT_EQ(button->backgroundColor(), theme.darkBackgroundColor);
        EXPECT_DOUBLE_EQ(button->layer()->cornerRadius(), 12.5);
        EXPECT_TRUE(button->layer()->masksToBounds());
        EXPECT_GT(button->frame().width(), 0) << "sized to fit its title";
    }

    // The buttons already have a size that fits their title, so only the origin is new. They stand
    // 100 points apart to keep each tap on one button.
    place(withBlock, {20, 100, withBlock->frame().width(), withBlock->frame().height()});
    place(withoutBlock, {20, 200, withoutBlock->frame().width(), withoutBlock->frame().height()});
    // The button without a block still takes the tap, and the count stays 0. It is tapped first,
    // so a call made by mistake would show before the other button adds its own.
    EXPECT_TRUE(driver->tap(*withoutBlock));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(driver->tap(*withBlock));
    EXPECT_EQ(calls, 1);
}

}  // namespace
