/*
 * Checks which title, colours and images a button shows in its states, how it places them, and
 * which control events touches produce. Appearance and layout tests set up a button and read back
 * its current values, the frames of its label and image view, or rendered pixels. Touch tests put
 * a logging button on the screen, let the driver tap or drag it, and compare the fixture's log
 * with the expected sequence, so order and surplus events count as well.
 */
#include "ControlTestSupport.h"
#include "GeometryExpectations.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/graphics/BitmapContext.h"
#include "support/TestColors.h"
#include "platform/ui/GraphicsTestData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::test::solidImage;
using ui::test::kBlue;
using ui::test::kGreen;
using ui::test::kRed;

using ui::Button;
using ui::ButtonType;
using ui::Color;
using ui::ControlContentHorizontalAlignment;
using ui::ControlContentVerticalAlignment;
using ui::ControlEvents;
using ui::ControlState;
using ui::EdgeInsets;
using ui::Font;
using ui::ImagePtr;
using ui::Rect;
using ui::Size;


// Integer division picks pixel (10, 10) of an image 20 by 20 pixels, well inside a solid fill.
// Where there is no such pixel the clear colour comes back, so a comparison with an opaque colour
// fails instead of reading an empty optional.
Color centerPixel(const ImagePtr& image) {
    return image->colorAtPixel(image->pixelWidth() / 2, image->pixelHeight() / 2).value_or(Color::clear());
}

class ButtonTest : public ui::test::ScreenTest {
protected:
    // A button whose every event is written into a log.
    std::shared_ptr<Button> makeLoggedButton(Rect frame) {
        auto button = std::make_shared<Button>(frame);
        button->setTitle("Buy", ControlState::normal);
        const std::vector<std::pair<ControlEvents, std::string>> names = {
            {ControlEvents::touchDown, "down"},
            {ControlEvents::touchDragInside, "dragInside"},
            {ControlEvents::touchDragOutside, "dragOutside"},
            {ControlEvents::touchDragEnter, "enter"},
            {ControlEvents::touchDragExit, "exit"},
            {ControlEvents::touchUpInside, "upInside"},
            {ControlEvents::touchUpOutside, "upOutside"},
            {ControlEvents::touchCancel, "cancel"}};
        for (const auto& [event, name] : names) {
            // The name is copied into the action, because the table is gone once this function
            // returns while the action lives on with the button. The action also points to the
            // fixture, which has to outlive the touches sent to the button.
            button->addTarget([this, name = name](ui::Control&) { log.push_back(name); }, event);
        }
        return button;
    }

    std::vector<std::string> log;
};

TEST_F(ButtonTest, StatesWithoutTheirOwnValuesShowTheNormalOnes) {
    auto button = std::make_shared<Button>(Rect(0, 0, 120, 44));
    const ImagePtr normalImage = solidImage({10, 10}, kRed);
    const ImagePtr selectedImage = solidImage({10, 10}, kBlue);
    button->setTitle("Follow", ControlState::normal);
    button->setTitle("Following", ControlState::selected);
    button->setTitleColor(kRed, ControlState::normal);
    button->setTitleColor(kBlue, ControlState::highlighted);
    button->setImage(normalImage, ControlState::normal);
    button->setImage(selectedImage, ControlState::selected);

    struct Case {
        bool highlighted, enabled, selected;
        const char* title;
        Color titleColor;
        ImagePtr image;
    };
    // One button goes through the rows in turn, and each row sets all three flags, so nothing of
    // the previous state remains. In the second row highlighted has a colour but no title or
    // image: blue is used while the other two come from normal, so the fallback is decided per
    // property.
    const Case cases[] = {
        {false, true, false, "Follow", kRed, normalImage},
        {true, true, false, "Follow", kBlue, normalImage},
        {false, false, false, "Follow", kRed, normalImage},
        {false, true, true, "Following", kRed, selectedImage},
        // A combination without values of its own falls back to normal, not to selected.
        {true, true, true, "Follow", kRed, normalImage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + std::string(c.highlighted ? " highlighted" : "") + (c.enabled ? "" : " disabled") +
                     (c.selected ? " selected" : ""));
        button->setHighlighted(c.highlighted);
        button->setEnabled(c.enabled);
        button->setSelected(c.selected);
        EXPECT_EQ(button->currentTitle(), c.title);
        EXPECT_EQ(button->titleLabel()->text(), c.title);
        EXPECT_EQ(button->currentTitleColor(), c.titleColor);
        EXPECT_EQ(button->titleLabel()->textColor(), c.titleColor);
        EXPECT_EQ(button->currentImage(), c.image);
    }
    // Removing a state's value brings the fallback back.
    button->setHighlighted(false);
    // The last row left the button selected, so with highlighting off the title would be
    // "Following". Passing nullopt drops that entry and the lookup lands on normal again.
    button->setTitle(std::nullopt, ControlState::selected);
    EXPECT_EQ(button->currentTitle(), "Follow");
}

