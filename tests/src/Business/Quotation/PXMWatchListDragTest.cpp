/*
 * Pins moveElement, which takes one record out of the caller's list and puts it back at another
 * place, changing that list directly.
 */
#include "Business/Quotation/VC/watch/PXMWatchListDrag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PXMWatchListDragTest, ARecordMovesInOneStepAndTheOnesBetweenShiftByOne) {
    using Codes = std::vector<std::string>;
    const Codes start = {"A", "B", "C", "D", "E"};
    struct Case {
        const char* name;
        std::size_t from;
        std::size_t to;
        Codes result;
    };
    // The target is the index in the finished list: moving A from 0 to 3 leaves it at index 3. The
    // last valid target is 4, so 5 changes nothing.
    const Case cases[] = {
        {"three places down", 0, 3, {"B", "C", "D", "A", "E"}},
        {"three places up", 4, 1, {"A", "E", "B", "C", "D"}},
        {"to the end", 1, 4, {"A", "C", "D", "E", "B"}},
        {"neighbours swap", 2, 3, {"A", "B", "D", "C", "E"}},
        {"onto itself", 2, 2, start},
        {"past the end moves nothing", 1, 5, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Codes list = start;
        PXMWatchListDrag::moveElement(list, c.from, c.to);
        EXPECT_EQ(list, c.result);
    }
}

}  // namespace
