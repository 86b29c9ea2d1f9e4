#include "../../Base/PopupScreenFixture.h"

#include "Business/Base/PXMAlertController.h"
#include "Business/Other/Account/View/PXMMetaTraderOpenDemoFinishedAlert.h"
#include "Info/BundleEx.h"
#include "support/PXMMetaTraderOpenDemoFinishedAlertTestAccess.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/text/AttributedString.h"
#include "ui/text/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using Access = PXMMetaTraderOpenDemoFinishedAlertTestAccess;
using Alert = PXMMetaTraderOpenDemoFinishedAlert;

class PXMMetaTraderOpenDemoFinishedAlertTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }

    std::shared_ptr<Alert> show(std::shared_ptr<Alert> alert = PXMBaseAlertSTVW::create<Alert>()) {
        alert->showAlertViewStyleOnParentController(root);
        advance(kTransitionMs);
        window->layoutIfNeeded();
        return alert;
    }
    // A frame in the alert's own space.
    static ui::Rect in(const Alert& alert, const ui::View& view) {
        return view.convertRectTo(view.bounds(), &alert);
    }
};

TEST_F(PXMMetaTraderOpenDemoFinishedAlertTest, Is315PointsWideWithItsPartsChainedOnAnyScreen) {
    for (const ui::Size screen : {ui::Size{375, 812}, ui::Size{430, 932}}) {
        SCOPED_TRACE(screen.width);
        ui::Screen::main().setPortraitSize(screen);
        makeWindow();
        const auto alert = show();
        ASSERT_NE(alert->alertPresenter(), nullptr);
        EXPECT_DOUBLE_EQ(alert->frame().width(), Alert::kWidth);

        EXPECT_EQ(in(*alert, *alert->closeButton()), (ui::Rect{281, 10, 24, 24}));
        const ui::Rect title = in(*alert, *alert->titleLabel());
        EXPECT_DOUBLE_EQ(title.x(), 20);
        EXPECT_DOUBLE_EQ(title.width(), 275);
        EXPECT_DOUBLE_EQ(title.y(), 24 + 66 + 17);
        const ui::Rect subtitle = in(*alert, *Access::subtitleLabel(*alert));
        EXPECT_DOUBLE_EQ(subtitle.y(), title.maxY() + 8);
        const ui::Rect box = in(*alert, *Access::rulesBox(*alert));
        EXPECT_DOUBLE_EQ(box.x(), 15);
        EXPECT_DOUBLE_EQ(box.width(), 285);
        EXPECT_DOUBLE_EQ(box.y(), subtitle.maxY() + 20);
        const ui::Rect first = in(*alert, *Access::ruleLabel(*alert, 0));
        const ui::Rect third = in(*alert, *Access::ruleLabel(*alert, 2));
        EXPECT_DOUBLE_EQ(first.y(), box.y() + 15);
        EXPECT_DOUBLE_EQ(first.x(), box.x() + 15 + 5 + 10);
        EXPECT_DOUBLE_EQ(third.maxY(), box.maxY() - 15);
        const ui::Rect button = in(*alert, *alert->confirmButton());
        EXPECT_EQ(button, (ui::Rect{25, box.maxY() + 15, 265, 42}));
        EXPECT_DOUBLE_EQ(alert->frame().height(), button.maxY() + 20);
        EXPECT_EQ(alert->confirmButton()->titleForState(ui::ControlState::normal),
                  BundleEx::localized("Go_To_Trading"));
        alert->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
}

TEST_F(PXMMetaTraderOpenDemoFinishedAlertTest, EachDotSitsOnTheMiddleOfItsRulesFirstLine) {
    const auto alert = show();
    const double firstLineMiddle = ui::Font::system(14).lineHeight() / 2;
    for (std::size_t i = 0; i < Alert::kRuleCount; ++i) {
        SCOPED_TRACE(i);
        const auto& label = Access::ruleLabel(*alert, i);
        const auto& rule = label->superview()->subviews();
        // The dot is the view added just before its label.
        const auto at = std::find(rule.begin(), rule.end(), label);
        ASSERT_NE(at, rule.begin());
        const ui::Rect dot = in(*alert, **(at - 1));
        const ui::Rect text = in(*alert, *label);
        EXPECT_EQ(dot.size, (ui::Size{5, 5}));
        EXPECT_NEAR(dot.midY(), text.y() + firstLineMiddle, 1e-9);
        EXPECT_DOUBLE_EQ(text.x() - dot.maxX(), 10);
    }
}

TEST_F(PXMMetaTraderOpenDemoFinishedAlertTest, ALongerRuleGrowsTheBoxAndTheButtonFollows) {
    const auto plain = show();
    const double boxHeight = Access::rulesBox(*plain)->frame().height();
    const double alertHeight = plain->frame().height();
    plain->doDismissAlertAndSheetView();
    advance(kTransitionMs);

    const auto alert = PXMBaseAlertSTVW::create<Alert>();
    const auto& rule = Access::ruleLabel(*alert, 1);
    ui::AttributedString longer = rule->attributedText();
    longer.append(rule->attributedText());
    longer.append(rule->attributedText());
    rule->setAttributedText(longer);
    show(alert);
    const double grown = Access::rulesBox(*alert)->frame().height() - boxHeight;
    EXPECT_GT(grown, ui::Font::system(14).lineHeight()) << "the rule wraps onto more lines";
    EXPECT_DOUBLE_EQ(alert->frame().height(), alertHeight + grown);
    EXPECT_DOUBLE_EQ(alert->frame().width(), Alert::kWidth);
    EXPECT_DOUBLE_EQ(in(*alert, *alert->confirmButton()).y(), in(*alert, *Access::rulesBox(*alert)).maxY() + 15);
}

TEST_F(PXMMetaTraderOpenDemoFinishedAlertTest, CloseRunsTheOpenersBlockOnceTheAlertHasGone) {
    const auto alert = show();
    int ran = 0;
    bool goneWhenRun = false;
    alert->setOnDismissBlock([&] {
        ++ran;
        goneWhenRun = root->presentedViewController() == nullptr;
    });
    ASSERT_TRUE(driver->tap(*alert->closeButton()));
    EXPECT_EQ(ran, 0) << "not before the alert has gone";
    advance(kTransitionMs);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(goneWhenRun);
}

}  // namespace
