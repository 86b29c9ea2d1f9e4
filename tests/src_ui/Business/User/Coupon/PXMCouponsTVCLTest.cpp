/*
 * Checks how a coupon's row, detail header and detail page present its state and expiry, with time
 * moved by a manual clock. Coupons are made with an expiry relative to a fixed wall time, so each
 * countdown text can be worked out exactly. Some tests advance the clock to see ticks arrive or
 * stay away, including after the view that owned the countdown is gone. The last test needs a real
 * window instead, because it renders the header and compares pixels.
 */
#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"
#include "Business/User/Coupon/VC/PXMCouponsDetailVC.h"
#include "Business/User/Coupon/VW/PXMCouponsCountdown.h"
#include "Business/User/Coupon/VW/PXMCouponsDetailHD.h"
#include "Business/User/Coupon/VW/PXMCouponsTVCL.h"
#include "Info/BundleEx.h"
#include "core/Timer.h"
#include "src_ui/KeyWindowTest.h"
#include "support/ManualClockTest.h"
#include "ui/controls/ImageView.h"
#include "ui/view/Renderer.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableViewCell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

// Reads the countdown's private timer. It stands outside the unnamed namespace because a friend
// declaration in another header could not name a class inside it. The pointer handed out is weak,
// so looking at the timer does not keep it alive.
class PXMCouponsCountdownTestAccess {
public:
    static std::weak_ptr<core::Timer> timer(const PXMCouponsCountdown& countdown) { return countdown.timer_; }
};

namespace {

// A timer the loop still holds and would fire: a released view's countdown
// that was never stopped.
bool couponTimerStillScheduled(const std::weak_ptr<core::Timer>& timer) {
    const auto held = timer.lock();
    // A timer that is destroyed and one that is still held but invalidated both count as stopped.
    return held && held->isValid();
}

class PXMCouponsTVCLTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        BundleEx::setLanguage("en");
        // The wall clock must stand at kNow before a model is set, as the expiry times below are
        // offsets from it.
        clock().setWallMs(kNow);
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        ManualClockTest::TearDown();
    }
    static std::shared_ptr<PXMCouponsDTO> coupon(const char* status, double expiresInMs) {
        auto made = std::make_shared<PXMCouponsDTO>();
        made->redPackageId = "CP-1";
        made->name = "Welcome cash bonus";
        made->status = status;
        made->rewardMoney = "12.50";
        made->receiveType = "CASH_BONUS";
        // Zero stands for no expiry: an offset of 0 or less gives 0, and the views then show
        // expireDesc instead of a countdown.
        made->expireTime = expiresInMs > 0 ? kNow + expiresInMs : 0;
        made->expireDesc = "Valid until the task is done";
        return made;
    }
    static std::shared_ptr<PXMCouponsTVCL> cell() {
        return PXMBaseTVCL::create<PXMCouponsTVCL>(ui::TableViewCellStyle::standard, "coupon");
    }
    static constexpr int64_t kNow = 1'700'000'000'000;
};

