#pragma once

#include "ui/controls/Button.h"
#include "ui/graphics/Image.h"
#include "ui/text/AttributedString.h"

#include <string>

// Where a button's title stands beside its image. Other values are no
// position: the insets stay as they are.
enum class KelvaroTitlePosition : int {
    top = 0,
    bottom = 1,
    left = 2,
    right = 3,
};

// Arranges the normal-state title (empty when none) and the image with
// spacing points between them. Call once the button has its frame and title.
void adjustAt(ui::Button& button, KelvaroTitlePosition position, double spacing);
// The same for the title given, measured on one line in the title's font.
void adjustWithTitle(ui::Button& button, const std::string& title, KelvaroTitlePosition position, double spacing);
void adjustWithAttributedTitle(ui::Button& button, const ui::AttributedString& title,
                               KelvaroTitlePosition position, double spacing);
// Sets the title, image and content insets for the sizes.
void arrangeWithTitleSize(ui::Button& button, ui::Size titleSize, const ui::Rect& imageRect,
                          KelvaroTitlePosition position, double spacing);

// A counter button, such as a row's likes, whose title is its count:
// selects or deselects it, moves the count by one the same way and arranges
// the title at the image's right again.
void toggleCounter(ui::Button& button, double spacing);

// Image and title for the state, centred, then arranged.
void setWithImage(ui::Button& button, const ui::ImagePtr& image, const std::string& title,
                  KelvaroTitlePosition titlePosition, double additionalSpacing, ui::ControlState state);
void setWithImage(ui::Button& button, const ui::ImagePtr& image, const ui::AttributedString& attributedTitle,
                  KelvaroTitlePosition position, double width, ui::ControlState state);
