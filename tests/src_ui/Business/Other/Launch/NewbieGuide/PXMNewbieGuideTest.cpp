#include "Business/Base/PXMBaseVC.h"
#include "Business/Other/Launch/NewbieGuide/PXMGuideVC.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewNewbieGuideViewController.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideBaseCoverView.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideCL.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideCoverVW1.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideCoverVW5.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideCoverVWNew.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideVC.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTextLabel.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTool.h"
#include "Business/Other/Launch/NewbieGuide/PXMTradeNewbieGuideCoverVW1.h"
#include "Business/Other/Launch/NewbieGuide/PXMTradeNewbieGuideCoverVW2.h"
#include "Business/Other/Launch/NewbieGuide/PXMTradeNewbieGuideCoverVW3.h"
#include "Business/Other/Launch/NewbieGuide/PXMTradeNewbieGuideCoverVW4.h"
#include "Business/Other/Launch/NewbieGuide/PXMTradeNewbieGuideVC.h"
#include "Info/BundleEx.h"
#include "core/Paths.h"
#include "core/UserDefaults.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controller/NavigationController.h"
#include "ui/graphics/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

// A phone of the given size and safe-area insets, with the key window over it.
class PXMNewbieGuideTest : public KeyWindowTest {
protected:
    void useScreen(ui::Size size, ui::EdgeInsets insets) {
        ui::Screen::main().setPortraitSize(size);
        ui::Screen::main().setPortraitSafeAreaInsets(insets);
        window->setFrame(ui::Screen::main().bounds());
    }
    // An overlay of the whole screen, laid out in the window.
    template <class Cover>
    std::shared_ptr<Cover> layOut() {
        auto cover = PXMNewbieGuideBaseCoverView::create<Cover>(ui::Screen::main().bounds());
        window->view()->addSubview(cover);
        window->layoutIfNeeded();
        return cover;
    }
    // The subview of the overlay showing the localised text of the key.
    static std::shared_ptr<ui::View> shown(ui::View& cover, const char* key) {
        const std::string text = BundleEx::localized(key);
        for (const auto& subview : cover.subviews()) {
            if (const auto label = std::dynamic_pointer_cast<ui::Label>(subview); label && label->text() == text) return label;
            const auto button = std::dynamic_pointer_cast<ui::Button>(subview);
            if (button && button->titleForState(ui::ControlState::normal) == text) return button;
        }
        ADD_FAILURE() << "no " << key;
        return std::make_shared<ui::View>();
    }
    // The trade guide presented from a navigation page, as the trade preferences do.
    std::shared_ptr<PXMTradeNewbieGuideVC> presentTradeGuide() {
        navigation = std::make_shared<ui::NavigationController>();
        navigation->setViewControllers({std::make_shared<PXMBaseVC>()}, false);
        window->setRootViewController(navigation);
        auto guide = std::make_shared<PXMTradeNewbieGuideVC>();
        navigation->presentViewController(guide, false);
        advance(10);
        window->layoutIfNeeded();
        return guide;
    }
    void tapPage(PXMTradeNewbieGuideVC& guide, const char* key) {
        auto& cover = *guide.covers()[static_cast<std::size_t>(guide.currentPage())];
        const auto element = shown(cover, key);
        // A bubble takes no touches of its own: the finger lands on the page.
        EXPECT_TRUE(driver->tapAt(element->convertRectTo(element->bounds(), nullptr).center())) << key;
        advance(10);
        window->layoutIfNeeded();
    }

    // A page in a navigation controller, as the quote detail pager stands.
    std::shared_ptr<PXMBaseVC> showPage() {
        navigation = std::make_shared<ui::NavigationController>();
        auto page = std::make_shared<PXMBaseVC>();
        navigation->setViewControllers({page}, false);
        window->setRootViewController(navigation);
        advance(10);
        window->layoutIfNeeded();
        return page;
    }
    std::shared_ptr<PXMNewNewbieGuideViewController> shownQuotationGuide() const {
        return std::dynamic_pointer_cast<PXMNewNewbieGuideViewController>(navigation->presentedViewController());
    }

