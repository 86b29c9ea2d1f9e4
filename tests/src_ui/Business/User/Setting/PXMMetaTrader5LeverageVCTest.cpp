/*
 * Tests the decisions behind saving a new leverage, without showing the page. One function picks
 * the next step from the selected and old proportions, a second reads the answer to the positions
 * check, and setLeverages() derives the old proportion from the list. Both decision functions are
 * static and are tested through tables of cases.
 */
#include "Business/User/Setting/DTO/PXMLeverageDTO.h"
#include "Business/User/Setting/VC/PXMMetaTrader5LeverageVC.h"
#include "Request/PXMResponseResult.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using VC = PXMMetaTrader5LeverageVC;

// Proportions compare as decimals (text order would put 1000 below 500),
// an unreadable one as 0, and no present leverage as 0.
TEST(PXMMetaTrader5LeverageVCTest, SaveLowersOnlyAfterAPositionsCheck) {
    struct Case {
        std::optional<std::string> selected;
        std::optional<std::string> old;
        VC::SaveStep step;
    };
    // A lower value needs the check, an equal or higher one is sent. "99.5" is below "100", so
    // fractions count; "many" reads as 0, so choosing it is a lowering (0 < 100), while going from
    // it to "100" is a rise. Nothing selected means nothing to do.
    const Case cases[] = {
        {std::nullopt, "100", VC::SaveStep::nothing},
        {"100", std::nullopt, VC::SaveStep::send},
        {"100", "100", VC::SaveStep::send},
        {"200", "100", VC::SaveStep::send},
        {"1000", "500", VC::SaveStep::send},
        {"50", "100", VC::SaveStep::checkPositionsFirst},
        {"100", "1000", VC::SaveStep::checkPositionsFirst},
        {"99.5", "100", VC::SaveStep::checkPositionsFirst},
        {"many", "100", VC::SaveStep::checkPositionsFirst},
        {"100", "many", VC::SaveStep::send},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VC::saveStepFor(c.selected, c.old), c.step)
            << c.selected.value_or("none") << " over " << c.old.value_or("none");
    }
}

// Only a success holding an empty list lets a lowering go; data that is no
// list proves nothing.
TEST(PXMMetaTrader5LeverageVCTest, OnlyAnEmptyListClearsALowering) {
    struct Case {
        Json envelope;
        VC::PositionsCheck check;
    };
    // Both the code and the data decide: an empty array clears the lowering under code 200 but not
    // under 500, and an empty object, a string or absent data counts as failed even under 200.
    const Case cases[] = {
        {{{"code", 200}, {"msg", "success"}, {"data", Json::array()}}, VC::PositionsCheck::clear},
        {{{"code", 200}, {"msg", "success"}, {"data", Json::array({{{"orderId", 1}}})}},
         VC::PositionsCheck::positionsOpen},
        {{{"code", 200}, {"msg", "success"}, {"data", Json::object()}}, VC::PositionsCheck::failed},
        {{{"code", 200}, {"msg", "success"}, {"data", "none"}}, VC::PositionsCheck::failed},
        {{{"code", 200}, {"msg", "success"}}, VC::PositionsCheck::failed},
        {{{"code", 500}, {"msg", "Network error"}, {"data", Json::array()}}, VC::PositionsCheck::failed},
    };
    for (const Case& c : cases) {
        // The envelope goes in as JSON text, so the cases pass through the same parsing step as a
        // response body.
        const auto result = PXMResponseResult::responseResultWithOCResponseObject(c.envelope.dump(), std::nullopt);
        EXPECT_EQ(VC::positionsCheckOf(result), c.check) << c.envelope.dump();
    }
}

// A record with the proportion and the flag that setLeverages() looks at.
std::shared_ptr<PXMLeverageDTO> choice(const std::string& proportion, bool current) {
    auto record = std::make_shared<PXMLeverageDTO>();
    record->proportion = proportion;
    record->current = current;
    return record;
}

// The first choice marked current is the present leverage; with none
// marked, the first is ticked and there is no present leverage.
TEST(PXMMetaTrader5LeverageVCTest, TheListGivesThePresentLeverage) {
    VC page;
    // Two records are marked on purpose: "100" comes before "200" and must win.
    page.setLeverages({choice("50", false), choice("100", true), choice("200", true)});
    EXPECT_EQ(page.oldPropertion(), "100");
    EXPECT_FALSE(page.leverages()[0]->current);

    VC unmarked;
    unmarked.setLeverages({choice("50", false), choice("100", false)});
    // The tick on the first record is only a default. oldPropertion() stays empty, so
    // saveStepFor() would compare against 0 and send any non-negative choice without a check.
    EXPECT_EQ(unmarked.oldPropertion(), std::nullopt);
    EXPECT_TRUE(unmarked.leverages()[0]->current);
    EXPECT_FALSE(unmarked.leverages()[1]->current);

    VC empty;
    // With no first record to tick, the empty list must be accepted as it is.
    empty.setLeverages({});
    EXPECT_TRUE(empty.leverages().empty());
    EXPECT_EQ(empty.oldPropertion(), std::nullopt);
}

}  // namespace
