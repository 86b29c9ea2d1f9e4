#pragma once

#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/graphics/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// Standard buttons in a screen's navigation bar. Each tap runs the block
// when there is one.
using PXMNavigationButtonBlock = std::function<void()>;

// A text button in the theme's main colour, 15 points semibold, as the right
// item; returns the button.
std::shared_ptr<ui::Button> addNormalRightButtonWithText(ui::ViewController& receiver,
                                                         const std::optional<std::string>& title,
                                                         PXMNavigationButtonBlock block);
// A button showing the image as the right item; returns the button.
std::shared_ptr<ui::Button> addNormalRightButtonWithImage(ui::ViewController& receiver, const ui::ImagePtr& image,
                                                          PXMNavigationButtonBlock block);
// A button showing the image, in its own colours, as the left item; returns the button.
std::shared_ptr<ui::Button> addLeftButtonWithImage(ui::ViewController& receiver, const ui::ImagePtr& image,
                                                   PXMNavigationButtonBlock block);
// A button showing the bundle image "icon_back_line" as the left item.
void addBackLineButtonWithBlock(ui::ViewController& receiver, PXMNavigationButtonBlock block);
