#include "Extension/NSString+TextSize.h"
#include "Extension/UIButton+Kelvaro.h"
#include "Extension/UIButton+OCNEdgeInset.h"

#include "support/ManualClockTest.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/text/Font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

// Buttons as the screens make them: an image and a title arranged by insets
// in a laid-out frame; what counts is where the image and title end up.
class UIButtonArrangementTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        setUpButton({50, 50, 120, 100});
    }

    // A new button of that frame in the container, laid out.
    void setUpButton(const ui::Rect& frame) {
        if (button_) button_->removeFromSuperview();
        button_ = std::make_shared<ui::Button>(frame);
        button_->setImage(ui::BitmapContext::render({20, 20}, 1,
                                                    [](ui::GraphicsContext& context) {
                                                        context.setFillColor(ui::Color::black());
                                                        context.fillRect({0, 0, 20, 20});
                                                    }),
                          ui::ControlState::normal);
        button_->setTitle(std::string("Trade"), ui::ControlState::normal);
        button_->titleLabel()->setFont(ui::Font::system(14));
        container_->addSubview(button_);
        layOut();
    }

    void layOut() {
        button_->setNeedsLayout();
        container_->layoutIfNeeded();
    }
    ui::Rect image() { return button_->imageView()->frame(); }
    ui::Rect title() { return button_->titleLabel()->frame(); }
    static double midX(const ui::Rect& rect) { return rect.origin.x + rect.size.width / 2; }
    static double midY(const ui::Rect& rect) { return rect.origin.y + rect.size.height / 2; }
    static void expectNear(const ui::Rect& actual, const ui::Rect& expected) {
        EXPECT_NEAR(actual.x(), expected.x(), 1e-6);
        EXPECT_NEAR(actual.y(), expected.y(), 1e-6);
        EXPECT_NEAR(actual.width(), expected.width(), 1e-6);
        EXPECT_NEAR(actual.height(), expected.height(), 1e-6);
    }

    std::shared_ptr<ui::View> container_ = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 300});
    std::shared_ptr<ui::Button> button_;
};

TEST_F(UIButtonArrangementTest, AnUnknownPositionLeavesTheInsetsAlone) {
    adjustAt(*button_, KelvaroTitlePosition::bottom, 4);
    const ui::EdgeInsets titleInsets = button_->titleEdgeInsets();
    adjustAt(*button_, static_cast<KelvaroTitlePosition>(7), 4);
    EXPECT_EQ(button_->titleEdgeInsets(), titleInsets);
}

TEST_F(UIButtonArrangementTest, VerticalFormsStackImageAndTitle) {
    zt_verticalCenterImageAndTitle(*button_, 10);
    layOut();
    EXPECT_EQ(button_->titleLabel()->lineBreakMode(), ui::LineBreakMode::clipping);
    EXPECT_LT(midY(image()), midY(title())) << "image above the title";
    EXPECT_NEAR(midX(title()), midX(image()), 1);

    zt_verticalCenterTitleAndImage(*button_, 10);
    layOut();
    EXPECT_LT(midY(title()), midY(image())) << "title above the image";
}

TEST_F(UIButtonArrangementTest, VerticalFormWithoutATitleCountsItsSizeAsZero) {
    button_->setTitle(std::nullopt, ui::ControlState::normal);
    zt_verticalCenterImageAndTitle(*button_);
    EXPECT_EQ(button_->imageEdgeInsets(), (ui::EdgeInsets{-3, 0, 0, 0}));
    EXPECT_EQ(button_->titleEdgeInsets(), (ui::EdgeInsets{0, -20, -23, 0}));
}