    std::shared_ptr<ui::NavigationController> navigation;
};

constexpr const char* kQuotationFlag = PXMNewNewbieGuideViewController::kQuotationFirstAppearKey;

// The two screen styles split at a shorter-to-longer ratio of one half
// (strictly above is 2208); the scale is the shorter side over 414, and a
// turned screen keeps both.
TEST_F(PXMNewbieGuideTest, ScreenStyleAndScaleFollowTheShorterSide) {
    struct Case {
        ui::Size size;
        bool is2208;
        double scale;
    };
    const Case cases[] = {
        {{414, 736}, true, 1},        {{414, 896}, false, 1},          {{375, 667}, true, 375.0 / 414},
        {{375, 812}, false, 375.0 / 414}, {{390, 844}, false, 390.0 / 414}, {{320, 640}, false, 320.0 / 414},
    };
    for (const Case& c : cases) {
        for (const auto orientation : {ui::InterfaceOrientation::portrait, ui::InterfaceOrientation::landscapeLeft}) {
            ui::Screen::main().setPortraitSize(c.size);
            ui::Application::shared().setInterfaceOrientation(orientation);
            EXPECT_EQ(PXMNewbieGuideTool::is2208Style(), c.is2208) << c.size.width << "x" << c.size.height;
            EXPECT_NEAR(PXMNewbieGuideTool::scale(), c.scale, 1e-9) << c.size.width << "x" << c.size.height;
            EXPECT_EQ(PXMNewbieGuideTool::value2208(245, 275), c.is2208 ? 245 : 275);
        }
    }
}

// The bubble sizes itself to its text alone and draws it inside 5-point margins.
TEST_F(PXMNewbieGuideTest, ABubbleFitsItsTextAndAddsItsMarginsOnlyWhereAGuideSizesIt) {
    useScreen({414, 736}, {20, 0, 0, 0});
    const auto bubble = PXMNewbieGuideTextLabel::createACustomStyleLabelWithText(std::string("Updated as prices move"));
    const ui::Size text = bubble->frame().size;
    EXPECT_GT(text.width, 0);
    EXPECT_EQ(bubble->fittedSize(), (ui::Size{text.width + 10, text.height + 10}));
    EXPECT_EQ(bubble->contentEdgeInset(), (ui::EdgeInsets{5, 5, 5, 5}));
    EXPECT_DOUBLE_EQ(bubble->font().pointSize(), 14);
    EXPECT_EQ(bubble->numberOfLines(), 0);
    // Wrapped narrower, the text takes more lines.
    EXPECT_GT(bubble->heightForTextWidth(text.width / 3), bubble->heightForTextWidth(text.width * 2));
}

// The skip button sits in a 44-point bar under the status bar, xPadding·s
// from the left, underlined 5·s above its bottom; a tap runs the block, if any.
TEST_F(PXMNewbieGuideTest, TheSkipButtonSitsInTheBarBelowTheStatusBarAndRunsItsBlock) {
    struct Case {
        ui::Size size;
        ui::EdgeInsets insets;
    };
    for (const Case& c : {Case{{414, 736}, {20, 0, 0, 0}}, Case{{375, 812}, {44, 0, 34, 0}}}) {
        useScreen(c.size, c.insets);
        const double s = PXMNewbieGuideTool::scale();
        const auto cover = layOut<PXMNewbieGuideCoverVW1>();
        const ui::Rect skip = cover->skipButton()->frame();
        EXPECT_NEAR(skip.x(), 15 * s, 1e-6);
        EXPECT_NEAR(skip.y(), (c.insets.top + (44 - skip.height()) / 2) * s, 1e-6);
        const ui::Rect line = cover->skipLine()->frame();
        EXPECT_NEAR(line.x(), skip.x(), 1e-6);
        EXPECT_NEAR(line.width(), skip.width(), 1e-6);
        EXPECT_NEAR(line.y(), skip.maxY() - 5 * s, 1e-6);
        EXPECT_NEAR(line.height(), 1, 1e-6);

        EXPECT_TRUE(driver->tap(*cover->skipButton())) << "no block: nothing happens";
        int skips = 0;
        cover->setSkipBlock([&skips] { ++skips; });
        EXPECT_TRUE(driver->tap(*cover->skipButton()));
        EXPECT_TRUE(driver->tap(*cover->skipButton()));
        EXPECT_EQ(skips, 2);
        cover->removeFromSuperview();
    }
}

