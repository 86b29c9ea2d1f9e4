#pragma once

#include "host/ApplicationSurface.h"
#include "host/flow/FlowElement.h"
#include "host/flow/FlowScreen.h"
#include "host/flow/FlowSelector.h"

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
