/*
 * Feeds pointer, touch, key, input method and wheel events to the host's mapping classes and
 * checks what reaches small view trees. Each test wraps a root view in a RootViewSurface, gives
 * that surface to the mapper, router or scroller, and reads the result back from the views
 * themselves. The touch tests turn root points into widget pixels with the same viewport the
 * mapper is given, so their expected values stay in root points. Key tests depend on which view is
 * first responder, while touch and wheel tests depend on where the point lies.
 */
#include "host/RootViewSurface.h"
#include "host/TextInputRouter.h"
#include "host/TouchInputMapper.h"
#include "host/Viewport.h"
#include "host/WheelScroller.h"
#include "ui/controls/TextField.h"
#include "ui/event/Responder.h"
#include "ui/scroll/ScrollView.h"
#include "ui/view/View.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records each touch it receives: identifier, phase and where (root points).
class TouchRecorder : public ui::View, public ui::Responder {
public:
    struct Entry {
        int identifier;
        ui::TouchPhase phase;
        ui::Point location;
        // Compares all three fields, so a whole expected sequence can be checked with one
        // EXPECT_EQ, order included.
        bool operator==(const Entry&) const = default;
    };

    explicit TouchRecorder(const ui::Rect& frame) : View(frame) {}

    // The four overrides share record, so the phase stored is the one the touch itself carries.
    void touchesBegan(const ui::TouchSet& touches, const ui::Event&) override { record(touches); }
    void touchesMoved(const ui::TouchSet& touches, const ui::Event&) override { record(touches); }
    void touchesEnded(const ui::TouchSet& touches, const ui::Event&) override { record(touches); }
    void touchesCancelled(const ui::TouchSet& touches, const ui::Event&) override { record(touches); }

    std::vector<Entry> entries;

private:
    void record(const ui::TouchSet& touches) {
        for (const auto& touch : touches) {
            // Entries hold plain values, so a later phase of the same touch cannot alter what was
            // recorded before.
            entries.push_back({touch->identifier(), touch->phase(), touch->locationInView(nullptr)});
        }
    }
};

class TouchInputMapperTest : public ::testing::Test {
protected:
    TouchInputMapperTest() {
        root->addSubview(recorder);
        viewport.setContentSize({375, 812});
        // Twice the phone's size, with 50 pixels spare on each side.
        viewport.setWidgetSize({850, 1624});
    }
    // Where a root point shows in the widget.
    ui::Point widget(double x, double y) const { return viewport.toWidget({x, y, 0, 0}).origin; }

    // Members are built in this order: the root before the surface that wraps it, surface and
    // viewport before the mapper that is given both. The constructor body sets the viewport's
    // sizes after the mapper exists, so the tests need the mapper to see those later values.
    std::shared_ptr<ui::View> root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    std::shared_ptr<TouchRecorder> recorder = std::make_shared<TouchRecorder>(ui::Rect{0, 0, 375, 812});
    host::RootViewSurface surface{root};
    host::Viewport viewport;
    host::TouchInputMapper mapper{surface, viewport};
};

using Entry = TouchRecorder::Entry;
constexpr int kPointer = host::TouchInputMapper::kPointerIdentifier;

TEST_F(TouchInputMapperTest, ThePrimaryButtonIsOneFingerAtTheScaledPoint) {
    // 100 * 2 + 50 = 250 across and 200 * 2 = 400 down; there is no margin above, as 812 * 2 fills
    // the 1624.
    EXPECT_EQ(widget(100, 200), (ui::Point{250, 400}));
    mapper.pointerMoved(widget(10, 10));  // hovering touches nothing
    mapper.pointerPressed(widget(100, 200));
    mapper.pointerMoved(widget(110, 220));
    mapper.pointerReleased(widget(120, 240));
    mapper.pointerReleased(widget(120, 240));  // a second release is not a touch

    EXPECT_EQ(recorder->entries, (std::vector<Entry>{{kPointer, ui::TouchPhase::began, {100, 200}},
                                                     {kPointer, ui::TouchPhase::moved, {110, 220}},
                                                     {kPointer, ui::TouchPhase::ended, {120, 240}}}));
    // The last place stays known after the button goes up, in root points and not in widget
    // pixels.
    EXPECT_EQ(mapper.pointerLocation(), (ui::Point{120, 240}));
}

