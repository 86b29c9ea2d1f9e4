/*
 * Runs the deposit flow of the launched client from the channel list through the amount screen to
 * the payment page, the system browser or the order's progress screen. SetUp signs the user in,
 * openChannelList brings the route to the list, and openAmountScreen builds on that to reach one
 * channel's amount screen, where press types on the keypad. The tests then check the requests the
 * broker received, the screen on top and the texts shown. Broker answers are set before the step
 * that asks for them, and request counts add up over a test, so loops compare against a count
 * taken beforehand.
 */
#include "support/LaunchedAppTest.h"

#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Common/KeyBoard/PXMNumberKeyBoard.h"
#include "Business/Other/Quel/VC/PXMChannelListVC.h"
#include "Business/Other/Quel/VC/PXMTopUpAuditResultVC.h"
#include "Business/Other/Quel/VC/PXMTopUpVC.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCL.h"
#include "Business/Other/Quel/VW/Quel/Binance/PXMTopUpBinanceTVCL.h"
#include "Business/Other/Quel/VW/Quel/PXMChannelSTVW.h"
#include "Business/Other/Quel/VW/Quel/PXMTopUpAmountTVCL.h"
#include "Business/Other/Quel/VW/Quel/PXMTopUpFirstTopUpAmountTVCL.h"
#include "Business/Other/Quel/VW/Quel/PXMTopUpH5ResultConfirmVW.h"
#include "Business/Other/Quel/VW/Quel/PXMTopUpPaxyWayTVCL.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "host/InertWebEngine.h"
#include "host/ScriptMessage.h"
#include "host/WebView.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/ImageView.h"
#include "ui/table/TableView.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMSafeServiceVW.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMTradingSafeAT.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Label.h"
#include "ui/event/EventDriver.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "support/TestBrokerDeposit.h"
#include "src_ui/ShownTexts.h"
#include "ui/controls/Button.h"
#include "ui/graphics/Image.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>
#include <string>

namespace {

constexpr const char* kDepositRoute = "vexlin://qzr/account/recharge";
constexpr const char* kProgressRoute = "vexlin://qzr/account/recharge/progress";
constexpr const char* kH5Path = "/pay/h5/h5Page";
// Time advanced after a push, a pop or an alert, so that the transition is over before the top
// screen or its texts are read.
constexpr int64_t kTransitionMs = 1000;

// The client launched against the broker, signed in, opening the deposit
// route when the broker has no first-deposit offer for the user.
class DepositIntegrationTest : public LaunchedAppTest {
protected:
    // The order matters: the client first starts without a session, and the token is issued only
    // after the run loop is drained. The user and the bonus information load separately after
    // that, so both are awaited before a test begins.
    void SetUp() override {
        LaunchedAppTest::SetUp();
        launchSignedOut();
        core::RunLoop::main().drain();
        session().updateToken(broker().users().issueToken());
        waitFor([&] { return session().user() != nullptr && PXMBonusInfoManager::sharedManager().bonusInfoModel(); });
        // Tests check the opened addresses by count or for being empty, so anything opened during
        // launch must not be left in the list.
        ui::Application::shared().clearOpenedURLs();
    }