// The screenshot pages of the quotation guide place their bubbles below the
// status bar: on a 2208 screen with a 20-point bar and on a 2688 one with a
// 44-point bar, both at s = 1.
TEST_F(PXMNewbieGuideTest, QuotationStepOverlaysPlaceTheirBubblesBelowTheStatusBar) {
    struct Case {
        ui::Size size;
        double statusBar;
        double kindTop;
        double sideTop;
        double hintGap;
    };
    for (const Case& c : {Case{{414, 736}, 20, 265, 475, 45}, Case{{414, 896}, 44, 319, 529, 90}}) {
        useScreen(c.size, {c.statusBar, 0, 0, 0});
        const auto cover = layOut<PXMNewbieGuideCoverVW1>();
        const ui::Rect kind = shown(*cover, "Guide_Choose_Market_Pending_Text")->frame();
        const ui::Rect side = shown(*cover, "Guide_Choose_Sell_Buy_Text")->frame();
        EXPECT_NEAR(kind.y(), c.kindTop, 1e-6);
        EXPECT_NEAR(side.y(), c.sideTop, 1e-6);
        EXPECT_NEAR(kind.midX(), c.size.width / 2, 1e-6);
        EXPECT_NEAR(shown(*cover, "Guide_Next_Step_Text")->frame().y(), side.maxY() + c.hintGap, 1e-6);
        EXPECT_FALSE(cover->skipButton()->isHidden());
        cover->removeFromSuperview();
    }
}

// The last page of the step overlays: no skip button, "Btn_IKnow" 13 above
// "Guide_See_Again_Text" at every scale, each running its own block.
TEST_F(PXMNewbieGuideTest, TheLastStepOverlayHasItsTwoButtonsAndNoSkip) {
    for (const ui::Size size : {ui::Size{414, 736}, ui::Size{320, 640}}) {
        useScreen(size, {20, 0, 0, 0});
        const auto cover = layOut<PXMNewbieGuideCoverVW5>();
        EXPECT_TRUE(cover->skipButton()->isHidden());
        EXPECT_TRUE(cover->skipLine()->isHidden());
        const auto iknow = shown(*cover, "Btn_IKnow");
        const auto again = shown(*cover, "Guide_See_Again_Text");
        EXPECT_NEAR(again->frame().y() - iknow->frame().maxY(), 13, 1e-6);
        EXPECT_NEAR(size.height - again->frame().maxY(), 75 * PXMNewbieGuideTool::scale(), 1e-6);
        EXPECT_EQ(again->frame().size, (ui::Size{172, 33}));
        int iknows = 0;
        int agains = 0;
        cover->setIknowBlock([&iknows] { ++iknows; });
        cover->setAgainBlock([&agains] { ++agains; });
        EXPECT_TRUE(driver->tap(*iknow));
        EXPECT_TRUE(driver->tap(*again));
        EXPECT_TRUE(driver->tap(*again));
        EXPECT_EQ(iknows, 1);
        EXPECT_EQ(agains, 2);
        cover->removeFromSuperview();
    }
}

