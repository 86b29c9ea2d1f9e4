#include "LayoutTestSupport.h"

#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/TextField.h"
#include "ui/controls/TextView.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/text/Font.h"
#include "ui/text/TextLayout.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// What a screen changes shows on the next frame (the window's layout pass)
// without the screen laying anything out itself: a control whose text or
// font changes takes the size of its new content, and a constraint that is
// activated, deactivated or given a new constant moves the views it ties.
namespace {

using layout_test::expectFrame;
using ui::Button;
using ui::ConstraintMaker;
using ui::Label;
using ui::LayoutConstraint;
using ui::Rect;
using ui::Size;
using ui::View;

// A screen as a window holds it: a top view laid out by its frame, a panel in
// it laid out by constraints, and the views under test in the panel.
class LayoutFollowsChangesTest : public ::testing::Test {
public:
    void SetUp() override {
        screen->addSubview(panel);
        ConstraintMaker::makeConstraints(*panel, [&](ConstraintMaker& make) { make.edges().equalTo(*screen); });
    }
    // The window's layout pass before it draws a frame.
    void nextFrame() { screen->layoutIfNeeded(); }

    std::shared_ptr<View> screen = std::make_shared<View>(Rect(0, 0, 375, 812));
    std::shared_ptr<View> panel = std::make_shared<View>();
};

// Text changes ------------------------------------------------------------------

// A text-bearing control with a first content, and a change to a longer or
// larger one.
struct TextChangeCase {
    std::string name;
    std::function<std::shared_ptr<View>()> make;
    std::function<void(View&)> change;
};

void PrintTo(const TextChangeCase& c, std::ostream* os) { *os << c.name; }

template <class V>
std::function<void(View&)> changing(std::function<void(V&)> body) {
    return [body = std::move(body)](View& view) { body(static_cast<V&>(view)); };
}

ui::AttributedString twoLinePrice(const std::string& price, const std::string& change) {
    ui::AttributedString text(price + "  ", ui::TextAttributes{.font = ui::Font::system(24)});
    text.append(ui::AttributedString("\n"));
    text.append(ui::AttributedString(change, ui::TextAttributes{.font = ui::Font::system(12)}));
    return text;
}

std::vector<TextChangeCase> textChangeCases() {
    const auto label = [](int lines) {
        return [lines] {
            auto made = std::make_shared<Label>();
            made->setNumberOfLines(lines);
            made->setText("0");
            return made;
        };
    };
    const auto button = [] {
        auto made = std::make_shared<Button>();
        made->setTitle("Buy", ui::ControlState::normal);
        return made;
    };
    const auto field = [] {
        auto made = std::make_shared<ui::TextField>();
        made->setText("1");
        return made;
    };
    return {
        {"LabelText", label(1), changing<Label>([](auto& l) { l.setText("1.08456 EURUSD"); })},
        {"LabelFont", label(1), changing<Label>([](auto& l) { l.setFont(ui::Font::system(40)); })},
        {"LabelAttributedText", label(1), changing<Label>([](auto& l) {
             l.setAttributedText(ui::AttributedString("42723.45", ui::TextAttributes{.font = ui::Font::system(30)}));
         })},
        // The quote detail's day price: a first text of "0", then the price and change on two lines.
        {"TwoLineLabelAttributedText", label(2), changing<Label>([](auto& l) {
             l.setAttributedText(twoLinePrice("1.08456", "+0.00123  +0.11%"));
         })},
        {"WrappingLabelText", label(0), changing<Label>([](auto& l) { l.setText("Margin 1,234.50 USD"); })},
        {"ButtonTitle", button, changing<Button>([](auto& b) { b.setTitle("Buy 2 lots", ui::ControlState::normal); })},
        {"ButtonAttributedTitle", button, changing<Button>([](auto& b) {
             b.setAttributedTitle(ui::AttributedString("Sell everything"), ui::ControlState::normal);
         })},
        {"ButtonTitleFont", button, changing<Button>([](auto& b) { b.titleLabel()->setFont(ui::Font::system(30)); })},
        {"TextFieldText", field, changing<ui::TextField>([](auto& f) { f.setText("1,000,000.25"); })},
        {"TextFieldFont", field, changing<ui::TextField>([](auto& f) { f.setFont(ui::Font::system(36)); })},
        {"TextFieldAttributedText", field, changing<ui::TextField>([](auto& f) {
             f.setAttributedText(ui::AttributedString("250.00", ui::TextAttributes{.font = ui::Font::system(30)}));
         })},
        {"SegmentTitle", [] { return std::make_shared<ui::SegmentedControl>(std::vector<std::string>{"1", "2"}); },
         changing<ui::SegmentedControl>([](auto& s) { s.setTitle("Pending orders", 1); })},
    };
}

class TextChangeTest : public LayoutFollowsChangesTest, public ::testing::WithParamInterface<TextChangeCase> {};

// The control is pinned by its top left corner only, so its size is its
// content's: after the change it is the new content's size, at once.
TEST_P(TextChangeTest, TheControlTakesTheSizeOfItsNewContentOnTheNextFrame) {
    const TextChangeCase& c = GetParam();
    const auto control = c.make();
    panel->addSubview(control);
    ConstraintMaker::makeConstraints(*control, [&](ConstraintMaker& make) {
        make.left().equalTo(*panel).offset(15);
        make.top().equalTo(*panel).offset(100);
    });
    nextFrame();
    const Size before = control->frame().size;

    c.change(*control);
    nextFrame();

    const Size content = control->intrinsicContentSize();
    EXPECT_TRUE(content.width > before.width || content.height > before.height) << "the change is a larger content";
    expectFrame(*control, {15, 100, content.width, content.height});
    if (const auto* label = dynamic_cast<const Label*>(control.get())) {
        // Whole: every line it has, each as wide as it is.
        const Size whole = label->sizeThatFits({ui::TextLayout::unlimited, 0});
        EXPECT_NEAR(control->frame().width(), whole.width, 1e-6) << "the label is as wide as its text";
        EXPECT_NEAR(control->frame().height(), whole.height, 1e-6) << "the label shows every line";
    }
}

// A setter given the value the control already shows asks for no layout, of
// the control or of what holds it: a screen that sets the same price on every
// quote must not lay its rows out again. A new value asks for one.
TEST_P(TextChangeTest, TheSameContentAgainAsksForNoLayout) {
    const TextChangeCase& c = GetParam();
    const auto control = c.make();
    panel->addSubview(control);
    ConstraintMaker::makeConstraints(*control, [&](ConstraintMaker& make) {
        make.left().equalTo(*panel).offset(15);
        make.top().equalTo(*panel).offset(100);
    });
    nextFrame();
    c.change(*control);
    EXPECT_TRUE(control->needsLayout() || panel->needsLayout()) << "a new content is laid out";
    const auto unsettled = [&] { return control->needsLayout() || panel->needsLayout() || screen->needsLayout(); };
    // A first pass may place subviews that ask for one more.
    for (int pass = 0; pass < 3 && (pass == 0 || unsettled()); ++pass) nextFrame();
    const Rect shown = control->frame();
    ASSERT_FALSE(unsettled()) << "the screen settles";

    c.change(*control);

    EXPECT_FALSE(control->needsLayout()) << "nothing changed, so the control is not laid out again";
    EXPECT_FALSE(panel->needsLayout()) << "nor what holds it";
    nextFrame();
    expectFrame(*control, shown);
}

INSTANTIATE_TEST_SUITE_P(Controls, TextChangeTest, ::testing::ValuesIn(textChangeCases()),
                         [](const auto& info) { return info.param.name; });

// A text view that does not scroll grows downwards with its text, at its width.
TEST_F(LayoutFollowsChangesTest, ATextViewThatDoesNotScrollGrowsWithItsText) {
    auto note = std::make_shared<ui::TextView>();
    note->setScrollEnabled(false);
    note->setText("Note");
    panel->addSubview(note);
    ConstraintMaker::makeConstraints(*note, [&](ConstraintMaker& make) {
        make.left().equalTo(*panel).offset(15);
        make.width().equalTo(120);
        make.top().equalTo(*panel).offset(100);
    });
    nextFrame();
    const double oneLine = note->frame().height();

    note->setText("A note long enough to take three or more lines at this width");
    nextFrame();

    EXPECT_GT(note->frame().height(), oneLine * 2);
    EXPECT_NEAR(note->frame().height(), note->sizeThatFits({120, 0}).height, 1e-6);
}

// A label that sits after another in a row moves with the first one's text.
TEST_F(LayoutFollowsChangesTest, AViewPlacedAfterALabelMovesWithItsText) {
    auto code = std::make_shared<Label>();
    code->setText("EUR");
    auto change = std::make_shared<Label>();
    change->setText("+0.1%");
    panel->addSubview(code);
    panel->addSubview(change);
    ConstraintMaker::makeConstraints(*code, [&](ConstraintMaker& make) {
        make.left().equalTo(*panel).offset(15);
        make.top().equalTo(*panel).offset(40);
    });
    ConstraintMaker::makeConstraints(*change, [&](ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*code)).offset(8);
        make.centerY().equalTo(*code);
    });
    nextFrame();

    code->setText("EURUSD.PRO");
    nextFrame();

    EXPECT_NEAR(change->frame().x(), 15 + code->intrinsicContentSize().width + 8, 1e-6);
}

