#pragma once

#include "Business/Base/PXMBaseVC.h"

#include <memory>
#include <string>

namespace ui {
class Label;
class LayoutConstraint;
enum class FontWeight;
}  // namespace ui

// The common frame of the two password-reset screens: a close cross on the
// left of the navigation bar that pops the screen, and the screen's title,
// left-aligned, under the safe area. The view reaches under the navigation
// bar, so the title follows the safe area's top as it changes.
class PXMPasswordBaseVC : public PXMBaseVC {
public:
    // ViewController overrides:
    void viewSafeAreaInsetsDidChange() override;

protected:
    static constexpr double kSideInset = 20;
    static constexpr double kTitleTop = 16;
    static constexpr double kTitleFontSize = 20;

    // Builds the close cross and the title (the text of the key, in the
    // theme's title colour); the content below hangs from the title.
    std::shared_ptr<ui::Label> buildCloseButtonAndTitle(const std::string& titleKey, ui::FontWeight weight);

private:
    std::shared_ptr<ui::LayoutConstraint> titleTop_;
};
