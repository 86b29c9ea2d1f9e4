#include "Extension/UIButton+Kelvaro.h"
#include "Extension/UIButton+OCNEdgeInset.h"

#include "support/ManualClockTest.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/text/Font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// Buttons as the screens make them: an image and a title arranged by insets
// in a laid-out frame; what counts is where the image and title end up.
class UIButtonArrangementTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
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

    std::shared_ptr<ui::View> container_ = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 300});
    std::shared_ptr<ui::Button> button_ = std::make_shared<ui::Button>(ui::Rect{50, 50, 120, 100});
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

}  // namespace
