/*
 * Builds swipe actions and gives each a starting background from its style, which
 * setBackgroundColor can replace later.
 */
#include "ui/table/ContextualAction.h"

namespace ui {

namespace {

// Styles other than destructive share the grey.
Color defaultBackground(ContextualActionStyle style) {
    return style == ContextualActionStyle::destructive ? Color::rgb255(255, 59, 48) : Color::rgb255(199, 199, 204);
}

}  // namespace

// Title and handler are moved through to the constructor, so the action owns both.
std::shared_ptr<ContextualAction> ContextualAction::contextualActionWithStyle(ContextualActionStyle style,
                                                                              std::string title, Handler handler) {
    return std::make_shared<ContextualAction>(style, std::move(title), std::move(handler));
}

ContextualAction::ContextualAction(ContextualActionStyle style, std::string title, Handler handler)
    : style_(style),
      title_(std::move(title)),
      handler_(std::move(handler)),
      backgroundColor_(defaultBackground(style)) {}

}  // namespace ui
