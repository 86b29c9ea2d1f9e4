#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Image.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {

class View;

// A destructive action (deleting) shows in red and, as the first action of a
// full swipe, takes the row's whole width.
enum class ContextualActionStyle { normal, destructive };

// One of the buttons that a swipe across a table row reveals.
class ContextualAction {
public:
    // Call it once the action is done: true when it did what it offered
    // (the row's actions then close).
    using CompletionHandler = std::function<void(bool actionPerformed)>;
    // sourceView is the button that was tapped (or the row, for a full swipe).
    using Handler = std::function<void(ContextualAction& action, View& sourceView, CompletionHandler completion)>;

    static std::shared_ptr<ContextualAction> contextualActionWithStyle(ContextualActionStyle style, std::string title,
                                                                       Handler handler);
    ContextualAction(ContextualActionStyle style, std::string title, Handler handler);

    ContextualActionStyle style() const { return style_; }
    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    // Red for a destructive action, grey otherwise, unless set.
    const Color& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const Color& color) { backgroundColor_ = color; }
    const ImagePtr& image() const { return image_; }
    void setImage(ImagePtr image) { image_ = std::move(image); }
    const Handler& handler() const { return handler_; }

private:
    ContextualActionStyle style_;
    std::string title_;
    Handler handler_;
    Color backgroundColor_;
    ImagePtr image_;
};

}  // namespace ui