    // The channel list through the deposit route, loaded.
    std::shared_ptr<PXMChannelListVC> openChannelList() {
        // The offer request is made to fail, and the route then leads to the plain channel list
        // instead of an offer.
        broker().on("GET", "/activity/deposit/info",
                    [](const TestBrokerRequest&) { return TestBroker::envelope(500, "busy"); });
        EXPECT_TRUE(PXMRouter::openURLString(std::string(kDepositRoute)));
        // The null check precedes the read because the list screen may not be on top yet in the
        // first rounds of the wait.
        waitFor([] { return top<PXMChannelListVC>() && !top<PXMChannelListVC>()->channels().empty(); });
        advance(kTransitionMs);
        return top<PXMChannelListVC>();
    }
    // The amount screen of the channel at row, with its rate.
    std::shared_ptr<PXMTopUpVC> openAmountScreen(int64_t row) {
        // The row counts from zero, and the callers get it by subtracting one from a channel
        // constant of the broker.
        const auto list = openChannelList();
        list->setSelectIndex(row);
        list->nexButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        advance(kTransitionMs);
        const auto screen = top<PXMTopUpVC>();
        EXPECT_NE(screen, nullptr);
        // The rate arrives after the screen is pushed. Amount previews need it, so no test gets
        // the screen without it.
        waitFor([&] { return screen->rateChannelModel().has_value(); });
        screen->view()->layoutIfNeeded();
        // An ordinary deposit has this cell. An offer deposit has none and shows
        // firstDepositAmountCell instead, so offers cannot go through this helper.
        EXPECT_NE(screen->amountCell(), nullptr);
        return screen;
    }
    // Writes the screen as the client's screenshot does, for the developer
    // to look at, and checks that each of texts shows on it whole and that
    // no text lies over another.
    static void expectScreenshot(const std::string& name, const std::vector<std::string>& texts) {
        // The trace puts the screenshot's name into each failure message below. The fatal
        // assertions leave only this helper, not the test that called it. Entries of texts can
        // carry pattern syntax, such as escaped parentheses or (.|\n)* for whatever follows,
        // including further lines.
        SCOPED_TRACE(name);
        const auto window = ui::Application::shared().keyWindow();
        ASSERT_NE(window, nullptr);
        // Layout has to be current before the picture is written and the positions of the texts
        // are compared.
        window->layoutIfNeeded();
        ASSERT_TRUE(window->writePng(scratchFolder() / (name + ".png"), 1));
        expectShownWhole(texts);
        // Under a notice the dimmed screen is no longer read.
        if (PXMBaseAlertGroup::shared().tasks().empty()) EXPECT_TRUE(shownTextsDoNotOverlap());
    }
    // Presses the real keypad buttons one after the other, so the tile's own input handling runs
    // for every key. The callers begin editing on the tile first. A '<' removes the last
    // character, so "100<" leaves 10.
    static void press(const std::shared_ptr<PXMTopUpVC>& screen, const std::string& keys) {
        const auto tile = screen->amountCell()->inputV();
        const auto pad = std::dynamic_pointer_cast<PXMNumberKeyBoard>(tile->inputView()->inputView());
        for (const char key : keys) {
            std::shared_ptr<ui::Button> button;
            // Zero and remove have buttons of their own. The remaining keys index the digit
            // buttons from '1', so '1' gives 0 and '9' gives 8.
            if (key == '0') button = pad->zeroButton();
            else if (key == '<') button = pad->removeButton();
            else button = pad->digitButtons().at(static_cast<std::size_t>(key - '1'));
            button->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        }
    }
};

TEST_F(DepositIntegrationTest, TheDepositRouteListsTheChannelsWithTheFirstSelected) {
    const auto list = openChannelList();
    ASSERT_NE(list, nullptr);
    const auto channels = list->channels();
    ASSERT_EQ(channels.size(), 6u);
    EXPECT_EQ(list->selectIndex(), 0);
    // The last channel is checked on the model only; the texts expected on the screen below do not
    // include it.
    EXPECT_EQ(channels[5].name, "USDC");
    EXPECT_EQ(channels[5].u_Type(), 3);
    EXPECT_EQ(channels[3].amountList->amount.size(), 4u);
    // The title, a row for each channel the screen has room for, each with
    // its name, fee, limits and description, and the buttons.
    expectScreenshot("channel-list", {"Payment method", "Bank card", "Fee 2.5%", "Limit $10-$5000", "Bank card deposit",
                                      "Bank transfer", "Open: 09:00-18:00", "Limit $50-$10000", "USDT",
                                      "\\+2% cashback", "Naira transfer", "\\+5% Cash bonus", "Online banking",
                                      "Fee 0.65%", "Confirm"});
}

// With no channels to choose, Confirm is not offered: it would open nothing.
// The list that comes once the broker answers brings it back.
TEST_F(DepositIntegrationTest, AFailedChannelListOffersNoConfirm) {
    // The broker's own handler is kept so that it can be put back for the second half of the test.
    const auto own = broker().handler("GET", "/pay/channel/list");
    broker().on("GET", "/activity/deposit/info",
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "busy"); });
    broker().on("GET", "/pay/channel/list",
                [](const TestBrokerRequest&) { return TestAnswer{.status = 503, .body = "Service Unavailable"}; });
    EXPECT_TRUE(PXMRouter::openURLString(std::string(kDepositRoute)));
    // The list stays empty here, so its content cannot end the wait. The request count shows that
    // the client did ask.
    waitFor([] { return top<PXMChannelListVC>() && requestsTo("/pay/channel/list") > 0; });
    advance(kTransitionMs);
    const auto list = top<PXMChannelListVC>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->channels().empty());
    EXPECT_FALSE(isShown("Confirm"));

    broker().on("GET", "/pay/channel/list", own);
    // Loads again on the same screen, which shows that Confirm returns without the route being
    // opened a second time.
    list->p_getChannelList();
    waitFor([&list] { return !list->channels().empty(); });
    advance(kTransitionMs);
    expectScreenshot("channel-list-after-failure", {"Bank card", "Confirm"});
}