// Where the image and the title land for each arrangement. The expected
// frames are worked out from what the arrangement means (which part comes
// first, how far apart, what is centred), not from the insets it sets: with
// image iw x ih, title tw x th and the button W x H, a pair side by side
// starts at (W - width of the pair) / 2, a stack at (H - its height) / 2.
TEST_F(UIButtonArrangementTest, ArrangementsPlaceImageAndTitleWhereTheyMean) {
    const double iw = 20;
    const double ih = 20;
    const ui::Size titleSize = button_->titleLabel()->sizeThatFits({});
    const double tw = titleSize.width;
    const double th = titleSize.height;
    // The insets are worked from the title measured on one line; the layout
    // from the label's own size. Both must be the same for a pair to line up.
    ASSERT_EQ(zt_sizeWithFont("Trade", button_->titleLabel()->font()), titleSize);

    struct Expected {
        ui::Rect image;
        ui::Rect title;
    };
    // The image and the title side by side, gap apart, the pair centred.
    const auto row = [&](double W, double H, bool imageFirst, double gap) {
        const double start = (W - iw - gap - tw) / 2;
        const double imageX = imageFirst ? start : start + tw + gap;
        const double titleX = imageFirst ? start + iw + gap : start;
        return Expected{{imageX, (H - ih) / 2, iw, ih}, {titleX, (H - th) / 2, tw, th}};
    };
    // One above the other, gap apart, the pair centred both ways.
    const auto column = [&](double W, double H, bool imageFirst, double gap) {
        const double top = (H - ih - gap - th) / 2;
        const double imageY = imageFirst ? top : top + th + gap;
        const double titleY = imageFirst ? top + ih + gap : top;
        return Expected{{(W - iw) / 2, imageY, iw, ih}, {(W - tw) / 2, titleY, tw, th}};
    };
    // Side by side as the button places them without insets.
    const auto plain = [&](double W, double H) { return row(W, H, true, 0); };

    using Arrange = std::function<void(ui::Button&)>;
    struct Case {
        const char* name;
        ui::Size size;
        Arrange arrange;
        Expected expected;
    };
    const double W = 120;
    const double H = 100;
    const Case cases[] = {
        {"image above title, 10 apart", {W, H}, [](ui::Button& b) { zt_verticalCenterImageAndTitle(b, 10); },
         column(W, H, true, 5)},
        {"image above title, default spacing", {W, H}, [](ui::Button& b) { zt_verticalCenterImageAndTitle(b); },
         column(W, H, true, 3)},
        {"title above image", {W, H}, [](ui::Button& b) { zt_verticalCenterTitleAndImage(b, 8); },
         column(W, H, false, 4)},
        {"title left, image right", {W, H}, [](ui::Button& b) { zt_horizontalCenterTitleAndImage(b, 10); },
         row(W, H, false, 10)},
        {"image left, title right", {W, H}, [](ui::Button& b) { zt_horizontalCenterImageAndTitle(b, 8); },
         row(W, H, true, 8)},
        {"image moved left by half the spacing", {W, H},
         [](ui::Button& b) { zt_horizontalCenterTitleAndImageLeft(b, 12); },
         {{plain(W, H).image.x() - 6, (H - ih) / 2, iw, ih}, plain(W, H).title}},
        {"title centred alone, image after it", {W, H},
         [](ui::Button& b) { zt_horizontalCenterTitleAndImageRight(b); },
         {{(W + tw) / 2 + 3, (H - ih) / 2, iw, ih}, {(W - tw) / 2, (H - th) / 2, tw, th}}},
        {"position: title above", {W, H}, [](ui::Button& b) { adjustAt(b, KelvaroTitlePosition::top, 6); },
         column(W, H, false, 3)},
        {"position: title below", {W, H}, [](ui::Button& b) { adjustAt(b, KelvaroTitlePosition::bottom, 6); },
         column(W, H, true, 3)},
        {"position: title left", {W, H}, [](ui::Button& b) { adjustAt(b, KelvaroTitlePosition::left, 10); },
         row(W, H, false, 5)},
        {"position: title right", {W, H}, [](ui::Button& b) { adjustAt(b, KelvaroTitlePosition::right, 10); },
         row(W, H, true, 5)},
        // A bar button barely taller than the pair: the title's own region
        // is shorter than a line, and the title keeps its height.
        {"position: title below, in a short button", {60, 44},
         [](ui::Button& b) { adjustAt(b, KelvaroTitlePosition::bottom, 4); }, column(60, 44, true, 2)},
        {"position: title above, in a short button", {60, 44},
         [](ui::Button& b) { adjustAt(b, KelvaroTitlePosition::top, 4); }, column(60, 44, false, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUpButton({{50, 50}, c.size});
        c.arrange(*button_);
        layOut();
        expectNear(image(), c.expected.image);
        expectNear(title(), c.expected.title);
    }
}

}  // namespace
