#include "src_ui/Util/Router/RoutedAppFixture.h"

#include "Business/Base/PXMAlertController.h"
#include "Business/Other/Account/View/PXMMetaTraderOpenDemoFinishedAlert.h"
#include "ui/controls/Button.h"
#include "ui/event/EventDriver.h"

#include <gtest/gtest.h>

namespace {

using Alert = PXMMetaTraderOpenDemoFinishedAlert;

// Going trading brings the Markets tab forward through the app's own route,
// which also takes the alert away.
TEST_F(RoutedAppFixture, GoingTradingFromTheDemoAlertOpensTheMarketsTab) {
    ASSERT_EQ(selectedTag(), PXMRTVC::kTagHome);
    const auto alert = PXMBaseAlertSTVW::create<Alert>();
    alert->showAlertViewStyleOnParentController(nullptr);
    advance(kTransitionMs);
    ASSERT_NE(alert->alertPresenter(), nullptr);
    scene.window()->layoutIfNeeded();

    ui::EventDriver driver(scene.window()->touchDispatcher());
    ASSERT_TRUE(driver.tap(*alert->confirmButton()));
    advance(kTransitionMs);
    EXPECT_EQ(selectedTag(), PXMRTVC::kTagMarkets);
    EXPECT_EQ(alert->alertPresenter(), nullptr);
    EXPECT_EQ(Alert::marketsLink(), "vexlin://qzr/app/main?tab=quotation");
}

}  // namespace
