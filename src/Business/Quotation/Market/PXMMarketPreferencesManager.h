#pragma once

#include <cstdint>

// The display settings of the symbol lists, shared by every list, its rows
// and the requests that ask for what the rows draw. Restored once from the
// user defaults ("quotationSettingCacheKey") or made with the defaults;
// save() stores them and posts kQuotationSettingChangedNotification (no
// object) so that the lists re-apply them. Main thread only.
class PXMMarketPreferencesManager {
public:
    static constexpr const char* kQuotationSettingChangedNotification = "kQuotationSettingChangedNotification";
    static constexpr const char* kCacheKey = "quotationSettingCacheKey";

    // The row styles of listStyle; any other value draws as custom columns.
    static constexpr int64_t kListStyleColumns = 0;
    static constexpr int64_t kListStyleChange = 1;
    static constexpr int64_t kListStyleGrid = 2;
    static constexpr int64_t kListStyleLine = 3;

    static PXMMarketPreferencesManager& shared();

    int64_t listStyle = kListStyleColumns;
    bool shining = true;         // rows flash on bid changes
    bool showPosition = true;    // rows carry the user's positions
    bool showColor = false;      // price cells filled with the rise or fall colour, texts white
    bool showUpdateTime = false; // the lists show the quote-time column
    bool showDesc = false;

    // Whether list requests ask for each symbol's minute line: the quote-time
    // column needs it, and so do the grid and trend-line rows.
    bool needsTimeSharingDiagram() const;

    void save() const;
    // Back to what the user defaults hold (the defaults when nothing is stored).
    void restore();

private:
    PXMMarketPreferencesManager();
};
