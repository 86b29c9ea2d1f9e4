#pragma once

#include "host/ApplicationSurface.h"
#include "host/flow/FlowElement.h"
#include "host/flow/FlowScreen.h"
#include "host/flow/FlowSelector.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The texts a person sees on the application's shown windows now, as a
// journey's selectors find them: not hidden, not covered, inside the screen.
inline std::vector<std::string> shownTexts() {
    host::ApplicationSurface surface;
    return host::FlowScreen::of(surface).visibleTexts();
}

inline bool isShown(const std::string& text) {
    const auto texts = shownTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The views a journey's selector finds on screen now, best first.
inline std::vector<host::FlowElement> shownElements(const host::FlowSelector& selector) {
    host::ApplicationSurface surface;
    return selector.find(host::FlowScreen::of(surface));
}

// Whether the selector finds a view on screen whose text shows whole, as a
// journey's assertVisible with fullyShown judges it; a failure names what the
// screen shows instead.
inline ::testing::AssertionResult showsWhole(const host::FlowSelector& selector) {
    const auto found = shownElements(selector);
    if (std::any_of(found.begin(), found.end(), [](const host::FlowElement& e) { return !e.textCutShort; })) {
        return ::testing::AssertionSuccess();
    }
    if (!found.empty()) {
        const host::FlowElement& cut = found.front();
        return ::testing::AssertionFailure() << selector.description() << " shows cut short: " << cut.className
                                             << " at (" << cut.frame.x() << ", " << cut.frame.y() << ", "
                                             << cut.frame.width() << " x " << cut.frame.height() << ") showing \""
                                             << cut.text.value_or("") << "\"";
    }
    std::string texts;
    for (const auto& text : shownTexts()) texts += (texts.empty() ? "\"" : ", \"") + text + "\"";
    return ::testing::AssertionFailure() << "nothing on screen matches " << selector.description()
                                         << "; the screen shows " << texts;
}

inline ::testing::AssertionResult showsWhole(const std::string& text) { return showsWhole(host::FlowSelector(text)); }

// A selector for text wholly below the first view showing anchor.
inline host::FlowSelector textBelow(const std::string& text, const std::string& anchor) {
    host::FlowSelector selector(text);
    selector.relations.push_back({host::FlowSelector::Relation::Side::below, std::make_shared<host::FlowSelector>(anchor)});
    return selector;
}

// Each text (or pattern) shows whole on screen now.
inline void expectShownWhole(const std::vector<std::string>& texts) {
    for (const auto& text : texts) EXPECT_TRUE(showsWhole(text));
}

// Where a label's text is drawn, in window points: its measured size inside
// its bounds, placed by its alignment and centred vertically.
inline ui::Rect drawnTextRect(const ui::Label& label) {
    const ui::Rect bounds = label.bounds();
    const ui::Size measured = label.textRectForBounds(bounds, label.numberOfLines()).size;
    const double width = std::min(measured.width, bounds.width());
    const double height = std::min(measured.height, bounds.height());
    double x = bounds.minX();
    if (label.textAlignment() == ui::TextAlignment::center) x += (bounds.width() - width) / 2;
    if (label.textAlignment() == ui::TextAlignment::right) x += bounds.width() - width;
    return label.convertRectTo({x, bounds.minY() + (bounds.height() - height) / 2, width, height}, nullptr);
}

// No two texts on screen are drawn over each other: a chip, a tag or a
// label lying on another's text fails, naming both.
inline ::testing::AssertionResult shownTextsDoNotOverlap() {
    host::ApplicationSurface surface;
    const auto screen = host::FlowScreen::of(surface);
    struct Shown {
        std::string text;
        ui::Rect rect;
    };
    std::vector<Shown> shown;
    for (const auto& element : screen.elements()) {
        if (!element.text || element.text->empty()) continue;
        const ui::Label* label = dynamic_cast<const ui::Label*>(element.view.get());
        if (const auto button = std::dynamic_pointer_cast<ui::Button>(element.view)) label = button->titleLabel().get();
        if (label) shown.push_back({*element.text, drawnTextRect(*label)});
    }
    // Less than a point either way is anti-aliasing, not one text over another.
    constexpr double kTolerance = 1;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const ui::Rect both = shown[i].rect.intersection(shown[j].rect);
            if (both.width() <= kTolerance || both.height() <= kTolerance) continue;
            return ::testing::AssertionFailure()
                   << "\"" << shown[i].text << "\" (" << shown[i].rect.x() << ", " << shown[i].rect.y() << ", "
                   << shown[i].rect.width() << " x " << shown[i].rect.height() << ") overlaps \"" << shown[j].text
                   << "\" (" << shown[j].rect.x() << ", " << shown[j].rect.y() << ", " << shown[j].rect.width()
                   << " x " << shown[j].rect.height() << ")";
        }
    }
    return ::testing::AssertionSuccess();
}