// The local-currency channel previews the fee and the naira total of a quick amount.
TEST_F(DepositIntegrationTest, AQuickAmountShowsTheNairaPreview) {
    const auto screen = openAmountScreen(TestBrokerDeposit::kWebPayChannel - 1);
    ASSERT_NE(screen, nullptr);
    const auto cell = screen->amountCell();
    ASSERT_EQ(cell->collection()->numberOfItemsInSection(0), 4);
    // Item 2 is the quick amount of $100. The 1.5% fee adds 1.50 to give 101.50 USD, and the
    // expected 152,250.00 NGN is that sum at 1500 naira to the dollar.
    cell->didSelectItemAtIndexPath(*cell->collection(), ui::IndexPath::forItem(2, 0));
    EXPECT_EQ(screen->amount(), "100");
    EXPECT_EQ(cell->status(), PXMTopUpAmountTVCL::kStatusPreview);
    EXPECT_EQ(cell->amountLabel()->text(), "152,250.00NGN");
    // Choosing the amount changed the preview text, so the cell is laid out again before its
    // height is measured.
    screen->view()->layoutIfNeeded();
    const auto info = cell->infoLabel();
    // The label's height is compared with the height its text needs at the same width; a smaller
    // frame would cut off the last lines.
    EXPECT_GE(info->frame().height(), info->sizeThatFits({info->frame().width(), 0}).height)
        << "every line of the fee, total and bonus text shows";
    expectScreenshot("amount-ngn", {"Deposit", "Deposit amount", "\u20a615000(.|\\n)*", "\u20a6750000(.|\\n)*",
                                    "$100.00", "Amount to pay:", "152,250.00NGN", "Fee\\(1.5%\\):1.50USD(.|\\n)*",
                                    "Naira transfer", "Limit $50-$5000", "Safe trading environment>", "Next"});
}

TEST_F(DepositIntegrationTest, TheSafetyRowOpensTheDepositNotice) {
    const auto screen = openAmountScreen(TestBrokerDeposit::kWebPayChannel - 1);
    ASSERT_NE(screen, nullptr);
    // The tap goes through the window's touch dispatcher instead of calling a handler, so it also
    // fails when the row lies under something or cannot be hit.
    ui::EventDriver driver(ui::Application::shared().keyWindow()->touchDispatcher());
    ASSERT_TRUE(driver.tap(*screen->safeView()));
    advance(kTransitionMs);
    std::shared_ptr<PXMTradingSafeAT> notice;
    // Notices wait in the shared alert group and not in the screen's own views, so the safety
    // notice is picked out there by its type.
    for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
        if (auto safety = std::dynamic_pointer_cast<PXMTradingSafeAT>(task)) notice = safety;
    }
    ASSERT_NE(notice, nullptr) << "the tap shows the safety notice";
    EXPECT_FALSE(notice->isDraw()) << "the deposit title line";
    // The notice over the amount screen, with its points and its button.
    expectScreenshot("safety-alert", {"Deposit safely\\n(.|\\n)*", "Regulated broker\\n(.|\\n)*", "Got it"});
}

