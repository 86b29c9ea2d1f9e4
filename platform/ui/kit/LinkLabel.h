#pragma once

#include "ui/controls/Label.h"
#include "ui/event/Responder.h"

#include <functional>
#include <optional>
#include <string>

namespace ui {

// A label whose text may carry links (runs with the link attribute): a
// finger lifted on the same link it went down on calls linkTapBlock with
// that link's text; touches elsewhere do nothing. The label takes touches.
// How a link looks is up to the attributes its text gives it.
class LinkLabel : public Label, public Responder {
public:
    using LinkTapBlock = std::function<void(const std::string& link)>;

    LinkLabel();

    LinkTapBlock linkTapBlock;

    // The link drawn under a point of the bounds; none off every link.
    std::optional<std::string> linkAt(Point point) const;

    // Responder overrides:
    void touchesBegan(const TouchSet& touches, const Event& event) override;
    void touchesEnded(const TouchSet& touches, const Event& event) override;
    void touchesCancelled(const TouchSet& touches, const Event& event) override;

private:
    std::optional<std::string> pressedLink_;
};

}  // namespace ui
