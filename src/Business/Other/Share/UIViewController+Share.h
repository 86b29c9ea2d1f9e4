#pragma once

#include "ui/controller/ViewController.h"
#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The share operations every screen has: they present a share sheet over
// the screen, without animation. They live beside the sheets rather than
// with the other screen helpers, which no screen of a later area may reach
// up to.

// The link sheet with a text, a picture (none for none) and a link; the
// completion runs after every tap on a target.
void shareWithTitle(ui::ViewController& receiver, const std::optional<std::string>& title, const ui::ImagePtr& image,
                    const std::optional<std::string>& link, std::function<void()> completion = {});
// Downloads the picture first, behind the loading indicator, and shares
// without it when the download fails or the address is unusable.
void shareWithTitleImageUrl(ui::ViewController& receiver, const std::optional<std::string>& title,
                            const std::optional<std::string>& imageUrl, const std::optional<std::string>& link);
// The snapshot sheet over a card the caller built; the save button stands
// saveButtonRightMargin from the sheet's right edge.
void showShareWithSnapView(ui::ViewController& receiver, const std::shared_ptr<ui::View>& snapView,
                           double saveButtonRightMargin = 27);