TEST_F(ButtonTest, AttributedTitleWinsOverPlainTitleOfItsState) {
    auto button = std::make_shared<Button>();
    button->setTitle("Plain", ControlState::normal);
    button->setAttributedTitle(ui::AttributedString("Styled"), ControlState::normal);
    button->setTitle("Pressed", ControlState::highlighted);
    EXPECT_EQ(button->currentTitle(), "Styled");
    // The highlighted state has a plain title of its own, so the styled title of normal is not
    // consulted. Attributed beats plain within one state, not across states, and the current
    // attributed title is empty for the same reason.
    button->setHighlighted(true);
    EXPECT_EQ(button->currentTitle(), "Pressed");
    EXPECT_FALSE(button->currentAttributedTitle().has_value());
}

TEST_F(ButtonTest, SystemButtonsFadeWhenPressedAndGreyWhenDisabled) {
    auto system = std::make_shared<Button>(ButtonType::system);
    system->setTintColor(kBlue);
    EXPECT_EQ(system->currentTitleColor(), kBlue);
    system->setHighlighted(true);
    EXPECT_EQ(system->currentTitleColor(), kBlue.withAlpha(0.2));
    // Highlighting is taken off first, so that the next check sees disabled alone and not both
    // states together.
    system->setHighlighted(false);
    system->setEnabled(false);
    EXPECT_NE(system->currentTitleColor(), kBlue);
    // A colour set for disabled replaces the automatic one. The check before it asks merely for
    // something other than the tint.
    system->setTitleColor(kGreen, ControlState::disabled);
    EXPECT_EQ(system->currentTitleColor(), kGreen);

    auto custom = std::make_shared<Button>(ButtonType::custom);
    EXPECT_EQ(custom->currentTitleColor(), Color::white());
    custom->setTitleColor(kRed, ControlState::normal);
    custom->setEnabled(false);
    EXPECT_EQ(custom->currentTitleColor(), kRed);
}

TEST_F(ButtonTest, CustomButtonDarkensImagesWhilePressedUnlessItHasPressedOnes) {
    auto button = std::make_shared<Button>(Rect(0, 0, 60, 60));
    button->setImage(solidImage({20, 20}, kRed), ControlState::normal);
    button->setBackgroundImage(solidImage({20, 20}, kGreen), ControlState::normal);
    EXPECT_EQ(centerPixel(button->imageView()->image()), kRed);

    button->setHighlighted(true);
    const Color pressed = centerPixel(button->imageView()->image());
    EXPECT_LT(pressed.red, 0.8);
    EXPECT_GT(pressed.red, 0.5);

    // The button stays highlighted while this is switched off and on, so the shown image has to
    // change at once and not at the next state change.
    button->setAdjustsImageWhenHighlighted(false);
    EXPECT_EQ(centerPixel(button->imageView()->image()), kRed);
    button->setAdjustsImageWhenHighlighted(true);
    button->setImage(solidImage({20, 20}, kBlue), ControlState::highlighted);
    EXPECT_EQ(centerPixel(button->imageView()->image()), kBlue);

    button->setHighlighted(false);
    button->setEnabled(false);
    EXPECT_LT(centerPixel(button->imageView()->image()).alpha, 0.5);

    // The background image fills the bounds, darkened while pressed.
    button->setEnabled(true);
    show(button);
    // The 20 by 20 image sits centred in the 60 by 60 button, from 20 to 40 both ways, so a sample
    // at (30, 5) misses it and reads the background, which gets there by being stretched beyond
    // its own 20 by 20.
    auto pixel = render()->colorAtPixel(30, 5).value_or(Color::clear());
    EXPECT_NEAR(pixel.green, 1, 0.02);
    button->setHighlighted(true);
    pixel = render()->colorAtPixel(30, 5).value_or(Color::clear());
    EXPECT_NEAR(pixel.green, 0.7, 0.05);
}