// On a portrait screen 414 wide the funds bubble is 160 wide, its centre
// 83.5 left of the screen's; the stop-loss bubble is 164 wide from 15 in;
// the skip button moves to the top right.
TEST_F(PXMNewbieGuideTest, TradePagesPlaceTheirBubblesByTheScreensShorterSide) {
    useScreen({414, 736}, {20, 0, 0, 0});
    const auto page1 = layOut<PXMTradeNewbieGuideCoverVW1>();
    const ui::Rect fund = shown(*page1, "Trade_Guide_Fund_Text")->frame();
    EXPECT_NEAR(fund.width(), 160, 1e-6);
    EXPECT_NEAR(fund.midX(), 207 - 83.5, 1e-6);
    EXPECT_NEAR(fund.y(), 230, 1e-6);
    EXPECT_NEAR(page1->skipButton()->frame().maxX(), 414 - 15, 1e-6);
    EXPECT_NEAR(page1->skipLine()->frame().maxX(), 414 - 15, 1e-6);

    const auto page2 = layOut<PXMTradeNewbieGuideCoverVW2>();
    const ui::Rect stops = shown(*page2, "Trade_Guide_SL_TP_Text")->frame();
    EXPECT_NEAR(stops.width(), 164, 1e-6);
    EXPECT_NEAR(stops.x(), 15, 1e-6);
    EXPECT_NEAR(stops.y(), 495, 1e-6);

    useScreen({414, 896}, {44, 0, 34, 0});
    const auto tall = layOut<PXMTradeNewbieGuideCoverVW2>();
    EXPECT_NEAR(shown(*tall, "Trade_Guide_SL_TP_Text")->frame().y(), 520, 1e-6);
}

// The product bubble of the last trade page keeps its fitted size while it
// fits across the page, and wraps at m − 30·s when it does not.
TEST_F(PXMNewbieGuideTest, TheLastTradePagesProductBubbleWrapsOnlyWhenTooWide) {
    useScreen({320, 640}, {20, 0, 0, 0});
    const double s = PXMNewbieGuideTool::scale();
    const auto cover = layOut<PXMTradeNewbieGuideCoverVW4>();
    const auto product = std::dynamic_pointer_cast<PXMNewbieGuideTextLabel>(shown(*cover, "Trade_Guide_History_Prodcut_Text"));
    ASSERT_NE(product, nullptr);
    const double widest = 320 - 30 * s;
    const ui::Size fitted = product->fittedSize();
    const ui::Size expected =
        fitted.width > widest ? ui::Size{widest, product->heightForTextWidth(widest - 10)} : fitted;
    EXPECT_NEAR(product->frame().width(), expected.width, 1e-6);
    EXPECT_NEAR(product->frame().height(), expected.height, 1e-6);
    EXPECT_LE(product->frame().width(), widest + 1e-6);
    EXPECT_TRUE(cover->skipButton()->isHidden());
}

