#include "host/flow/FlowSelector.h"

#include "core/Pasteboard.h"
#include "host/flow/FlowElement.h"
#include "host/flow/FlowScreen.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace host {

namespace {

// Frames that touch share an edge: a row right under a title is below it.
constexpr double kEdgeSlack = 1;

using Side = FlowSelector::Relation::Side;

bool liesOn(Side side, const ui::Rect& candidate, const ui::Rect& anchor) {
    switch (side) {
    case Side::below: return candidate.minY() >= anchor.maxY() - kEdgeSlack;
    case Side::above: return candidate.maxY() <= anchor.minY() + kEdgeSlack;
    case Side::leftOf: return candidate.maxX() <= anchor.minX() + kEdgeSlack;
    case Side::rightOf: return candidate.minX() >= anchor.maxX() - kEdgeSlack;
    }
    return false;
}

double distanceBetween(const ui::Rect& a, const ui::Rect& b) {
    return std::hypot(a.midX() - b.midX(), a.midY() - b.midY());
}

const char* sideName(Side side) {
    switch (side) {
    case Side::below: return "below";
    case Side::above: return "above";
    case Side::leftOf: return "leftOf";
    case Side::rightOf: return "rightOf";
    }
    return "";
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// A number of points as a journey writes it; whole numbers without a fraction.
std::string pointsText(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// "26.4x14.4", as a journey writes it.
std::string sizeText(const ui::Size& size) { return pointsText(size.width) + "x" + pointsText(size.height); }

// Drawn sizes come out of layout and scaling in fractions of a point, so a
// point either way is the size a person sees.
bool drawnAt(const ui::Rect& frame, const ui::Size& size) {
    return std::abs(frame.width() - size.width) <= 1 && std::abs(frame.height() - size.height) <= 1;
}

// Fonts are set in whole or half points, and shrinking moves them by more.
bool textDrawnAt(const std::optional<double>& drawn, double size) {
    return drawn && std::abs(*drawn - size) <= 0.5;
}

constexpr std::string_view kCopiedText = "${copiedText}";

std::string withPlaceholderAs(std::string text, const std::string& replacement) {
    for (auto at = text.find(kCopiedText); at != std::string::npos; at = text.find(kCopiedText, at + replacement.size())) {
        text.replace(at, kCopiedText.size(), replacement);
    }
    return text;
}

// The text as a pattern of itself: a copied "1.5 (USD)" matches only that.
std::string escapedForPattern(const std::string& text) {
    std::string escaped;
    for (const char character : text) {
        if (std::string_view("\\^$.|?*+()[]{}").find(character) != std::string_view::npos) escaped += '\\';
        escaped += character;
    }
    return escaped;
}

}  // namespace

void FlowSelector::setText(std::string text) {
    pattern_.reset();
    try {
        pattern_.emplace(text, std::regex::ECMAScript);
    } catch (const std::regex_error&) {
        // Not a pattern ("(" alone): it matches as plain text only.
    }
    text_ = std::move(text);
}

bool FlowSelector::usesCopiedText() const { return text_ && text_->find(kCopiedText) != std::string::npos; }

FlowSelector FlowSelector::withCopiedText(const std::string& copied) const {
    FlowSelector resolved = *this;
    // The whole-text comparison takes the copy as it is, the pattern as a
    // literal inside whatever else the text says.
    resolved.text_ = withPlaceholderAs(*text_, copied);
    resolved.pattern_.reset();
    try {
        resolved.pattern_.emplace(withPlaceholderAs(*text_, escapedForPattern(copied)), std::regex::ECMAScript);
    } catch (const std::regex_error&) {
        // The rest of the text is no pattern: it matches as plain text only.
    }
    return resolved;
}

bool FlowSelector::isEmpty() const {
    return !text_ && !id && !image && !enabled && !size && !fontSize && !dot && !on && relations.empty();
}

bool FlowSelector::textMatches(const std::string& shown) const {
    // Spaces around a text do not show: " Me " reads as "Me".
    const auto first = shown.find_first_not_of(" \t\n");
    const std::string trimmed =
        first == std::string::npos ? std::string() : shown.substr(first, shown.find_last_not_of(" \t\n") - first + 1);
    if (trimmed == *text_ || shown == *text_) return true;
    return pattern_ && std::regex_match(trimmed, *pattern_);
}

bool FlowSelector::matchesOwnParts(const FlowElement& element) const {
    if (text_ && (!element.text || !textMatches(*element.text))) return false;
    if (id && element.identifier != *id) return false;
    if (image && element.image != *image) return false;
    if (enabled && element.enabled != *enabled) return false;
    if (size && !drawnAt(element.frame, *size)) return false;
    if (fontSize && !textDrawnAt(element.fontSize, *fontSize)) return false;
    if (dot && element.isDot != *dot) return false;
    // Only a switch is on or off.
    if (on && element.on != *on) return false;
    if ((dot && *dot) || on) return true;
    // A bare relative selector ("whatever lies below X") still means
    // something shown, not the containers around it.
    if (!text_ && !id && !image) return element.text || !element.image.empty() || !element.identifier.empty();
    return true;
}

std::vector<FlowElement> FlowSelector::find(const FlowScreen& screen) const {
    if (usesCopiedText()) {
        const auto copied = core::Pasteboard::general().string();
        return copied ? withCopiedText(*copied).find(screen) : std::vector<FlowElement>{};
    }
    std::vector<FlowElement> found;
    for (const auto& element : screen.elements()) {
        if (matchesOwnParts(element)) found.push_back(element);
    }
    std::stable_sort(found.begin(), found.end(), [](const FlowElement& a, const FlowElement& b) {
        if (a.visibleFrame.minY() != b.visibleFrame.minY()) return a.visibleFrame.minY() < b.visibleFrame.minY();
        return a.visibleFrame.minX() < b.visibleFrame.minX();
    });
    for (const auto& relation : relations) {
        const auto anchors = relation.anchor->find(screen);
        if (anchors.empty()) return {};
        const ui::Rect anchor = anchors.front().visibleFrame;
        // Not the anchor itself (the texts of a page share its web view).
        const FlowElement& anchorElement = anchors.front();
        std::erase_if(found, [&](const FlowElement& element) {
            const bool isAnchor = element.view == anchorElement.view && element.frame == anchorElement.frame;
            return isAnchor || !liesOn(relation.side, element.visibleFrame, anchor);
        });
        std::stable_sort(found.begin(), found.end(), [&anchor](const FlowElement& a, const FlowElement& b) {
            return distanceBetween(a.visibleFrame, anchor) < distanceBetween(b.visibleFrame, anchor);
        });
    }
    if (index) {
        if (*index < 0 || static_cast<std::size_t>(*index) >= found.size()) return {};
        return {found[static_cast<std::size_t>(*index)]};
    }
    return found;
}

std::string FlowSelector::description() const {
    if (text_ && !id && !image && !index && !enabled && !size && !fontSize && !dot && !on && relations.empty()) {
        return quoted(*text_);
    }
    std::vector<std::string> parts;
    if (text_) parts.push_back("text: " + quoted(*text_));
    if (id) parts.push_back("id: " + quoted(*id));
    if (image) parts.push_back("image: " + quoted(*image));
    if (index) parts.push_back("index: " + std::to_string(*index));
    if (enabled) parts.push_back(std::string("enabled: ") + (*enabled ? "true" : "false"));
    if (size) parts.push_back("size: " + sizeText(*size));
    if (fontSize) parts.push_back("fontSize: " + pointsText(*fontSize));
    if (dot) parts.push_back(std::string("dot: ") + (*dot ? "true" : "false"));
    if (on) parts.push_back(std::string("on: ") + (*on ? "true" : "false"));
    for (const auto& relation : relations) {
        parts.push_back(std::string(sideName(relation.side)) + ": " + relation.anchor->description());
    }
    std::string joined;
    for (const auto& part : parts) joined += (joined.empty() ? "" : ", ") + part;
    return "{" + joined + "}";
}

}  // namespace host