// Next sends exactly the amount the tile judged: never one it no longer shows.
TEST_F(DepositIntegrationTest, NextSendsTheAmountTheTileShows) {
    // Set before Next is pressed, because the answer to that press carries the address.
    broker().deposit().setPaymentPageAddress(std::string("https://pay.example.test/checkout"));
    const auto screen = openAmountScreen(TestBrokerDeposit::kBrowserPayChannel - 1);
    ASSERT_NE(screen, nullptr);
    const auto tile = screen->amountCell()->inputV();

    tile->beginEditing();
    // Typing 100 and removing one digit leaves 10. This shows that Next judges the current text
    // and not the 100 that stood there a moment earlier.
    press(screen, "100<");
    screen->nexButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // A request already queued would go out here, so the count of zero that follows means
    // something.
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kH5Path), 0) << "10 is below the minimum of the channel";
    EXPECT_FALSE(screen->amount().has_value());

    tile->beginEditing();
    // The two removals clear the 10 left from before, and then 120 is typed.
    press(screen, "<<120");
    // Next is pressed with the edit still open, so the amount has to be taken over from the tile
    // as part of that press.
    ASSERT_TRUE(tile->inputView()->isFirstResponder()) << "the keypad is still open";
    screen->nexButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([] { return requestsTo(kH5Path) == 1; });
    EXPECT_EQ(broker().lastRequest(kH5Path)->parameter("money"), "120");
    waitFor([] { return !ui::Application::shared().openedURLs().empty(); });
    ASSERT_EQ(ui::Application::shared().openedURLs().size(), 1u);
    // The question mark belongs to the expected prefix: the client appends its parameters to the
    // broker's address as a query.
    EXPECT_EQ(ui::Application::shared().openedURLs()[0].rfind("https://pay.example.test/checkout?", 0), 0u);
}

// The in-app web payment: a typed amount and Next open the broker's payment
// page for that channel and amount inside the app, with its close button; an
// order the page reports is asked about once the page is left, and the
// answer "paid" leads to that order's progress screen.
TEST_F(DepositIntegrationTest, NextOpensTheBrokersPaymentPageInTheApp) {
    const auto screen = openAmountScreen(TestBrokerDeposit::kWebPayChannel - 1);
    ASSERT_NE(screen, nullptr);
    screen->amountCell()->inputV()->beginEditing();
    press(screen, "100");
    screen->nexButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([] { return requestsTo(kH5Path) == 1; });
    EXPECT_EQ(broker().lastRequest(kH5Path)->parameter("money"), "100");
    waitFor([] { return top<PXMWebViewVC>() != nullptr; });
    advance(kTransitionMs);
    // Only a weak reference outlives the block below. It shows later that the popped page was
    // really released, which a shared pointer held by the test would prevent.
    std::weak_ptr<PXMWebViewVC> weakPage = top<PXMWebViewVC>();
    {
        const auto page = weakPage.lock();
        ASSERT_NE(page, nullptr);
        // The broker's address names the channel, the amount and the payer.
        const std::string address = page->url().value_or("");
        // Only the beginning is compared, so the payer's value may be anything, while the channel
        // and the amount must match exactly and in this order.
        EXPECT_EQ(address.rfind(broker().url(TestBrokerDeposit::kCheckoutPath) + "?channelId=" +
                                    std::to_string(TestBrokerDeposit::kWebPayChannel) + "&money=100&payer=",
                                0),
                  0u)
            << address;
        // The inert engine records what it is asked to load. The cast to a reference throws if the
        // web view runs on another engine.
        auto& engine = dynamic_cast<host::InertWebEngine&>(page->webView()->engine());
        ASSERT_FALSE(engine.requests().empty());
        EXPECT_EQ(engine.requests().back().url, address) << "the page loads the broker's address";
        EXPECT_TRUE(ui::Application::shared().openedURLs().empty()) << "no browser for an in-app payment";
        EXPECT_FALSE(page->navigationItem()->leftBarButtonItems().empty()) << "the page can be closed";
        // The message is given the origin of the very address the page loaded, derived by the
        // amount screen's own function.
        const std::string origin = *PXMTopUpVC::originOfAddress(address);
        engine.postScriptMessage(host::ScriptMessage{"rechargeEvent", {{"orderNo", "D-ORDER-1"}}, origin, true});
        // Leaving the page is what brings up the question; the order number reported just before
        // has to survive the page.
        page->navigationController()->popViewController(true);
    }
    advance(kTransitionMs);
    // The local pointer ended with the block, so anything still holding the page, such as a
    // callback, would make this fail.
    ASSERT_TRUE(weakPage.expired());
    EXPECT_EQ(top<PXMTopUpVC>(), screen);
    std::shared_ptr<PXMTopUpH5ResultConfirmVW> question;
    // Unlike the notices in the alert group, the question is added to the amount screen's own
    // view, so it is looked for among the direct subviews.
    for (const auto& child : screen->view()->subviews()) {
        if (auto found = std::dynamic_pointer_cast<PXMTopUpH5ResultConfirmVW>(child)) question = found;
    }
    ASSERT_NE(question, nullptr) << "the page reported an order: the screen asks about it";
    advance(kTransitionMs);
    expectShownWhole({"Have you completed the payment?", "Not yet", "Payment completed"});
    question->completeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kTransitionMs);
    const auto progress = top<PXMTopUpAuditResultVC>();
    ASSERT_NE(progress, nullptr);
    // The number the page reported has travelled through the question to the progress screen.
    EXPECT_EQ(progress->orderNo(), "D-ORDER-1");
    EXPECT_FALSE(progress->isFromRecorder());
}

