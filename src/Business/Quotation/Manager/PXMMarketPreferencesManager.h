#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>

// The display settings of the quotation lists, shared by every list, its
// column header, its rows and the requests that ask for what the rows draw.
// One process-wide instance, read from the user defaults
// ("quotationSettingCacheKey", the record's keyed archive) on first use or
// made with the defaults; edited in place by the settings screen and written
// back by save(), which also posts kQuotationSettingChangedNotification (no
// object) so that the lists on screen redraw. Whoever draws reads the shared
// instance at that moment; nothing caches a setting. Main thread only.
struct PXMMarketPreferencesManager : PXMBaseDTO {
    static constexpr const char* kQuotationSettingChangedNotification = "kQuotationSettingChangedNotification";
    static constexpr const char* kCacheKey = "quotationSettingCacheKey";

    // The row styles of listStyle; any other value draws as custom columns.
    static constexpr int64_t kListStyleColumns = 0;
    static constexpr int64_t kListStyleChange = 1;
    static constexpr int64_t kListStyleGrid = 2;
    static constexpr int64_t kListStyleLine = 3;

    static PXMMarketPreferencesManager& shared();

    // The defaults of a first start.
    PXMMarketPreferencesManager();

    bool showSpread = true;      // custom-columns rows: the spread badge between the prices
    bool showColor = true;       // prices white on boxes coloured by the last move
    bool showPrice = true;       // custom-columns rows: the day's high and low under the prices
    bool showDesc = false;       // custom-columns rows: description and day change (never with showUpdateTime)
    bool showUpdateTime = true;  // custom-columns rows: quote time and mini trend line
    int64_t listStyle = kListStyleColumns;
    bool shining = true;       // change-style and grid rows flash on bid changes
    bool showPosition = true;  // the watchlist shows the user's positions under its rows

    // The style the lists draw: listStyle, or custom columns for a value
    // outside the four styles.
    int64_t drawnListStyle() const;
    // Whether list requests ask for each symbol's recent closes: the quote
    // time column draws its trend line from them, and so do the grid and
    // trend-line rows.
    bool needsTimeSharingDiagram() const;

    // Stores the settings, changed or not, and posts the change notification.
    void save() const;
    // Back to what the user defaults hold (the defaults when nothing readable
    // is stored), as at a start of the application.
    void restore();

    void describeFields(Fields& fields) override;
};
