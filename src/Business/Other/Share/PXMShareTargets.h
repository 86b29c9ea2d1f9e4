#pragma once

#include "ui/controller/ActivityViewController.h"
#include "ui/controller/ViewController.h"
#include "ui/graphics/Image.h"

#include <cstdint>
#include <vector>

namespace sdk {
struct ShareParameters;
}

// How every share screen hands its content to a target of the share row.

// Sends the content to a social platform; its answer only reaches the log.
void sendShareToPlatform(int platformCode, const sdk::ShareParameters& parameters);
// The system share sheet with these items over host, on the next turn of the
// main loop (host is held weakly).
void presentSystemShareSheet(ui::ViewController& host, std::vector<ui::ActivityItem> items);
// A picture to the target of that type: each platform gets the picture
// alone, More the system sheet with the application's name and the picture.
void sharePictureToTarget(ui::ViewController& host, uint64_t type, const ui::ImagePtr& picture);