// A tap on pages 1 to 3 goes one page on at once; page 4 stays; "See again"
// goes back to page 1 and forward again reaches page 4; "I know" and skip
// close the guide.
TEST_F(PXMNewbieGuideTest, TheTradeGuideAdvancesStartsAgainAndCloses) {
    useScreen({414, 736}, {20, 0, 0, 0});
    auto guide = presentTradeGuide();
    ASSERT_EQ(navigation->presentedViewController(), guide);
    EXPECT_EQ(guide->collection()->numberOfItemsInSection(0), PXMTradeNewbieGuideVC::kPageCount);
    EXPECT_EQ(guide->currentPage(), 0);
    tapPage(*guide, "Trade_Guide_Fund_Text");
    EXPECT_EQ(guide->currentPage(), 1);
    tapPage(*guide, "Trade_Guide_Close_Text");
    EXPECT_EQ(guide->currentPage(), 2);
    tapPage(*guide, "Guide_Next_Step_Text");
    EXPECT_EQ(guide->currentPage(), 3);
    tapPage(*guide, "Trade_Guide_History_Closed_Text");
    EXPECT_EQ(guide->currentPage(), 3) << "the last page does not move on";
    EXPECT_TRUE(guide->cover4()->skipButton()->isHidden());

    tapPage(*guide, "Guide_See_Again_Text");
    EXPECT_EQ(guide->currentPage(), 0);
    EXPECT_FALSE(guide->cover1()->skipButton()->isHidden());
    for (int page = 1; page < PXMTradeNewbieGuideVC::kPageCount; ++page) tapPage(*guide, "Guide_Next_Step_Text");
    EXPECT_EQ(guide->currentPage(), 3);
    tapPage(*guide, "Btn_IKnow");
    EXPECT_EQ(navigation->presentedViewController(), nullptr);

    guide = presentTradeGuide();
    EXPECT_EQ(guide->currentPage(), 0) << "a new opening starts at page 1";
    tapPage(*guide, "Trade_Guide_Fund_Text");
    EXPECT_TRUE(driver->tap(*guide->cover2()->skipButton()));
    advance(10);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

// Each page shows its screenshot; a page whose screenshot is missing shows
// its overlay on black.
TEST_F(PXMNewbieGuideTest, AMissingScreenshotLeavesItsPageBlackUnderItsOverlay) {
    useScreen({414, 896}, {44, 0, 34, 0});
    const auto shots = PXMNewbieGuideTool::screenshots("trade-2688-", PXMTradeNewbieGuideVC::kPageCount);
    ASSERT_EQ(shots.size(), 4u);
    for (const auto& shot : shots) EXPECT_NE(shot, nullptr) << "the bundle holds all four";

    const auto empty = std::filesystem::temp_directory_path() / "vexlin-guide-no-screenshots";
    std::filesystem::create_directories(empty / "images");
    core::Paths::setResourceDirOverride(empty);
    EXPECT_EQ(PXMNewbieGuideTool::screenshots("trade-2688-", 1).front(), nullptr);
    const auto guide = presentTradeGuide();
    const auto cell = std::dynamic_pointer_cast<PXMNewbieGuideCL>(guide->collection()->cellForItemAtIndexPath({0, 0}));
    core::Paths::setResourceDirOverride({});
    std::filesystem::remove_all(empty);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->imageView()->image(), nullptr);
    EXPECT_EQ(cell->imageView()->backgroundColor(), ui::Color::black());
    EXPECT_EQ(cell->coverView(), guide->cover1());
    EXPECT_EQ(cell->imageView()->frame(), (ui::Rect{0, 0, 414, 896}));
    EXPECT_EQ(cell->convertRectTo(cell->bounds(), nullptr), (ui::Rect{0, 0, 414, 896})) << "under the status bar too";
}

// Each page of the trade guide tells about another screen: no two of a set's
// pictures are the same.
TEST_F(PXMNewbieGuideTest, EachTradePageHasAPictureOfItsOwn) {
    for (const char* prefix : {"trade-2208-", "trade-2688-"}) {
        SCOPED_TRACE(prefix);
        const auto shots = PXMNewbieGuideTool::screenshots(prefix, PXMTradeNewbieGuideVC::kPageCount);
        std::vector<std::vector<uint8_t>> seen;
        for (std::size_t page = 0; page < shots.size(); ++page) {
            ASSERT_NE(shots[page], nullptr) << "page " << page + 1;
            const std::vector<uint8_t> pixels = shots[page]->pngData();
            EXPECT_EQ(std::count(seen.begin(), seen.end(), pixels), 0) << "page " << page + 1 << " repeats a page";
            seen.push_back(pixels);
        }
    }
}

