/*
 * Measures whether the info mark beside a page title can be seen, by drawing the window into a
 * picture and comparing pixel brightness. markContrast() shows a page in a navigation controller,
 * finds the image view in its title view and returns the largest difference from the bar. The test
 * demands a minimum for both pages.
 */
#include "Business/User/Bonus/VC/PXMUserFriendsHelpVC.h"
#include "Business/User/Coupon/VC/PXMCouponsVC.h"
#include "core/RunLoop.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/ImageView.h"
#include "ui/graphics/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// The three weights add up to 1, so channels from 0 to 1 give 0 for black and 1 for white; green
// counts most.
double luminance(const ui::Color& pixel) { return 0.2126 * pixel.red + 0.7152 * pixel.green + 0.0722 * pixel.blue; }

// The pages whose title carries the info mark that says the title can be
// tapped: the mark must stand out from the bar it is drawn on.
class TitleTipMarkTest : public KeyWindowTest {
protected:
    // How far the mark's most different pixel lies from the bar just above
    // it, in luminance (0 to 1), as the window draws them.
    double markContrast(const std::shared_ptr<ui::ViewController>& page) {
        auto navigation = std::make_shared<ui::NavigationController>();
        navigation->setViewControllers({page}, false);
        window->setRootViewController(navigation);
        advance(500);
        core::RunLoop::main().drain();
        window->layoutIfNeeded();
        const auto& title = page->navigationItem()->titleView();
        // A missing title, mark or picture gives 0, which fails the test's minimum instead of
        // passing unnoticed.
        if (!title) return 0;
        std::shared_ptr<ui::ImageView> mark;
        // If the title holds several image views, the last one is taken as the mark.
        for (const auto& child : title->subviews()) {
            if (const auto image = std::dynamic_pointer_cast<ui::ImageView>(child)) mark = image;
        }
        if (!mark) return 0;
        const ui::Rect frame = mark->convertRectTo(mark->bounds(), nullptr);
        // At scale 1 a point is one pixel, so the mark's frame in the window can index the picture
        // directly.
        const auto picture = window->snapshot(1);
        if (!picture) return 0;
        // The bar's colour is sampled at the mark's middle, 6 pixels above its top edge, clear of
        // the mark itself.
        const auto bar = picture->colorAtPixel(static_cast<int>(frame.midX()), static_cast<int>(frame.minY()) - 6);
        if (!bar) return 0;
        double most = 0;
        // Rounds outwards so partly covered pixels count: a frame from 10.4 to 20.2 is read from
        // row 10 to row 20.
        for (int y = static_cast<int>(frame.minY()); y < static_cast<int>(std::ceil(frame.maxY())); ++y) {
            for (int x = static_cast<int>(frame.minX()); x < static_cast<int>(std::ceil(frame.maxX())); ++x) {
                if (const auto pixel = picture->colorAtPixel(x, y)) {
                    // The absolute difference lets a light mark on a dark bar score the same as a
                    // dark one on a light bar.
                    most = std::max(most, std::abs(luminance(*pixel) - luminance(*bar)));
                }
            }
        }
        return most;
    }
};

TEST_F(TitleTipMarkTest, TheInfoMarkBesideTheTitleStandsOutFromTheBar) {
    // Pages are made through functions, so one is built when its turn comes, with the fixture's
    // window already up.
    const struct {
        const char* page;
        std::function<std::shared_ptr<ui::ViewController>()> make;
    } cases[] = {
        {"coupons", [] { return std::make_shared<PXMCouponsVC>(); }},
        {"friends' help", [] { return std::make_shared<PXMUserFriendsHelpVC>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // Half of the full black-to-white range; a single pixel that reaches it is enough.
        EXPECT_GE(markContrast(c.make()), 0.5);
    }
}

}  // namespace