TEST_F(TouchInputMapperTest, EachTouchSequenceIsAFingerOfItsOwn) {
    mapper.touchBegan(0xa, widget(50, 50));
    mapper.touchBegan(0xb, widget(150, 50));
    mapper.touchMoved(0xb, widget(160, 50));
    mapper.touchEnded(0xa, widget(40, 50));
    mapper.touchMoved(0xa, widget(30, 50));  // a finger that lifted moves no more

    // Stops the test on a wrong count, since the lines below index entries 0 to 3; a fifth would
    // be the move after the lift.
    ASSERT_EQ(recorder->entries.size(), 4u);
    // The values given to fingers are not fixed here. They are read from the two began entries and
    // need only differ from each other and from the pointer's.
    const int first = recorder->entries[0].identifier;
    const int second = recorder->entries[1].identifier;
    EXPECT_NE(first, second);
    EXPECT_NE(first, kPointer);
    EXPECT_NE(second, kPointer);
    EXPECT_EQ(recorder->entries[2], (Entry{second, ui::TouchPhase::moved, {160, 50}}));
    EXPECT_EQ(recorder->entries[3], (Entry{first, ui::TouchPhase::ended, {40, 50}}));
}

TEST_F(TouchInputMapperTest, LosingThePointerCancelsEveryFingerWhereItWas) {
    mapper.pointerPressed(widget(10, 10));
    mapper.touchBegan(0xa, widget(50, 60));
    mapper.touchMoved(0xa, widget(55, 65));
    // Drops the two began entries and the move, so what is left to check comes from the cancel.
    recorder->entries.clear();

    mapper.cancelAll();
    mapper.pointerReleased(widget(20, 20));
    mapper.touchEnded(0xa, widget(60, 60));

    ASSERT_EQ(recorder->entries.size(), 2u);
    // cancelAll is given no point, so each finger ends at its last known one. The release and the
    // touch end sent afterwards add no entries, because their fingers are already gone.
    EXPECT_EQ(recorder->entries[0], (Entry{kPointer, ui::TouchPhase::cancelled, {10, 10}}));
    EXPECT_EQ(recorder->entries[1].phase, ui::TouchPhase::cancelled);
    EXPECT_EQ(recorder->entries[1].location, (ui::Point{55, 65}));
}

// Records key input as text: typed text as it is, the delete key as "<del>".
class KeyRecorder : public ui::View, public ui::Responder {
public:
    bool canBecomeFirstResponder() const override { return true; }
    void insertText(const std::string& text) override { typed += text; }
    void deleteBackward() override { typed += "<del>"; }
    std::string typed;
};

TEST(TextInputRouterTest, KeysReachTheFirstResponderOnly) {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    // No frame is needed, as keys go by first responder and not by place.
    auto recorder = std::make_shared<KeyRecorder>();
    root->addSubview(recorder);
    host::RootViewSurface surface(root);
    host::TextInputRouter router(surface);

    // Nothing edits yet: keys go on to the window.
    EXPECT_FALSE(router.keyPressed(GDK_KEY_BackSpace));
    // No view takes this text, and it is not kept for later either: the final comparison starts at
    // "ab".
    router.commit("lost");

    ASSERT_TRUE(recorder->becomeFirstResponder());
    router.commit("ab");
    EXPECT_TRUE(router.keyPressed(GDK_KEY_BackSpace));
    // Return and the keypad's Enter each insert a newline, hence the two at the end of the
    // expected text.
    EXPECT_TRUE(router.keyPressed(GDK_KEY_Return));
    EXPECT_TRUE(router.keyPressed(GDK_KEY_KP_Enter));
    EXPECT_FALSE(router.keyPressed(GDK_KEY_Escape));
    EXPECT_EQ(recorder->typed, "ab<del>\n\n");
}