// Which points of a guide picture are lit, not dimmed: the pictures carry
// their own dimming, bright only where the parts their bubbles name are.
class LitPoints {
public:
    explicit LitPoints(const ui::Image& picture)
        : width_(static_cast<int>(picture.size().width)), height_(static_cast<int>(picture.size().height)),
          sums_(static_cast<std::size_t>((width_ + 1) * (height_ + 1)), 0) {
        const double scale = picture.pixelWidth() / picture.size().width;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const auto color = picture.colorAtPixel(static_cast<int>((x + 0.5) * scale),
                                                        static_cast<int>((y + 0.5) * scale));
                // Dimmed, white keeps under half its light; a lit part's
                // white or red keeps well over that.
                const bool lit = color && std::max({color->red, color->green, color->blue}) > 0.6;
                at(x + 1, y + 1) = lit + at(x, y + 1) + at(x + 1, y) - at(x, y);
            }
        }
    }
    // The share of lit points in the rectangle, cut to the picture.
    double share(ui::Rect rect) const {
        const int left = std::clamp(static_cast<int>(rect.x()), 0, width_);
        const int right = std::clamp(static_cast<int>(rect.maxX()), 0, width_);
        const int top = std::clamp(static_cast<int>(rect.y()), 0, height_);
        const int bottom = std::clamp(static_cast<int>(rect.maxY()), 0, height_);
        if (right <= left || bottom <= top) return 0;
        const int lit = at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top);
        return static_cast<double>(lit) / ((right - left) * (bottom - top));
    }
    // Whether a lit square of the side lies within the distance of the rectangle.
    bool litSquareNear(ui::Rect rect, double distance, double side) const {
        for (double y = rect.y() - distance; y + side <= rect.maxY() + distance; y += 2) {
            for (double x = rect.x() - distance; x + side <= rect.maxX() + distance; x += 2) {
                if (share({x, y, side, side}) > 0.9) return true;
            }
        }
        return false;
    }

private:
    int& at(int x, int y) { return sums_[static_cast<std::size_t>(y * (width_ + 1) + x)]; }
    int at(int x, int y) const { return sums_[static_cast<std::size_t>(y * (width_ + 1) + x)]; }
    int width_;
    int height_;
    std::vector<int> sums_;
};

// On both phone shapes every bubble of the trade guide lies on the dimmed
// picture, covering no lit part, and each one that names a part has a lit
// part beside it (the arrows drawn to them are too thin to count as one).
TEST_F(PXMNewbieGuideTest, EachTradeBubbleLiesOnTheDimmedPictureBesideTheLitPartItNames) {
    struct Phone {
        ui::Size size;
        ui::EdgeInsets insets;
        const char* prefix;
    };
    const Phone phones[] = {{{414, 736}, {20, 0, 0, 0}, "trade-2208-"}, {{414, 896}, {44, 0, 34, 0}, "trade-2688-"}};
    const std::string next = BundleEx::localized("Guide_Next_Step_Text");
    for (const Phone& phone : phones) {
        SCOPED_TRACE(phone.prefix);
        useScreen(phone.size, phone.insets);
        const auto shots = PXMNewbieGuideTool::screenshots(phone.prefix, PXMTradeNewbieGuideVC::kPageCount);
        const std::shared_ptr<ui::View> covers[] = {layOut<PXMTradeNewbieGuideCoverVW1>(),
                                                    layOut<PXMTradeNewbieGuideCoverVW2>(),
                                                    layOut<PXMTradeNewbieGuideCoverVW3>(),
                                                    layOut<PXMTradeNewbieGuideCoverVW4>()};
        for (std::size_t page = 0; page < std::size(covers); ++page) {
            ASSERT_NE(shots[page], nullptr) << "page " << page + 1;
            ASSERT_EQ(shots[page]->size(), phone.size) << "page " << page + 1 << " fills the phone point for point";
            const LitPoints lit(*shots[page]);
            for (const auto& subview : covers[page]->subviews()) {
                const auto bubble = std::dynamic_pointer_cast<PXMNewbieGuideTextLabel>(subview);
                if (!bubble) continue;
                SCOPED_TRACE("page " + std::to_string(page + 1) + ": " + bubble->text());
                EXPECT_LT(lit.share(bubble->frame()), 0.1) << "the bubble covers a lit part";
                if (bubble->text() == next) continue;
                EXPECT_TRUE(lit.litSquareNear(bubble->frame(), 110, 12)) << "no lit part beside the bubble";
            }
        }
    }
}