// A crypto channel adds the purchase row; every time such a channel becomes
// current it asks for the purchase addresses, which the row then opens.
TEST_F(DepositIntegrationTest, ACryptoChannelOffersThePurchaseRowWithItsAddresses) {
    constexpr const char* kTutorialPath = "/pay/digital/currency/tutorial";
    const auto screen = openAmountScreen(TestBrokerDeposit::kCryptoChannel - 1);
    ASSERT_NE(screen, nullptr);
    // The purchase address comes with the tutorial answer, so once it is present the request count
    // can be checked.
    waitFor([&] { return screen->binanceBuyUrl().has_value(); });
    EXPECT_EQ(requestsTo(kTutorialPath), 1);
    ui::TableView& table = *screen->tableView();
    ASSERT_EQ(table.numberOfSections(), 3);
    // From bottom to top the layout runs Next, a gap of 12, the records link, a gap of 12, then
    // the table. A link whose top is at 600 would have the table end at 588.
    const ui::Rect records = screen->recordButton()->frame();
    EXPECT_FALSE(screen->recordButton()->isHidden());
    EXPECT_EQ(records.maxY(), screen->nexButton()->frame().y() - 12) << "the records link sits above Next";
    EXPECT_EQ(records.x(), screen->nexButton()->frame().x());
    EXPECT_EQ(table.frame().maxY(), records.y() - 12) << "the table ends above the records link";
    // The channel, the purchase row with its tutorial and the records link.
    expectScreenshot("amount-crypto", {"Deposit", "Deposit amount", "Other amount", "Payment method", "USDT",
                                       "Limit $20-$50000", "BINANCE", "Buy",
                                       "No crypto yet\\? Buy USDT on Binance, then deposit it here.",
                                       "How to buy crypto \\(video\\)", "Crypto deposit records", "Next"});

    const auto channels = screen->channels();
    // Switches the channel on the model directly. Going to the web payment and back must raise the
    // tutorial count from 1 to 2, so the first answer is not simply reused.
    screen->setChannelModel(channels[TestBrokerDeposit::kWebPayChannel - 1]);
    EXPECT_EQ(table.numberOfSections(), 2) << "no purchase row for a web payment";
    screen->setChannelModel(channels[TestBrokerDeposit::kCryptoChannel - 1]);
    waitFor([] { return requestsTo(kTutorialPath) == 2; });
    // The purchase row was gone for the other channel, so the table is laid out again before its
    // cell is fetched.
    screen->view()->layoutIfNeeded();
    ASSERT_EQ(table.numberOfSections(), 3);
    // The purchase row is the only one read from section 2, the section that appears for the
    // crypto channel and is absent for the web payment.
    const auto row = std::dynamic_pointer_cast<PXMTopUpBinanceTVCL>(table.cellForRowAtIndexPath({2, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->descLabel()->text().empty()) << "the encoded text is shown decoded";
    row->buyButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kTransitionMs);
    const auto page = top<PXMWebViewVC>();
    ASSERT_NE(page, nullptr) << "the purchase page opens in the app";
    EXPECT_EQ(page->url(), screen->binanceBuyUrl());
}

// An offer's deposit: the tier fixes the amount, the channel cannot be
// switched, and Next sends the tier's amount.
TEST_F(DepositIntegrationTest, AnOfferDepositShowsItsTierAmountFixedAndSendsIt) {
    const auto list = openChannelList();
    ASSERT_NE(list, nullptr);
    // Only the tier's figures used by the checks are filled in. They are strings, and the money
    // value must come out unchanged in the field and in the request.
    PXMFirstTopUpNoviceRechargeDTO tier;
    tier.money = "100";
    tier.bonus = "10";
    tier.cashReward = "5";
    // The screen is built by hand because openChannelList makes the offer request fail. Its offer,
    // channel, tier and tag are set before the push, so that the view is first built as an
    // offer's.
    const auto screen = std::make_shared<PXMTopUpVC>();
    screen->setIsActivityDeposit(true);
    screen->setChannelModel(list->channels()[TestBrokerDeposit::kWebPayChannel - 1]);
    screen->setModel(tier);
    screen->setBonusTag(std::string("First deposit"));
    list->navigationController()->pushViewController(screen, true);
    advance(kTransitionMs);
    waitFor([&] { return screen->rateChannelModel().has_value(); });
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(screen->amount(), "100");
    EXPECT_EQ(screen->amountCell(), nullptr);
    const auto row = screen->firstDepositAmountCell();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->textField()->text(), "100");
    // The same 101.50 USD at 1500 as in the quick amount test, but this row writes the total
    // without separators or decimals.
    EXPECT_EQ(row->amountLabel()->text(), "152250NGN");
    ASSERT_NE(screen->paxyWayCell(), nullptr);
    EXPECT_TRUE(screen->paxyWayCell()->exchangeImageV()->isHidden());
    // Selecting the payment row directly covers the case that the hidden arrow alone does not: the
    // row itself must not open the channel choice.
    screen->didSelectRowAtIndexPath(*screen->tableView(), {1, 0});
    for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
        EXPECT_EQ(std::dynamic_pointer_cast<PXMChannelSTVW>(task), nullptr) << "no channel switch on an offer";
    }
    // The tier's amount, its tag and rewards, the naira total and fee.
    expectScreenshot("amount-offer", {"Deposit", "Amount", "100", "First deposit",
                                      "\\+\\$10 cashback +\\+\\$5 Cash bonus", "Amount to pay:", "152250NGN",
                                      "Fee\\(1.5%\\):1.50USD(.|\\n)*", "Naira transfer", "Limit $50-$5000", "Next"});

    // Nothing was typed, so the amount in the request can come only from the tier.
    screen->nexButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([] { return requestsTo(kH5Path) == 1; });
    EXPECT_EQ(broker().lastRequest(kH5Path)->parameter("money"), "100");
}

