/*
 * Reads a point from two halves around a comma and keeps each as a share or a length, so that the
 * screen's size is needed only in resolve: on a 400 by 800 screen "50%,300" becomes (200, 300).
 */
#include "host/flow/FlowPoint.h"

#include <charconv>

namespace host {

namespace {

// One half of "50%,80%": a number, then "%" for a share of the screen.
template <typename Coordinate>
bool parseFlowCoordinate(std::string text, Coordinate& coordinate) {
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (!text.empty() && text.back() == '%') {
        coordinate.share = true;
        text.pop_back();
    }
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    // The number must fill the whole half: "12px" is refused, and so is "50 %", whose inner space
    // is left once the sign is gone.
    const auto [next, error] = std::from_chars(text.data(), end, coordinate.value);
    return error == std::errc() && next == end && coordinate.value >= 0 && !(coordinate.share && coordinate.value > 100);
}

}  // namespace

std::optional<FlowPoint> FlowPoint::parse(const std::string& text) {
    // Splits at the first comma; a second one stays in the y half and makes it fail.
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    FlowPoint point;
    point.text_ = text;
    if (!parseFlowCoordinate(text.substr(0, comma), point.x_) || !parseFlowCoordinate(text.substr(comma + 1), point.y_)) {
        return std::nullopt;
    }
    return point;
}

ui::Point FlowPoint::resolve(ui::Size screen) const { return {x_.on(screen.width), y_.on(screen.height)}; }

}  // namespace host
