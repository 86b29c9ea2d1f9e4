/*
 * Checks through needsLayout() that giving a settled view an equal value leaves it settled, while
 * a different value marks it for layout. One parameterised test runs over a table whose rows pair
 * a factory for a view with a type-erased setter, and the bool passed to that setter picks one of
 * two values, so the test body needs no concrete view type. The steps depend on their order: set,
 * lay out until settled, set the same again, then set the other value.
 */
#include "GraphicsTestData.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"
#include "ui/controls/TextView.h"
#include "ui/table/TableViewCell.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using ui::EdgeInsets;
using ui::Rect;

// One setter of the toolkit that lays its view out again: set is called with
// a value; the same value again must leave the laid-out view alone, another
// value must not.
struct SetterCase {
    // Becomes part of the generated test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string name;
    // A factory instead of a view, so building the table creates no views.
    std::function<std::shared_ptr<ui::View>()> make;
    // Two calls with other false must pass equal values, or the test would see a change where none
    // was meant.
    std::function<void(ui::View&, bool other)> set;
};

// GoogleTest finds this by argument-dependent lookup and shows the name instead of the raw bytes
// of the struct.
void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

// Adapts a body written for the concrete class V to the common signature. The static_cast is
// unchecked, so V must fit the type that the row's make returns.
template <class V>
std::function<void(ui::View&, bool)> setting(std::function<void(V&, bool)> body) {
    return [body = std::move(body)](ui::View& view, bool other) { body(static_cast<V&>(view), other); };
}

// The view already set, or a first one; another value is always a new view.
std::shared_ptr<ui::View> sideView(const std::shared_ptr<ui::View>& current, bool other) {
    // On the first call current is null and a view is made; on the second the same pointer comes
    // back. The two values differ in identity, not in size.
    return current && !other ? current : std::make_shared<ui::View>(Rect{0, 0, 20, 20});
}

std::vector<SetterCase> setterCases() {
    using Mode = ui::TextField::ViewMode;
    const auto field = [] { return std::make_shared<ui::TextField>(Rect{0, 0, 200, 40}); };
    const auto button = [] { return std::make_shared<ui::Button>(Rect{0, 0, 100, 40}); };
    const auto cell = [] { return std::make_shared<ui::TableViewCell>(); };
    return {
        {"TextFieldClearButtonMode", field, setting<ui::TextField>([](auto& f, bool other) {
             f.setClearButtonMode(other ? Mode::never : Mode::always);
         })},
        {"TextFieldLeftViewMode", field, setting<ui::TextField>([](auto& f, bool other) {
             f.setLeftViewMode(other ? Mode::never : Mode::always);
         })},
        {"TextFieldRightView", field, setting<ui::TextField>([](auto& f, bool other) {
             f.setRightView(sideView(f.rightView(), other));
         })},
        {"ButtonTitleEdgeInsets", button, setting<ui::Button>([](auto& b, bool other) {
             b.setTitleEdgeInsets(other ? EdgeInsets{1, 2, 3, 4} : EdgeInsets{4, 3, 2, 1});
         })},
        {"ControlHorizontalAlignment", button, setting<ui::Button>([](auto& b, bool other) {
             b.setContentHorizontalAlignment(other ? ui::ControlContentHorizontalAlignment::left
                                                   : ui::ControlContentHorizontalAlignment::right);
         })},
        {"CellSeparatorInset", cell, setting<ui::TableViewCell>([](auto& c, bool other) {
             c.setSeparatorInset(other ? EdgeInsets{0, 8, 0, 0} : EdgeInsets{0, 16, 0, 0});
         })},
        {"CellAccessoryView", cell, setting<ui::TableViewCell>([](auto& c, bool other) {
             c.setAccessoryView(sideView(c.accessoryView(), other));
         })},
        {"TextViewText", [] { return std::make_shared<ui::TextView>(Rect{0, 0, 200, 80}); },
         setting<ui::TextView>([](auto& t, bool other) { t.setText(other ? "Stop out at 50%" : "Margin call"); })},
        {"ButtonImage", button, setting<ui::Button>([](auto& b, bool other) {
             // Static, so a repeated call passes the very same image object as the first.
             static const auto first = ui::test::solidImage({10, 10}, ui::Color::black());
             static const auto second = ui::test::solidImage({20, 20}, ui::Color::black());
             b.setImage(other ? second : first, ui::ControlState::normal);
         })},
        {"ButtonContentEdgeInsets", button, setting<ui::Button>([](auto& b, bool other) {
             b.setContentEdgeInsets(other ? EdgeInsets{1, 2, 3, 4} : EdgeInsets{4, 3, 2, 1});
         })},
        {"NavigationBarTopExtension", [] { return std::make_shared<ui::NavigationBar>(); },
         setting<ui::NavigationBar>([](auto& bar, bool other) { bar.setTopExtension(other ? 20 : 44); })},
    };
}

class UnchangedSetterTest : public testing::TestWithParam<SetterCase> {};

TEST_P(UnchangedSetterTest, TheSameValueAgainLeavesTheLayoutAlone) {
    const SetterCase& c = GetParam();
    const auto view = c.make();
    c.set(*view, false);
    // A first pass may place subviews that ask for one more.
    for (int pass = 0; pass < 3 && view->needsLayout(); ++pass) view->layoutIfNeeded();
    // Fatal, because a view still marked here would make the checks below say nothing about the
    // setter.
    ASSERT_FALSE(view->needsLayout()) << "the view settles";

    c.set(*view, false);
    EXPECT_FALSE(view->needsLayout()) << "nothing changed, so nothing is laid out again";

    c.set(*view, true);
    // Tells something only while the view was still settled before this call.
    EXPECT_TRUE(view->needsLayout()) << "a new value is laid out";
}

// The last argument replaces the numeric suffix, so a row runs under a name ending in, say,
// /ButtonImage.
INSTANTIATE_TEST_SUITE_P(Setters, UnchangedSetterTest, testing::ValuesIn(setterCases()),
                         [](const testing::TestParamInfo<SetterCase>& setter) { return setter.param.name; });

}  // namespace
