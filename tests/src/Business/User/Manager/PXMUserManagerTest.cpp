#include "Business/User/Manager/PXMUserManager.h"

#include "core/NotificationCenter.h"
#include "support/ManualClockTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class PXMUserManagerTest : public ManualClockTest {
protected:
    void TearDown() override {
        manager.logout();
        ManualClockTest::TearDown();
    }

    static std::shared_ptr<const PXMUserDTO> userWithPhone(const char* mobile) {
        auto user = std::make_shared<PXMUserDTO>();
        user->userId = "u-1";
        user->mobile = mobile;
        return user;
    }

    PXMUserManager& manager = PXMUserManager::sharedManager();
};

TEST_F(PXMUserManagerTest, TheUserRecordLastsUntilSignOut) {
    manager.logout();
    EXPECT_EQ(manager.user(), nullptr) << "signed out: no record";

    manager.updateToken("session");
    manager.updateUserInfo(userWithPhone("86-13800001111"));
    ASSERT_NE(manager.user(), nullptr);
    EXPECT_EQ(manager.user()->mobile, "86-13800001111");

    // A newer record replaces the old one.
    manager.updateUserInfo(userWithPhone("86-13900002222"));
    EXPECT_EQ(manager.user()->mobile, "86-13900002222");

    // Listeners of the sign-out already find the record gone.
    bool recordGoneWhenTold = false;
    const auto token = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserLoginStateChangeNotification, nullptr,
        [&](const core::Notification&) { recordGoneWhenTold = manager.user() == nullptr; });
    manager.logout();
    EXPECT_TRUE(recordGoneWhenTold);
    EXPECT_FALSE(manager.isLogin());
    EXPECT_EQ(manager.user(), nullptr);
}

}  // namespace
