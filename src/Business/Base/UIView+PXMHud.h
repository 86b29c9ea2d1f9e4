#pragma once

#include "ui/kit/ProgressHUD.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

// The HUD of any view in its three looks: a short text message, a success
// tick and a loading spinner. A view shows one HUD at a time: every call
// takes over the HUD already on the view, keeping its look and any hide
// already scheduled unless the call sets them anew. A window shows one
// message at a time: a text message or a success tick takes the place of
// the one showing in the same window at once, whichever view it was on.

// Seconds a text message or a success tick stays.
inline constexpr double kPXMHudShowDuration = 2;

// The view's HUD, or a new one faded in over it in a box of black at 0.8.
std::shared_ptr<ui::ProgressHUD> hudForView(ui::View& view);
// The text alone in white (shrinking to fit the width, on as many lines as
// it needs); hides itself after 2 s.
void showHUDMessage(ui::View& view, const std::string& text);
// A white tick in a square box, with the text under it when given; hides
// itself after 2 s.
void showHUDSuccess(ui::View& view, const std::optional<std::string>& text);
// The spinner with the localised loading text; stays until dismissed.
void showHUDLoading(ui::View& view);
// The spinner with the text, or with the label as it is when none is given.
void showHUDLoading(ui::View& view, const std::optional<std::string>& text);
// Hides the view's HUD at once; nothing when it has none.
void dismissHUDLoading(ui::View& view);
void dismissHUDLoadingAnimated(ui::View& view, bool animated);
// The same over the application's key window (nothing without one).
void showHUDMessage(const std::string& text);
void dismissHUDLoading();
