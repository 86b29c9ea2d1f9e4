#pragma once

#include <cstdint>

// Resets the language-dependent state and rebuilds the window's root after
// the user changed the application language or the rise/fall colour scheme,
// so that every screen is made again with the new texts and colours, and
// brings the user back to where the change was made. Class methods only.
class PXMAppHandler {
public:
    // How long the old root stays under the loading HUD before it is replaced.
    static constexpr int64_t kRebuildDelayMs = 1000;

    PXMAppHandler() = delete;

    // Drops what was built in the old language: the settings record, the
    // cached device header (the next request carries the new "locale"), the
    // symbol categories and watchlist (fetched again) and the introducer's
    // card and banner views.
    static void reset();
    // After a new language was applied: reset, then rebuild on the Me tab
    // with the settings screen on top.
    static void onChangeAppLanguage();
    // After a new colour scheme was saved: the symbol lists are fetched
    // again (their prices were coloured in the old scheme) and the
    // introducer chooses its card again, then the root is rebuilt on the Markets tab when
    // the change was made there, else on the Me tab with the settings screen.
    static void onChangeAppRiseFallColor(bool fromMarkets);
    // Shows the loading HUD on the window and a second later puts a new root
    // there with the tab selected; with showPreferences the selected tab's
    // top screen loses its title (so the next back button shows none) and
    // the settings screen goes on top.
    static void rebuildRootWithTab(int tag, bool showPreferences);
};
