#pragma once

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>

// Page states of any view: one overlay per view, kept with the view from
// the first show until it is removed; a later show reuses it and replaces
// its content.

// Shows the state over the view in the view's background colour, then hands
// the overlay to block (when given) to restyle it. Views of the covered view
// that keepAbovePageStates names stay in front of the overlay.
void showPageLoad(ui::View& view, std::shared_ptr<PXMPageLoadConfig> config,
                  const std::function<void(PXMPageLoadVW&)>& block);
void showPageLoad(ui::View& view, std::shared_ptr<PXMPageLoadConfig> config);
// The loading state.
void showPageLoadingView(ui::View& view);
// Takes the view's overlay out of the view and forgets it; nothing when there is none.
void dismissPageLoadView(ui::View& view);
// A screen's own bar (a back button over its content, where the navigation
// bar is hidden) stays in front of every page state shown over the view it
// lies on, so that a failed or endless load never takes the way back.
void keepAbovePageStates(ui::View& bar);
// The overlay kept for the view, if any.
std::shared_ptr<PXMPageLoadVW> pageLoadView(const ui::View& view);