// Constraint changes ------------------------------------------------------------

// A row as a list shows it: a code label on the first line and a second line
// under it, each inside a container of the row; a tag chip that the second
// line follows while it shows.
class ConstraintChangeTest : public LayoutFollowsChangesTest {
public:
    void SetUp() override {
        LayoutFollowsChangesTest::SetUp();
        panel->addSubview(row);
        row->addSubview(container);
        for (const auto& view : std::initializer_list<std::shared_ptr<View>>{code, tag, line}) {
            container->addSubview(view);
        }
        ConstraintMaker::makeConstraints(*row, [&](ConstraintMaker& make) {
            make.left().right().equalTo(*panel);
            make.top().equalTo(*panel).offset(50);
        });
        rowHeight->setActive(true);
        ConstraintMaker::makeConstraints(*container, [&](ConstraintMaker& make) { make.edges().equalTo(*row); });
        ConstraintMaker::makeConstraints(*code, [&](ConstraintMaker& make) {
            make.left().equalTo(*container).offset(15);
            make.top().equalTo(*container).offset(10);
        });
        ConstraintMaker::makeConstraints(*tag, [&](ConstraintMaker& make) {
            make.left().equalTo(ui::leftAnchor(*code));
            make.top().equalTo(ui::bottomAnchor(*code)).offset(2);
        });
        placeLine(false);
        nextFrame();
    }
    void placeLine(bool afterTag) {
        ConstraintMaker::remakeConstraints(*line, [&](ConstraintMaker& make) {
            if (afterTag) {
                make.left().equalTo(ui::rightAnchor(*tag)).offset(4);
            } else {
                make.left().equalTo(ui::leftAnchor(*code));
            }
            make.top().equalTo(ui::bottomAnchor(*code)).offset(2);
        });
    }

