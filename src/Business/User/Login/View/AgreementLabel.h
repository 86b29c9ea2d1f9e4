#pragma once

#include <memory>

namespace ui {
class LinkLabel;
class ViewController;
}  // namespace ui

// The sentence under the sign-in and the registration form that names the
// documents a user agrees to, centred and wrapped at any character, with each
// document a link. A tapped link opens its page on the screen's navigation
// stack; the label holds the screen weakly, so it never keeps it alive.
std::shared_ptr<ui::LinkLabel> makeAgreementLabel(const std::weak_ptr<ui::ViewController>& screen);