// An overlay handed to a cell replaces the one before; the same one again stays once.
TEST_F(PXMNewbieGuideTest, APageCellHoldsOneOverlay) {
    const auto cell = PXMBaseCVCL::create<PXMNewbieGuideCL>();
    const auto first = std::make_shared<ui::View>();
    const auto second = std::make_shared<ui::View>();
    cell->setCoverView(first);
    cell->setCoverView(second);
    EXPECT_EQ(first->superview(), nullptr);
    cell->setCoverView(second);
    const auto& subviews = cell->contentView()->subviews();
    EXPECT_EQ(std::count(subviews.begin(), subviews.end(), second), 1);
}

// Once per installation: the flag is YES as soon as the guide is on its way,
// a later page shows none, and a stored NO shows it again.
TEST_F(PXMNewbieGuideTest, TheQuotationGuideShowsOncePerInstallation) {
    auto& defaults = core::UserDefaults::standard();
    defaults.removeObjectForKey(kQuotationFlag);
    const auto page = showPage();
    PXMNewNewbieGuideViewController::showOnceOver(*page);
    ASSERT_NE(shownQuotationGuide(), nullptr);
    EXPECT_TRUE(defaults.boolForKey(kQuotationFlag)) << "set at presentation, before the guide is closed";
    EXPECT_EQ(shownQuotationGuide()->modalPresentationStyle(), ui::ModalPresentationStyle::overCurrentContext);
    navigation->dismissViewController(false);
    advance(10);

    PXMNewNewbieGuideViewController::showOnceOver(*page);
    EXPECT_EQ(shownQuotationGuide(), nullptr);

    defaults.setBool(false, kQuotationFlag);
    PXMNewNewbieGuideViewController::showOnceOver(*page);
    EXPECT_NE(shownQuotationGuide(), nullptr);
    EXPECT_TRUE(defaults.boolForKey(kQuotationFlag));
}

// "Btn_IKnow" closes the guide, and so does a touch on the dimmed layer,
// the bubble or the arrow; the page under it stays as it was.
TEST_F(PXMNewbieGuideTest, TheQuotationGuideClosesOnItsButtonOrAnyTouch) {
    using Target = std::function<std::shared_ptr<ui::View>(PXMNewNewbieGuideViewController&)>;
    const Target targets[] = {
        [](PXMNewNewbieGuideViewController& guide) { return guide.iknowButton(); },
        [](PXMNewNewbieGuideViewController& guide) { return guide.coverView(); },
        [](PXMNewNewbieGuideViewController& guide) { return guide.textLabel(); },
        [](PXMNewNewbieGuideViewController& guide) { return guide.downArrowImageView(); },
    };
    const auto page = showPage();
    for (const Target& target : targets) {
        core::UserDefaults::standard().removeObjectForKey(kQuotationFlag);
        PXMNewNewbieGuideViewController::showOnceOver(*page);
        advance(10);
        window->layoutIfNeeded();
        const auto guide = shownQuotationGuide();
        ASSERT_NE(guide, nullptr);
        const auto view = target(*guide);
        EXPECT_TRUE(driver->tapAt(view->convertRectTo(view->bounds(), nullptr).center()));
        advance(10);
        EXPECT_EQ(shownQuotationGuide(), nullptr);
        EXPECT_EQ(navigation->topViewController(), page);
    }
}