// A payment page takes card data: in the app or in the system browser it
// opens over https alone. A plain-http or scripted address is refused in
// words that say why; a missing one says the network failed. Nothing opens.
TEST_F(DepositIntegrationTest, AnInsecureOrMissingPaymentAddressOpensNothing) {
    constexpr const char* kNotSecure =
        "This payment page is not secure, so it was not opened. Please choose another payment method.";
    constexpr const char* kNetworkError = "Network error. Please try again later.";
    struct Case {
        std::optional<std::string> address;
        const char* message;
    };
    // The first http case has a host that merely begins with a loopback address, so comparing the
    // start of the text is not enough to tell a local host. The capital HTTP shows that the scheme
    // is judged regardless of case.
    const Case cases[] = {
        {std::string(""), kNetworkError},
        {std::string("http://127.0.0.1.pay.example.test/checkout"), kNotSecure},
        {std::string("http://pay.example.test/checkout"), kNotSecure},
        {std::string("HTTP://pay.example.test/checkout"), kNotSecure},
        {std::string("javascript:alert(1)"), kNotSecure},
    };
    // Every address is tried on both channels, because the in-app page and the system browser are
    // separate ways of opening and each has to refuse.
    for (const int64_t channel : {TestBrokerDeposit::kWebPayChannel, TestBrokerDeposit::kBrowserPayChannel}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(std::to_string(channel) + " " + test.address.value_or("none"));
            broker().deposit().setPaymentPageAddress(test.address);
            const auto screen = openAmountScreen(channel - 1);
            ASSERT_NE(screen, nullptr);
            screen->amountCell()->inputV()->setText("120");
            // Counts carry over from one pass to the next, so each pass expects one more request
            // than before it.
            const int before = requestsTo(kH5Path);
            screen->nexButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
            waitFor([&] { return requestsTo(kH5Path) == before + 1; });
            // The answer came and was judged: the message shows, and nothing opened.
            waitFor([&] { return isShown(test.message); });
            EXPECT_TRUE(showsWhole(test.message));
            // Time for a transition passes before the check that nothing opened; a page still on
            // its way would otherwise go unnoticed.
            advance(kTransitionMs);
            EXPECT_EQ(top<PXMWebViewVC>(), nullptr) << "no page in the app";
            EXPECT_EQ(top<PXMTopUpVC>(), screen);
            EXPECT_TRUE(ui::Application::shared().openedURLs().empty()) << "no browser";
            // Back to the root, so that the next pass opens its own list and amount screen with
            // the next address.
            screen->navigationController()->popToRootViewController(false);
            advance(kTransitionMs);
        }
    }
}