TEST_F(ButtonTest, InsetsAndAlignmentsPlaceImageAndTitle) {
    const Rect bounds(0, 0, 200, 44);
    auto probe = std::make_shared<Button>(bounds);
    probe->setTitle("Trade", ControlState::normal);
    const Size title = probe->titleLabel()->sizeThatFits({});
    const double tw = title.width;
    const double th = title.height;
    const double iw = 20;
    const double ih = 16;
    // Image and title are centred as one block. With a title 40 wide this gives (200 - 20 - 40) /
    // 2 = 70, so the image covers 70 to 90 and the title 90 to 130.
    const double centeredX = (200 - iw - tw) / 2;

    struct Case {
        const char* name;
        EdgeInsets content, titleInsets, image;
        ControlContentHorizontalAlignment horizontal;
        ControlContentVerticalAlignment vertical;
        Rect expectedImage, expectedTitle;
    };
    // Insets go top, left, bottom, right. Equal and opposite left and right values shift a part
    // without resizing it: title insets of -20 and 20 move the title 20 to the left, into the
    // image's place, while the image moves right by the title's width. The 14 in the centred rows
    // is (44 - 16) / 2. With fill both parts take the full height, yet the image keeps its width
    // of 20 and the title gets the remaining 180.
    const Case cases[] = {
        {"centred side by side",
         {},
         {},
         {},
         ControlContentHorizontalAlignment::center,
         ControlContentVerticalAlignment::center,
         {centeredX, 14, iw, ih},
         {centeredX + iw, (44 - th) / 2, tw, th}},
        {"title left of image",
         {},
         {0, -iw, 0, iw},
         {0, tw, 0, -tw},
         ControlContentHorizontalAlignment::center,
         ControlContentVerticalAlignment::center,
         {centeredX + tw, 14, iw, ih},
         {centeredX, (44 - th) / 2, tw, th}},
        {"left with content insets",
         {4, 10, 0, 0},
         {},
         {},
         ControlContentHorizontalAlignment::left,
         ControlContentVerticalAlignment::top,
         {10, 4, iw, ih},
         {10 + iw, 4, tw, th}},
        {"right, bottom",
         {},
         {},
         {},
         ControlContentHorizontalAlignment::right,
         ControlContentVerticalAlignment::bottom,
         {200 - tw - iw, 44 - ih, iw, ih},
         {200 - tw, 44 - th, tw, th}},
        {"image moved by its own insets only",
         {},
         {},
         {0, -8, 0, 8},
         ControlContentHorizontalAlignment::center,
         ControlContentVerticalAlignment::center,
         {centeredX - 8, 14, iw, ih},
         {centeredX + iw, (44 - th) / 2, tw, th}},
        {"fill",
         {},
         {},
         {},
         ControlContentHorizontalAlignment::fill,
         ControlContentVerticalAlignment::fill,
         {0, 0, iw, 44},
         {iw, 0, 200 - iw, 44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new button per row keeps the insets and alignments of earlier rows from leaking in.
        auto button = std::make_shared<Button>(bounds);
        button->setTitle("Trade", ControlState::normal);
        button->setImage(solidImage({iw, ih}, kRed), ControlState::normal);
        button->setContentEdgeInsets(c.content);
        button->setTitleEdgeInsets(c.titleInsets);
        button->setImageEdgeInsets(c.image);
        button->setContentHorizontalAlignment(c.horizontal);
        button->setContentVerticalAlignment(c.vertical);
        button->layoutIfNeeded();
        expectRectNear(button->imageView()->frame(), c.expectedImage);
        expectRectNear(button->titleLabel()->frame(), c.expectedTitle);
    }
}

TEST_F(ButtonTest, TitleGetsOnlyTheWidthBesideTheImage) {
    auto button = std::make_shared<Button>(Rect(0, 0, 80, 44));
    button->setTitle("A title far too long for the button", ControlState::normal);
    button->setImage(solidImage({20, 20}, kRed), ControlState::normal);
    button->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(button->imageView()->frame().x(), 0);
    EXPECT_DOUBLE_EQ(button->titleLabel()->frame().x(), 20);
    EXPECT_DOUBLE_EQ(button->titleLabel()->frame().width(), 60);
}

TEST_F(ButtonTest, IntrinsicSizeIsContentPlusContentInsetsOnly) {
    auto button = std::make_shared<Button>();
    button->setTitle("Deposit", ControlState::normal);
    button->titleLabel()->setFont(Font::system(16, ui::FontWeight::medium));
    button->setImage(solidImage({24, 30}, kRed), ControlState::normal);
    const Size title = button->titleLabel()->sizeThatFits({});
    button->setContentEdgeInsets({5, 10, 7, 12});
    button->setTitleEdgeInsets({0, 40, 0, 0});
    button->setImageEdgeInsets({9, 9, 9, 9});
    // The 22 is left 10 plus right 12, and the 12 is top 5 plus bottom 7. Width adds image and
    // title, height takes the taller of the two. The title and image insets of 40 and 9 don't
    // appear, as they shift parts within the button without asking for room.
    EXPECT_EQ(button->intrinsicContentSize(), (Size{24 + title.width + 22, std::max(30.0, title.height) + 12}));
    button->sizeToFit();
    EXPECT_EQ(button->frame().size, button->intrinsicContentSize());
}

TEST_F(ButtonTest, ChangingTheTitleFontLaysTheButtonOutAgain) {
    auto button = show(std::make_shared<Button>(Rect(20, 20, 200, 44)));
    button->setTitle("Withdraw", ControlState::normal);
    screen->layoutIfNeeded();
    const double before = button->titleLabel()->frame().width();
    // The font is changed on the label and not through the button, so the button has to notice it
    // and mark itself for layout; the call that follows lays out what needs it.
    button->titleLabel()->setFont(Font::system(24));
    screen->layoutIfNeeded();
    EXPECT_GT(button->titleLabel()->frame().width(), before);
}

TEST_F(ButtonTest, TitleInAFontOfSizeZeroTakesNoRoomAndComesBackWithItsFont) {
    auto button = show(std::make_shared<Button>(Rect(20, 20, 200, 44)));
    button->setTitle("Submit", ControlState::normal);
    button->titleLabel()->setTextColor(Color::black());
    button->setTitleColor(Color::black(), ControlState::normal);
    const Font font = button->titleLabel()->font();
    button->titleLabel()->setFont(Font::system(0));
    screen->layoutIfNeeded();
    EXPECT_LT(button->titleLabel()->frame().width(), 1);
    EXPECT_FALSE(ui::test::inkBounds(render()).has_value());
    button->titleLabel()->setFont(font);
    // No layout call stands between restoring the font and rendering, so rendering has to give the
    // title its room back by itself.
    EXPECT_TRUE(ui::test::inkBounds(render()).has_value());
}

TEST_F(ButtonTest, TapReachesTouchUpInsideThroughHitTesting) {
    auto button = show(makeLoggedButton({50, 100, 120, 44}));
    EXPECT_TRUE(driver->tap(*button));
    EXPECT_EQ(log, (std::vector<std::string>{"down", "upInside"}));
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonTest, DisabledButtonGetsNothingAndKeepsTheTouchFromWhatLiesBeneath) {
    auto button = show(makeLoggedButton({50, 100, 120, 44}));
    int screenTaps = 0;
    ui::ViewGestureRecognizers::add(
        screen, std::make_shared<ui::TapGestureRecognizer>([&](ui::GestureRecognizer&) { ++screenTaps; }));
    button->setEnabled(false);
    driver->tap(*button);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(screenTaps, 0) << "a tap on a greyed button is no tap at all";

    // Long enough after that the next tap is a tap of its own, not a second one.
    advance(1000);
    button->setEnabled(true);
    driver->tap(*button);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "upInside"}));
    EXPECT_EQ(screenTaps, 0);

    // Other disabled controls still let the touch through, as a form row's
    // read-only field lets its row open a picker.
    auto field = show(std::make_shared<ui::TextField>(Rect(50, 200, 120, 44)));
    field->setEnabled(false);
    driver->tap(*field);
    // The count was still 0 after the taps on the button, so 1 means that the tap on the disabled
    // field reached the screen.
    EXPECT_EQ(screenTaps, 1);
}