// The copy of the more button stands where the page's own does: 26 from the
// top without a bottom inset, 26 + (47 − 20) with a 47-point top inset; the
// arrow hangs from its centre, 26 in from the right, and the bubble starts 8
// below the arrow's tip, as wide as its text plus 10 but never over 160.
TEST_F(PXMNewbieGuideTest, TheQuotationGuidePointsAtTheMoreButton) {
    struct Case {
        ui::EdgeInsets insets;
        double moreTop;
    };
    for (const Case& c : {Case{{20, 0, 0, 0}, 26}, Case{{47, 0, 34, 0}, 53}}) {
        useScreen({390, 844}, c.insets);
        core::UserDefaults::standard().removeObjectForKey(kQuotationFlag);
        const auto page = showPage();
        PXMNewNewbieGuideViewController::showOnceOver(*page);
        advance(10);
        window->layoutIfNeeded();
        const auto guide = shownQuotationGuide();
        ASSERT_NE(guide, nullptr);
        const ui::Rect more = guide->moreButton()->frame();
        EXPECT_NEAR(more.y(), c.moreTop, 1e-6);
        EXPECT_EQ(more.size, (ui::Size{32, 32}));
        EXPECT_NEAR(more.maxX(), 390 - 10, 1e-6);
        const ui::Rect arrow = guide->downArrowImageView()->frame();
        EXPECT_NEAR(arrow.midX(), 390 - 26, 1e-6);
        EXPECT_NEAR(arrow.y(), more.maxY(), 1e-6);
        const ui::Rect bubble = guide->textLabel()->frame();
        EXPECT_NEAR(bubble.y(), arrow.maxY() + 8, 1e-6);
        EXPECT_NEAR(bubble.maxX(), 390 - 10, 1e-6);
        EXPECT_LE(bubble.width(), PXMNewNewbieGuideViewController::kBubbleMaxWidth + 1e-6);
        EXPECT_GT(bubble.width(), 10);
        const ui::Rect iknow = guide->iknowButton()->frame();
        EXPECT_EQ(iknow.size, (ui::Size{172, 33}));
        EXPECT_NEAR(iknow.maxY(), 844 - 120, 1e-6);
        EXPECT_NEAR(iknow.midX(), 195, 1e-6);
        navigation->dismissViewController(false);
        advance(10);
    }
}

// The screenshot form shows the detail screenshot of the screen's style
// under the text spanning the page; a tap on the page stays, "Btn_IKnow"
// closes it, and there is no skip button.
TEST_F(PXMNewbieGuideTest, TheQuotationGuidesScreenshotFormShowsOnePageAndClosesOnIKnow) {
    for (const ui::Size size : {ui::Size{414, 736}, ui::Size{414, 896}}) {
        useScreen(size, {20, 0, 0, 0});
        const auto page = showPage();
        const auto guide = std::make_shared<PXMNewbieGuideVC>();
        navigation->presentViewController(guide, false);
        advance(10);
        window->layoutIfNeeded();
        ASSERT_EQ(guide->images().size(), 1u);
        EXPECT_NE(guide->images().front(), nullptr) << "new-" << (size.height == 736 ? "2208" : "2688") << "-1.jpg";
        const auto cover = guide->coverNew();
        EXPECT_TRUE(cover->skipButton()->isHidden());
        const ui::Rect text = shown(*cover, "Guide_Toggle_Quotation_Detail_Verison")->frame();
        EXPECT_NEAR(text.x(), 10, 1e-6);
        EXPECT_NEAR(text.maxX(), size.width - 10, 1e-6);
        EXPECT_NEAR(text.y(), 20 + 75, 1e-6);
        EXPECT_TRUE(driver->tapAt({size.width / 2, size.height / 2}));
        advance(10);
        EXPECT_EQ(guide->currentPage(), 0);
        EXPECT_EQ(navigation->presentedViewController(), guide);
        EXPECT_TRUE(driver->tap(*shown(*cover, "Btn_IKnow")));
        advance(10);
        EXPECT_EQ(navigation->presentedViewController(), nullptr);
    }
}

// The bare guide screen is a 40 % dark layer that the first touch closes.
TEST_F(PXMNewbieGuideTest, TheBareGuideScreenClosesOnTheFirstTouch) {
    showPage();
    const auto guide = std::make_shared<PXMGuideVC>();
    navigation->presentViewController(guide, false);
    advance(10);
    window->layoutIfNeeded();
    EXPECT_EQ(guide->view()->backgroundColor(), ui::Color::black(0.4));
    EXPECT_TRUE(driver->tapAt({100, 100}));
    advance(10);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

}  // namespace
