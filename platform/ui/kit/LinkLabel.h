#pragma once

#include "ui/controls/Label.h"
#include "ui/text/TextRange.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

// A label with tappable parts: each link covers a range of the text with an
// address and is drawn in the link colour. A tap on a link's characters
// hands its address to linkTapBlock; a tap anywhere else does nothing. Make
// it with create(), which attaches the tap recogniser.
class LinkLabel : public Label {
    struct Key {};

public:
    using LinkTapBlock = std::function<void(const std::string& url)>;

    static std::shared_ptr<LinkLabel> create();
    explicit LinkLabel(Key) {}

    const Color& linkColor() const { return linkColor_; }
    void setLinkColor(const Color& color) { linkColor_ = color; }
    // Marks range (UTF-16 units) of the current text as a link to url; a
    // range that reaches past the text is ignored. Set the text first:
    // setting a new text drops the links.
    void addLink(const std::string& url, TextRange range);
    // The address of the link under point (in the label's coordinates), as
    // the text is drawn in the current bounds.
    std::optional<std::string> linkAt(Point point) const;

    LinkTapBlock linkTapBlock;

private:
    Color linkColor_ = Color::rgb255(0, 122, 255);
};

}  // namespace ui
