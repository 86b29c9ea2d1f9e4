#pragma once

#include "Business/Other/Test/PXMTestTableVC.h"

// The developer list of pop-ups and screens, shown without the flows that
// normally lead to them. A row is listed once its pop-up or screen exists
// (the profit-ranking and master pop-ups come with the rankings, the store
// page with a store of this platform). The "Test" button at the right of
// its bar opens the web-test list. Only developer builds contain it.
class TestViewController : public PXMTestTableVC {
public:
    static constexpr const char* kCellID = "TestViewControllerCellID";
    // The deposit order the progress row shows.
    static constexpr const char* kSampleOrderNo = "D-WAIT-1";

    // The title of the bar button that opens the web-test list (PXMTestVC).
    static constexpr const char* kWebTestsTitle = "Test";

    TestViewController();

    void viewDidLoad() override;

protected:
    void didSelectRow(const Row& row, int index) override;
};
