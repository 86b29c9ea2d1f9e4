#pragma once

#include "host/ApplicationSurface.h"
#include "host/flow/FlowScreen.h"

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