TEST_F(DepositIntegrationTest, TheProgressRouteShowsTheOrderOrTheEmptyState) {
    // In each case, loads says whether a request is expected and infoRows whether an order is. An
    // unknown order is asked for yet yields no information, while without an order number nothing
    // is asked.
    struct Case {
        const char* query;
        bool loads;
        std::size_t infoRows;
    };
    const Case cases[] = {
        {"?orderNo=D-PROCESSING-1", true, 2},
        {"?orderNo=NO-SUCH-ORDER", true, 0},
        {"", false, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.query);
        // The requests of earlier passes are counted too, so the expected number is relative to
        // this one.
        const int before = requestsTo("/pay/order/orderDetail");
        ASSERT_TRUE(PXMRouter::openURLString(std::string(kProgressRoute) + test.query));
        advance(kTransitionMs);
        const auto screen = top<PXMTopUpAuditResultVC>();
        ASSERT_NE(screen, nullptr);
        if (test.loads) waitFor([&] { return requestsTo("/pay/order/orderDetail") == before + 1; });
        // Loaded, or a page state other than the loading one.
        waitFor([&] {
            // The page state may be absent, or present without a configuration, so both are tested
            // before isLoading is read.
            const auto state = pageLoadView(*screen->view());
            return screen->infoModel().has_value() || (state && state->config() && !state->config()->isLoading);
        });
        // Runs whatever is still queued, so that a surplus request, or any request at all in the
        // case without an order number, shows up in the count.
        core::RunLoop::main().drain();
        EXPECT_EQ(requestsTo("/pay/order/orderDetail"), before + (test.loads ? 1 : 0));
        EXPECT_EQ(screen->infoModel().has_value(), test.infoRows > 0);
        if (test.infoRows > 0) {
            // The order's steps, its number and figures.
            expectScreenshot("progress", {"Deposit progress", "Deposit submitted", "Processing",
                                          "Expected to arrive within 2 hours", "Deposit result", "Order number",
                                          "D-PROCESSING-1", "Fee\\(0%\\)", "0USD", "Deposit amount \\(incl\\. fee\\)", "80USD"});
            EXPECT_EQ(screen->stepArray().size(), 3u);
            // Step 1 is the middle one of the three, the stage between the submitted deposit and
            // its result.
            EXPECT_EQ(screen->stepArray()[1].status, 2) << "a processing order is still on its way";
        } else {
            EXPECT_NE(pageLoadView(*screen->view()), nullptr) << "the empty state";
        }
        // Each pass starts from the root, so the progress screen found on top is the one its own
        // route opened.
        screen->navigationController()->popToRootViewController(false);
        advance(kTransitionMs);
    }
}

}  // namespace