    std::shared_ptr<View> row = std::make_shared<View>();
    std::shared_ptr<View> container = std::make_shared<View>();
    std::shared_ptr<layout_test::ContentView> code = std::make_shared<layout_test::ContentView>(Size{60, 20});
    std::shared_ptr<layout_test::ContentView> tag = std::make_shared<layout_test::ContentView>(Size{30, 16});
    std::shared_ptr<layout_test::ContentView> line = std::make_shared<layout_test::ContentView>(Size{100, 16});
    std::shared_ptr<LayoutConstraint> rowHeight = ui::heightAnchor(*row).constraintEqualToConstant(60);
};

TEST_F(ConstraintChangeTest, ARemadeConstraintMovesTheViewOnTheNextFrame) {
    expectFrame(*line, {15, 32, 100, 16});

    placeLine(true);
    nextFrame();
    expectFrame(*line, {15 + 30 + 4, 32, 100, 16});

    placeLine(false);
    nextFrame();
    expectFrame(*line, {15, 32, 100, 16});
}

// A list takes a row's cell out while it scrolls away and puts it back for
// another row, which the cell is bound to in between: constraints remade
// while the cell was out hold once it is back.
TEST_F(LayoutFollowsChangesTest, ConstraintsRemadeWhileAViewIsOutOfTheTreeHoldWhenItComesBack) {
    auto cell = std::make_shared<View>(Rect(0, 50, 375, 60));
    auto code = std::make_shared<layout_test::ContentView>(Size{60, 20});
    auto tag = std::make_shared<layout_test::ContentView>(Size{30, 16});
    auto line = std::make_shared<layout_test::ContentView>(Size{100, 16});
    panel->addSubview(cell);
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{code, tag, line}) cell->addSubview(view);
    ConstraintMaker::makeConstraints(*code, [&](ConstraintMaker& make) { make.left().top().equalTo(*cell).offset(10); });
    ConstraintMaker::makeConstraints(*tag, [&](ConstraintMaker& make) {
        make.left().equalTo(ui::leftAnchor(*code));
        make.top().equalTo(ui::bottomAnchor(*code));
    });
    const auto placeLine = [&](bool afterTag) {
        ConstraintMaker::remakeConstraints(*line, [&](ConstraintMaker& make) {
            make.left().equalTo(afterTag ? ui::rightAnchor(*tag) : ui::leftAnchor(*code));
            make.top().equalTo(ui::bottomAnchor(*code));
        });
    };
    placeLine(false);
    nextFrame();
    expectFrame(*line, {10, 30, 100, 16});

    for (const bool afterTag : {true, false, true}) {
        SCOPED_TRACE(afterTag ? "after the tag" : "under the code");
        cell->removeFromSuperview();
        placeLine(afterTag);
        panel->addSubview(cell);
        nextFrame();
        expectFrame(*line, {afterTag ? 40.0 : 10.0, 30, 100, 16});
    }
}

