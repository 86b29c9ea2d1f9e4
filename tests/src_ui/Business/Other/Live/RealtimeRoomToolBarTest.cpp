/*
 * Checks that the toolbar's positions title follows the open positions by two routes: the static
 * title, asked for after the manager's list is set, and the button of an existing bar, told of the
 * change through its callback. Tear-down removes the list again.
 */
#include "../../../KeyWindowTest.h"

#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveToolBarView.h"
#include "Info/BundleEx.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "ui/controls/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

class RealtimeRoomToolBarTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        PXMMetaTraderACTManagerTestAccess::setPositions(std::nullopt);
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
};

TEST_F(RealtimeRoomToolBarTest, ThePositionsTitleCountsTheOpenPositions) {
    // One bar serves all the cases, so each callback has to replace the title left by the case
    // before.
    const auto bar = ORVELZegoLiveToolBarView::create();
    struct Case {
        std::optional<int> positions;
        const char* title;
    };
    const Case cases[] = {{std::nullopt, "Positions"}, {0, "Positions"}, {1, "Positions(1)"}, {12, "Positions(12)"}};
    for (const Case& c : cases) {
        // Stays nullopt for no list, while emplace makes an empty list for a count of 0; both must
        // give the title without brackets.
        std::optional<PXMMetaTraderACTManager::PositionList> list;
        if (c.positions) {
            list.emplace();
            for (int i = 0; i < *c.positions; ++i) list->push_back(std::make_shared<PXMMetaTraderPositionDTO>());
        }
        PXMMetaTraderACTManagerTestAccess::setPositions(list);
        EXPECT_EQ(ORVELZegoLiveToolBarView::positionButtonTitle(), c.title);
        bar->onMTAccountManagerPositionListChanged(list);
        EXPECT_EQ(bar->positionButton()->titleForState(ui::ControlState::normal).value_or(""), c.title);
    }
}

}  // namespace
