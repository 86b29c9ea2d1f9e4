#pragma once

#include "ui/view/View.h"

#include <memory>

// The look both headers of the invitee page share: the page's grey with a
// pale blue fade over its top 96 points, behind a white card with rounded
// corners. Paints the header and adds the card to it; returns the card,
// which the header places 12 from its left, top and right edges.
std::shared_ptr<ui::View> addEnticeeHeaderCard(ui::View& header);