TEST_F(PXMCouponsTVCLTest, TheRowCountsDownToTheTimeoutByTheSecond) {
    const auto row = cell();
    // Remaining time is cut to whole seconds: 2,500 ms reads 2, and 1,500 ms after the first
    // advance reads 1. The second advance goes 500 ms past the end, which gives "Expired".
    row->setModel(coupon("CAN_RECEIVE", 2'500));
    EXPECT_EQ(row->timeL()->text(), "Expires in 00:00:02");
    EXPECT_TRUE(row->countdown().isRunning());
    advance(1'000);
    EXPECT_EQ(row->timeL()->text(), "Expires in 00:00:01");
    advance(2'000);
    EXPECT_EQ(row->timeL()->text(), "Expired");
    EXPECT_EQ(row->actionB()->currentTitle(), "Claim") << "the button keeps the server's state";
    EXPECT_TRUE(row->actionB()->isEnabled());
}

TEST_F(PXMCouponsTVCLTest, AReusedRowCountsForItsNewCouponAndACouponWithoutExpiryStopsTheTimer) {
    const auto row = cell();
    row->setModel(coupon("CAN_RECEIVE", 10'000));
    // The first coupon's countdown is still running here, so setting the second must stop it as
    // well as change the text.
    row->setModel(coupon("USED", 0));
    EXPECT_EQ(row->timeL()->text(), "Valid until the task is done");
    EXPECT_FALSE(row->countdown().isRunning());
    // Three seconds leave room for several ticks, any of which would overwrite the text.
    advance(3'000);
    EXPECT_EQ(row->timeL()->text(), "Valid until the task is done") << "no tick of the earlier coupon";
}

TEST_F(PXMCouponsTVCLTest, NoTickReachesAReleasedRowOrAReplacedHeader) {
    auto row = cell();
    auto header = PXMCouponsDetailHD::initWithModel(coupon("CAN_RECEIVE", 5'000));
    row->setModel(coupon("CAN_RECEIVE", 5'000));
    const std::weak_ptr<PXMCouponsTVCL> released = row;
    const std::weak_ptr<PXMCouponsDetailHD> replaced = header;
    // The timers are fetched now because the countdowns go away with their views.
    const auto rowTimer = PXMCouponsCountdownTestAccess::timer(row->countdown());
    const auto headerTimer = PXMCouponsCountdownTestAccess::timer(header->countdown());
    // Both must be running first, or the checks after the release would pass without proving
    // anything.
    ASSERT_TRUE(couponTimerStillScheduled(rowTimer));
    ASSERT_TRUE(couponTimerStillScheduled(headerTimer));
    // These are the test's only strong references. If a timer's callback held its view strongly,
    // the weak pointers would not expire.
    row.reset();
    header.reset();
    EXPECT_TRUE(released.expired());
    EXPECT_TRUE(replaced.expired());
    EXPECT_FALSE(couponTimerStillScheduled(rowTimer)) << "the released row's timer is left on the loop";
    EXPECT_FALSE(couponTimerStillScheduled(headerTimer)) << "the replaced header's timer is left on the loop";
    advance(3'000);  // sanitizers catch a tick that reaches either
}

TEST_F(PXMCouponsTVCLTest, ButtonsAmountsAndBackgroundsFollowTheCoupon) {
    const auto row = cell();
    int opened = 0;
    int claimed = 0;
    row->setInitBlock([&opened] { ++opened; });
    row->setReceiveBlock([&claimed] { ++claimed; });
    struct Case {
        const char* status;
        const char* title;
        bool enabled;
        bool newUser;
        const char* background;
        int opens;
        int claims;
    };
    // The status picks the title, the enabled state and which block a tap runs: INIT the first,
    // CAN_RECEIVE the second, others neither. The background combines two choices, new user or not
    // and enabled or disabled.
    const Case cases[] = {
        {"INIT", "Go", true, false, "icon_coupons_bg", 1, 0},
        {"CAN_RECEIVE", "Claim", true, true, "icon_coupons_bg_for_new_user", 0, 1},
        {"USED", "Used", false, true, "icon_coupons_bg_for_new_user_disabled", 0, 0},
        {"WHATEVER", "", false, false, "icon_coupons_bg_disabled", 0, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.status);
        // Counters are reset per case, so each expected number is the result of one tap.
        opened = claimed = 0;
        auto shown = coupon(each.status, 0);
        shown->applicableUserType = each.newUser ? "NEW_USER" : "";
        row->setModel(shown);
        EXPECT_EQ(row->actionB()->currentTitle().value_or(""), each.title);
        EXPECT_EQ(row->actionB()->isEnabled(), each.enabled);
        EXPECT_EQ(row->bgImageName(), each.background);
        // The handler is called directly, not through the button, so the zero counts show that it
        // checks the status itself.
        row->actionBtnTapped();
        EXPECT_EQ(opened, each.opens);
        EXPECT_EQ(claimed, each.claims);
        // The trailing zero is dropped: "12.50" becomes "12.5 USD".
        EXPECT_EQ(row->valueL()->text(), "12.5 USD");
    }
    // An unknown reward type hides the kind label, and an empty amount shows dashes.
    auto unknownKind = coupon("INIT", 0);
    unknownKind->receiveType = "GIFT";
    unknownKind->rewardMoney = "";
    row->setModel(unknownKind);
    EXPECT_TRUE(row->bonusTypeL()->isHidden());
    EXPECT_EQ(row->valueL()->text(), "--");
}

TEST_F(PXMCouponsTVCLTest, TheDetailHeaderCountsWhereTheRowShowsADate) {
    // 3 days, 4 hours, 5 minutes and 6 seconds, 273,906,000 ms in all. Four different figures
    // would reveal any swapped units.
    const double left = 3 * 86'400'000.0 + 4 * 3'600'000.0 + 5 * 60'000.0 + 6'000.0;
    const auto shown = coupon("CAN_RECEIVE", left);
    const auto header = PXMCouponsDetailHD::initWithModel(shown);
    EXPECT_EQ(header->descLabel()->text(), "Expires in 3 days, 04:05:06");
    const auto row = cell();
    row->setModel(shown);
    // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
    // date itself open.
    EXPECT_EQ(row->timeL()->text().rfind("Expires on ", 0), 0u) << row->timeL()->text();
}

TEST_F(PXMCouponsTVCLTest, TheDetailRowsOfUsedAndNewUserCoupons) {
    PXMCouponsDetailVC detail;
    auto used = coupon("USED", 0);
    used->useTime = 0;
    detail.setModel(used);
    EXPECT_EQ(detail.rowAt(2), (std::pair<std::string, std::string>{"Used on", "--"}));
    // The coupon is changed in place without another setModel, so rowAt has to read the shared
    // record on each call. The same goes for the user type further down.
    used->useTime = 1'700'000'000'000;
    EXPECT_EQ(detail.rowAt(2).first, "Used on");
    EXPECT_NE(detail.rowAt(2).second, "--");
    auto open = coupon("CAN_RECEIVE", 0);
    detail.setModel(open);
    EXPECT_EQ(detail.rowAt(2), (std::pair<std::string, std::string>{"Expires", "Valid until the task is done"}));
    EXPECT_EQ(detail.rowAt(1), (std::pair<std::string, std::string>{"Claimed on", "--"}));
    open->applicableUserType = "NEW_USER";
    EXPECT_EQ(detail.rowAt(3), (std::pair<std::string, std::string>{"For", "New users"}));
}

// The detail header's expiry line lies on plain ground of the coupon
// picture, clear of the picture's drawing, for a coupon that can still be
// used and for one that cannot: with the line hidden, its place on the
// picture is of one colour.
class CouponDetailHeaderPictureTest : public KeyWindowTest {};

// Renders the header once per status with its expiry line hidden, and counts the pixels in the
// line's place that differ from the one at its top left corner.
TEST_F(CouponDetailHeaderPictureTest, TheExpiryLineLiesOnPlainGround) {
    for (const char* status : {"CAN_RECEIVE", "EXPIRED"}) {
        SCOPED_TRACE(status);
        auto model = std::make_shared<PXMCouponsDTO>();
        model->name = "Welcome cash bonus";
        model->status = status;
        model->rewardMoney = "12.50";
        model->expireDesc = "Valid until the task is done";
        const auto header = PXMCouponsDetailHD::initWithModel(model);
        window->view()->addSubview(header);
        window->layoutIfNeeded();
        auto& line = *header->descLabel();
        // An empty line could have an empty place, and the scan would then pass without looking at
        // anything.
        ASSERT_FALSE(line.text().empty());
        // The place is taken in the header's coordinates, which equal pixels of the snapshot
        // because it is rendered at scale 1.
        const ui::Rect place = line.convertRectTo(line.bounds(), header.get());
        line.setHidden(true);
        const auto picture = ui::Renderer::snapshot(*header, 1);
        ASSERT_TRUE(picture);
        const auto ground = picture->colorAtPixel(static_cast<int>(place.minX()), static_cast<int>(place.minY()));
        ASSERT_TRUE(ground);
        int other = 0;
        for (int y = static_cast<int>(place.minY()); y < static_cast<int>(place.maxY()); ++y) {
            for (int x = static_cast<int>(place.minX()); x < static_cast<int>(place.maxX()); ++x) {
                const auto pixel = picture->colorAtPixel(x, y);
                // Points outside the picture are skipped, not counted as different.
                if (!pixel) continue;
                // A tolerance of 0.04 is about 10 steps of 255 per channel.
                const bool same = std::abs(pixel->red - ground->red) < 0.04 &&
                                  std::abs(pixel->green - ground->green) < 0.04 &&
                                  std::abs(pixel->blue - ground->blue) < 0.04;
                other += same ? 0 : 1;
            }
        }
        EXPECT_EQ(other, 0) << "pixels of the picture's drawing behind the expiry line";
        // Clears the window so that the next status is laid out without the earlier header.
        header->removeFromSuperview();
    }
}

}  // namespace
