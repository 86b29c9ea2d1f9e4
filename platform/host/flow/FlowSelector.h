#pragma once

#include "ui/graphics/Geometry.h"

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace host {

class FlowScreen;
struct FlowElement;

// Which views of the screen a step means. A text matches an element's whole
// shown text (spaces around it aside), either exactly or, when it is a regular expression (ECMAScript),
// as one over the whole text: "Sign in|Log in", ".*lot.*". image matches the
// bundle name an image view or button shows, id the view's identifier (a
// named chart's drawn points are "<chart>.point"), dot a round spot of colour
// with nothing in it (an unread mark, a tab's badge dot). The relative parts keep
// the elements wholly below, above, left or right of the first element
// another selector finds, nearest first; index picks one of the matches (0
// the first: top to bottom, then left to right, unless a relative part
// orders them). enabled keeps only enabled or disabled ones. size keeps
// those drawn at that size on the screen, within a point either way (a
// control scaled down is drawn at its scaled size). fontSize keeps the
// texts whose largest letters are drawn at that size in points, within half a
// point (a label that shrinks its text to fit draws it smaller than its
// font). on keeps the switches that are on (or, with false, off). "${copiedText}"
// in a text stands for the text copyTextFrom last put on the pasteboard, as it
// was shown: a journey finds again what it read off the screen, such as a date
// that moves with the day it runs; with nothing copied it matches nothing.
class FlowSelector {
public:
    struct Relation {
        enum class Side { below, above, leftOf, rightOf };
        Side side;
        std::shared_ptr<FlowSelector> anchor;
    };

    FlowSelector() = default;
    // A text selector, the form a plain string takes in a journey.
    explicit FlowSelector(std::string text) { setText(std::move(text)); }

    const std::optional<std::string>& text() const { return text_; }
    void setText(std::string text);
    std::optional<std::string> id;
    std::optional<std::string> image;
    std::optional<int> index;
    std::optional<bool> enabled;
    std::optional<ui::Size> size;
    std::optional<double> fontSize;
    std::optional<bool> dot;
    std::optional<bool> on;
    std::vector<Relation> relations;

    // Whether it says anything at all to match.
    bool isEmpty() const;
    // The matching elements, best first (one at most when index is set).
    std::vector<FlowElement> find(const FlowScreen& screen) const;
    // How a message names it: "Sign in", {text: "Sign in", index: 1}.
    std::string description() const;

private:
    bool matchesOwnParts(const FlowElement& element) const;
    bool usesCopiedText() const;
    FlowSelector withCopiedText(const std::string& copied) const;
    bool textMatches(const std::string& shown) const;

    std::optional<std::string> text_;
    std::optional<std::regex> pattern_;
};

}  // namespace host
