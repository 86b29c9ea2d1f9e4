#pragma once

#include "Business/Base/PXMAlertGroupEntry.h"

#include <memory>
#include <vector>

// The process-wide list of pop-ups: each pop-up handed in is presented at
// once and kept until it has disappeared; then the first one still waiting
// (because its screen was showing another) and able to show is presented.
// Main thread only.
class PXMBaseAlertGroup {
public:
    static PXMBaseAlertGroup& shared();

    // The pop-ups handed in and not yet gone, in the order they came.
    const std::vector<std::shared_ptr<PXMAlertGroupEntry>>& tasks() const { return tasks_; }

    // Presents the pop-up and appends it. A pop-up already in the list (on
    // screen or waiting) is refused, so that no entry shows twice at once;
    // one that has gone may come again.
    static void add(const std::shared_ptr<PXMAlertGroupEntry>& popup);
    // Takes the pop-up out and presents the first one left that can come on
    // screen now, unless one before it is on screen already.
    static void remove(const std::shared_ptr<PXMAlertGroupEntry>& popup);

private:
    PXMBaseAlertGroup() = default;

    std::vector<std::shared_ptr<PXMAlertGroupEntry>> tasks_;
};
