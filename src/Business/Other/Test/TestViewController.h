#pragma once

#include "Business/Other/Test/PXMTestTableVC.h"

// The developer list of pop-ups and screens, shown without the flows that
// normally lead to them. Only developer builds contain it.
class TestViewController : public PXMTestTableVC {
public:
    static constexpr const char* kCellID = "TestViewControllerCellID";

    TestViewController();

protected:
    void didSelectRow(const Row& row, int index) override;
};