TEST_F(ButtonTest, ADoubleTapOnAButtonThatDisablesItselfRunsItOnce) {
    auto button = show(makeLoggedButton({50, 100, 120, 44}));
    int screenTaps = 0;
    ui::ViewGestureRecognizers::add(
        screen, std::make_shared<ui::TapGestureRecognizer>([&](ui::GestureRecognizer&) { ++screenTaps; }));
    // Runs on the first release along with the logging action. The second tap then meets a
    // disabled button, which logs nothing and still keeps the touch from the screen, so the action
    // can't run twice.
    button->addTarget([](ui::Control& control) { control.setEnabled(false); }, ControlEvents::touchUpInside);
    driver->doubleTap(*button);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "upInside"}));
    EXPECT_EQ(screenTaps, 0);
}

TEST_F(ButtonTest, DraggingAwayTurnsTheReleaseIntoTouchUpOutside) {
    auto button = show(makeLoggedButton({50, 100, 120, 44}));
    // Gathered over both drags and not cleared between them, unlike the log: the first true is
    // from the short drag, the other two values from the long one.
    std::vector<bool> highlights;
    button->addTarget([&](ui::Control& control) { highlights.push_back(control.isHighlighted()); },
                      ControlEvents::touchDragInside | ControlEvents::touchDragOutside);
    // Within the slop around the button the touch still counts as inside.
    driver->drag({110, 122}, {110, 122 + 22 + Button::kTrackingSlop / 2}, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "dragInside", "upInside"}));
    log.clear();
    // The button covers y from 100 to 144. The short drag ended half the slop below 144 and stayed
    // inside; this one ends 98 points below. Its two moves fall on either side of the limit, so
    // exit is reported between them, and the highlight is already off when dragOutside fires.
    driver->drag({110, 122}, {110, 242}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "dragInside", "exit", "dragOutside", "upOutside"}));
    EXPECT_EQ(highlights, (std::vector<bool>{true, true, false}));
}

TEST_F(ButtonTest, ActionsCanBeRemovedPerEventOrWhole) {
    auto button = std::make_shared<Button>();
    int count = 0;
    const auto id =
        button->addTarget([&](ui::Control&) { ++count; }, ControlEvents::touchDown | ControlEvents::valueChanged);
    // One registration covers two events, and removing it for touchDown leaves the valueChanged
    // half working under the same id.
    button->removeTarget(id, ControlEvents::touchDown);
    button->sendActionsForControlEvents(ControlEvents::touchDown);
    EXPECT_EQ(count, 0);
    button->sendActionsForControlEvents(ControlEvents::valueChanged);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(button->allControlEvents(), ControlEvents::valueChanged);
    button->removeTarget(id);
    button->sendActionsForControlEvents(ControlEvents::allEvents);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(button->allControlEvents(), ControlEvents::none);
}

}  // namespace