// Tab walks the form's shown inputs in reading order and round again,
// Shift+Tab walks back; a hidden field and a disabled one are passed over.
TEST(TextInputRouterTest, TabMovesThroughTheShownInputsInReadingOrder) {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    const auto field = [&root](const ui::Rect& frame) {
        auto made = std::make_shared<ui::TextField>(frame);
        root->addSubview(made);
        return made;
    };
    // Added out of order: the order is where they show.
    const auto password = field({20, 160, 300, 40});
    const auto email = field({20, 100, 300, 40});
    // Both skipped fields lie between email (y 100) and password (y 160), so the first Tab would
    // stop at one of them if it were not passed over.
    const auto hidden = field({20, 130, 300, 20});
    hidden->setHidden(true);
    const auto disabled = field({20, 140, 300, 10});
    disabled->setEnabled(false);
    // The right one is added first on the same row (y 220), so the walk has to order by x within a
    // row.
    const auto codeRight = field({200, 220, 100, 40});
    const auto codeLeft = field({20, 220, 100, 40});
    host::RootViewSurface surface(root);
    host::TextInputRouter router(surface);

    ASSERT_TRUE(email->becomeFirstResponder());
    // Starts from email; the fourth Tab wraps round from the last field to the first.
    const std::vector<std::shared_ptr<ui::TextField>> forward = {password, codeLeft, codeRight, email};
    for (const auto& next : forward) {
        EXPECT_TRUE(router.keyPressed(GDK_KEY_Tab));
        EXPECT_TRUE(next->isFirstResponder()) << next->frame().x() << "," << next->frame().y();
    }
    // GDK reports Shift+Tab as a key value of its own. From email, the first field, it wraps back
    // to the last.
    EXPECT_TRUE(router.keyPressed(GDK_KEY_ISO_Left_Tab));
    EXPECT_TRUE(codeRight->isFirstResponder());
    EXPECT_FALSE(hidden->isFirstResponder());
    EXPECT_FALSE(disabled->isFirstResponder());
}

TEST(TextInputRouterTest, AnInputMethodComposesInPlaceThenCommits) {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    auto field = std::make_shared<ui::TextField>(ui::Rect{0, 0, 200, 40});
    root->addSubview(field);
    host::RootViewSurface surface(root);
    host::TextInputRouter router(surface);
    ASSERT_TRUE(field->becomeFirstResponder());

    router.commit("a😀");
    // "ni" being composed, the cursor after it (a byte offset).
    router.preeditChanged("ni", 2);
    EXPECT_EQ(field->text(), "a😀ni");
    // Ranges count UTF-16 units: "a" is 1 and the emoji 2, so the marked text starts at 3. Its
    // length is 2, which puts the cursor at 5.
    EXPECT_EQ(field->markedTextRange(), (ui::TextRange{3, 2}));
    EXPECT_EQ(field->selectedTextRange(), (ui::TextRange{5, 0}));

    // The committed text takes the place of the marked "ni" and ends the composition.
    router.commit("你");
    EXPECT_EQ(field->text(), "a😀你");
    EXPECT_FALSE(field->markedTextRange());

    // A composition given up leaves nothing behind.
    router.preeditChanged("x", 1);
    router.preeditChanged("", 0);
    EXPECT_EQ(field->text(), "a😀你");
    EXPECT_FALSE(field->markedTextRange());
}

TEST(WheelScrollerTest, TheInnermostScrollViewUnderThePointerScrollsThenHandsOver) {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    auto outer = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 375, 812});
    outer->setContentSize({375, 2000});
    auto inner = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 375, 300});
    // 400 of content in a height of 300 leaves 100 to scroll; the outer view has 2000 - 812 =
    // 1188.
    inner->setContentSize({375, 400});
    auto row = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 44});
    inner->addSubview(row);
    outer->addSubview(inner);
    root->addSubview(outer);
    host::RootViewSurface surface(root);
    host::WheelScroller wheel(surface);

    EXPECT_TRUE(wheel.scroll({10, 10}, {0, 60}));
    EXPECT_EQ(inner->contentOffset().y, 60);
    EXPECT_EQ(outer->contentOffset().y, 0);
    // The inner list stops at its end; the rest goes to the page.
    EXPECT_TRUE(wheel.scroll({10, 10}, {0, 60}));
    // 60 + 60 is cut to 100. The 20 left over is dropped, as the outer view stands at exactly 60
    // after the next step: handing over begins with a step the inner view cannot use at all.
    EXPECT_EQ(inner->contentOffset().y, 100);
    EXPECT_TRUE(wheel.scroll({10, 10}, {0, 60}));
    EXPECT_EQ(inner->contentOffset().y, 100);
    EXPECT_EQ(outer->contentOffset().y, 60);
    // Below the inner list, only the page is under the pointer.
    EXPECT_TRUE(wheel.scroll({10, 500}, {0, -60}));
    EXPECT_EQ(outer->contentOffset().y, 0);
    EXPECT_EQ(inner->contentOffset().y, 100);
    // At the top already, nothing moves.
    EXPECT_FALSE(wheel.scroll({10, 500}, {0, -60}));
}

}  // namespace
