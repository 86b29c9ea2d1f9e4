#include "Business/Trade/PXMClosedDealsReading.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "support/ManualClockTest.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/PXMUserManagerTestAccess.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using Access = PXMMetaTraderACTManagerTestAccess;

class PXMClosedDealsReadingTest : public ManualClockTest {
protected:
    void TearDown() override {
        PXMUserManagerTestAccess::setUser(nullptr);
        PXMMetaTraderACTManager::shardManager().reset();
        core::RunLoop::main().drain();
        auto& defaults = core::UserDefaults::standard();
        const auto stored = defaults.dictionaryRepresentation();
        for (const auto& item : stored.items()) {
            if (item.key().starts_with(PXMClosedDealsReading::kClosedDealsReadingKey)) {
                defaults.removeObjectForKey(item.key());
            }
        }
        ManualClockTest::TearDown();
    }

    // The user signed in with a live and a demo account of their own; the
    // live one is current unless it is in review.
    static void signedIn(const std::string& userId, bool liveInReview = false) {
        auto user = std::make_shared<PXMUserDTO>();
        user->userId = userId;
        PXMUserManagerTestAccess::setUser(user);
        Access::setAccounts(Access::account("L-" + userId, "", liveInReview), Access::account("D-" + userId));
    }
    static std::optional<int64_t> readUpTo() {
        const auto reading = PXMClosedDealsReading::current();
        return reading ? std::optional(reading->readUpTo()) : std::nullopt;
    }
};

// What one user read of one account stays with them, across fresh reads of
// the defaults: another user, or the same user's other account, starts from
// nothing read, and nothing is kept while the user is not known.
TEST_F(PXMClosedDealsReadingTest, AReadingBelongsToOneUserAndOneAccount) {
    EXPECT_FALSE(readUpTo()) << "nobody signed in";
    signedIn("20001");
    auto reading = PXMClosedDealsReading::current();
    ASSERT_TRUE(reading);
    reading->raiseSeenDealId(1205);
    reading->raiseLastReadId(1201);
    reading->raiseSeenDealId(1100);
    EXPECT_EQ(PXMClosedDealsReading::current()->seenDealId(), 1205) << "never lowered";
    EXPECT_EQ(PXMClosedDealsReading::current()->lastReadId(), 1201);

    signedIn("20002");
    EXPECT_EQ(readUpTo(), 0) << "another user";
    PXMClosedDealsReading::current()->raiseLastReadId(1300);
    signedIn("20001", true);
    EXPECT_EQ(readUpTo(), 0) << "the demo account of the same user";
    signedIn("20001");
    EXPECT_EQ(readUpTo(), 1205);
    signedIn("20002");
    EXPECT_EQ(readUpTo(), 1300);
}

}  // namespace
