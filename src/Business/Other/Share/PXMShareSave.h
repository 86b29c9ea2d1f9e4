#pragma once

#include "ui/controls/Button.h"
#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>

// The save button of the picture share screens: the save icon left of
// "Btn_Save", centred, on the theme's background with corners of 2, as wide
// as it fits plus 28 and 24 high. onTap runs on each tap.
std::shared_ptr<ui::Button> makeShareSaveButton(std::function<void()> onTap);

// Keeps the picture in the photo album and says how it went on the view,
// once the album has answered: "Msg_Successful", or the album's error.
// Nothing happens without a picture; the view is held weakly.
void savePictureAndSay(const ui::ImagePtr& picture, const std::shared_ptr<ui::View>& messageView);