// Each kind of change, made on constraints between views of different
// containers: the views they tie are where the changed constraints put them.
struct ConstraintChangeCase {
    std::string name;
    std::function<void(ConstraintChangeTest&)> change;
    Rect line;
    Rect row;
};

void PrintTo(const ConstraintChangeCase& c, std::ostream* os) { *os << c.name; }

class EachConstraintChangeTest : public ConstraintChangeTest,
                                 public ::testing::WithParamInterface<ConstraintChangeCase> {};

TEST_P(EachConstraintChangeTest, TheViewsItTiesMoveOnTheNextFrame) {
    const ConstraintChangeCase& c = GetParam();
    c.change(*this);
    nextFrame();
    expectFrame(*line, c.line);
    expectFrame(*row, c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, EachConstraintChangeTest,
    ::testing::Values(
        ConstraintChangeCase{"Activate",
                             [](ConstraintChangeTest& t) {
                                 // The line's width from the panel: a constraint across containers.
                                 ui::widthAnchor(*t.line).constraintEqualTo(ui::widthAnchor(*t.panel), 0.5, 0)
                                     ->setActive(true);
                             },
                             {15, 32, 187.5, 16},
                             {0, 50, 375, 60}},
        ConstraintChangeCase{"Deactivate",
                             [](ConstraintChangeTest& t) {
                                 // Without its fixed height the row hugs nothing: the taller of its
                                 // weak limits wins, here a height of at least 80.
                                 auto floor = ui::heightAnchor(*t.row).constraintGreaterThanOrEqualToConstant(80);
                                 floor->setPriority(ui::LayoutPriority::defaultLow);
                                 floor->setActive(true);
                                 t.nextFrame();
                                 t.rowHeight->setActive(false);
                             },
                             {15, 32, 100, 16},
                             {0, 50, 375, 80}},
        ConstraintChangeCase{"Constant",
                             [](ConstraintChangeTest& t) { t.rowHeight->setConstant(25); },
                             {15, 32, 100, 16},
                             {0, 50, 375, 25}},
        ConstraintChangeCase{"UpdatedByTheBuilder",
                             [](ConstraintChangeTest& t) {
                                 ConstraintMaker::updateConstraints(*t.code, [&t](ConstraintMaker& make) {
                                     make.top().equalTo(*t.container).offset(30);
                                 });
                             },
                             {15, 52, 100, 16},
                             {0, 50, 375, 60}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
