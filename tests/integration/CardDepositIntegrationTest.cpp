/*
 * Takes card deposits through the client's real screens, from the channel list over the amount and
 * the saved cards to the confirming sheet and the progress screen, with the test broker as the
 * server. The fixture signs in the sample user and offers steps that open the list, fill the card
 * form and pay; the tests join them and compare the screens with the bodies and records the broker
 * kept. The same list is also opened by its own route, where it manages cards instead of choosing
 * one. The last test leaves the screens aside and calls the USDT requests directly.
 */
#include "support/LaunchedAppTest.h"
#include "src_ui/ShownTexts.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"
#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/Other/Quel/VC/Card/PXMCardAddVC.h"
#include "Business/Other/Quel/VC/Card/PXMCardListVC.h"
#include "Business/Other/Quel/VC/PXMChannelListVC.h"
#include "Business/Other/Quel/VC/PXMTopUpAuditResultVC.h"
#include "Business/Other/Quel/VC/PXMTopUpVC.h"
#include "Business/Other/Quel/VW/Card/PXMCardAddTVCL.h"
#include "Business/Other/Quel/VW/Card/PXMCardIssureSelectVW.h"
#include "Business/Other/Quel/VW/Card/PXMCardListTVCL.h"
#include "Business/Other/Quel/VW/Card/PXMCardRechargeConfirmVW.h"
#include "Business/Other/Quel/DTO/PXMUSDTRemitDTO.h"
#include "Business/Other/Quel/Network/PXMUSDTNetwork.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCL.h"
#include "Business/Other/Quel/VW/Quel/PXMTopUpAmountTVCL.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Base/PXMAlertController.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Util/CommonKit.h"
#include "Util/Picker/PXMDatePickerVW.h"
#include "Util/Router/PXMRouter.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/RunLoop.h"
#include "support/TestBrokerDeposit.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/PickerView.h"
#include "ui/controls/TextField.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/table/TableView.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kCardDepositAmountRoute = "vexlin://qzr/account/recharge";
constexpr const char* kCardDepositCardsRoute = "vexlin://qzr/account/card";
constexpr const char* kCardDepositListPath = "/pay/card/list";
constexpr const char* kCardDepositPayPath = "/pay/creditcard/pay";
// Test time let pass after a push, a sheet or a dismissal, so that the transition has ended before
// the next screen is looked up.
constexpr int64_t kCardDepositTransitionMs = 1000;
// The typed number and code are constants because two checks need the same text: the request must
// carry them, and the log and the client's folders must not.
constexpr const char* kCardDepositTypedNumber = "4000056655665556";
constexpr const char* kCardDepositTypedCode = "739";

// Whether the text holds the typed security code as a number of its own
// (not as a piece of a longer one, such as a port or a time).
bool holdsCodeAsNumber(const std::string& text) {
    const std::string code = kCardDepositTypedCode;
    for (auto at = text.find(code); at != std::string::npos; at = text.find(code, at + 1)) {
        // The cast is needed because std::isdigit is undefined for negative values, which a plain
        // char can hold for bytes outside ASCII. The position is tested first, so nothing before
        // the text's start is read.
        const bool digitBefore = at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1]));
        const std::size_t end = at + code.size();
        const bool digitAfter = end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]));
        if (!digitBefore && !digitAfter) return true;
    }
    return false;
}

// The client launched against the broker and signed in as the sample user,
// who has two saved cards at the broker.
class CardDepositIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        launchSignedOut();
        core::RunLoop::main().drain();
        session().updateToken(broker().users().issueToken());
        // Waits for the user and for the bonus information as well, so that a test does not start
        // its route while these first loads are still open.
        waitFor([&] { return session().user() != nullptr && PXMBonusInfoManager::sharedManager().bonusInfoModel(); });
    }

    template <class Screen>
    static bool inStack(const ui::NavigationController& navigation) {
        // Looks through the whole stack, while top() gives just the screen in front. This is how a
        // test tells a screen that was removed from one that is merely covered.
        for (const auto& screen : navigation.viewControllers()) {
            if (std::dynamic_pointer_cast<Screen>(screen)) return true;
        }
        return false;
    }

    // The saved cards of the card channel's amount screen, for a deposit of 100.
    std::shared_ptr<PXMCardListVC> openSelectList() {
        // The deposit activity request is made to fail for this walk, and the steps that follow
        // expect the route to lead to the channel list.
        broker().on("GET", "/activity/deposit/info",
                    [](const TestBrokerRequest&) { return TestBroker::envelope(500, "busy"); });
        // This function returns a value, and the fatal ASSERT macros work only in functions
        // returning void. Failures are therefore recorded with EXPECT here, and callers check the
        // returned list themselves.
        EXPECT_TRUE(PXMRouter::openURLString(std::string(kCardDepositAmountRoute)));
        waitFor([] { return top<PXMChannelListVC>() && !top<PXMChannelListVC>()->channels().empty(); });
        advance(kCardDepositTransitionMs);
        const auto channels = top<PXMChannelListVC>();
        // Channels are numbered from one and rows from zero, so channel 3 would be row 2.
        channels->setSelectIndex(TestBrokerDeposit::kCardChannel - 1);
        channels->nexButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        advance(kCardDepositTransitionMs);
        const auto amountScreen = top<PXMTopUpVC>();
        EXPECT_NE(amountScreen, nullptr);
        // The amount is entered and sent on only after the channel's rate has arrived, since the
        // sums on the later sheet are converted with a rate.
        waitFor([&] { return amountScreen->rateChannelModel().has_value(); });
        amountScreen->view()->layoutIfNeeded();
        amountScreen->amountCell()->inputV()->setText("100");
        amountScreen->nexButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        advance(kCardDepositTransitionMs);
        const auto list = top<PXMCardListVC>();
        EXPECT_NE(list, nullptr) << "the card channel opens the saved cards";
        // A missing list is passed on as null instead of being opened here, so the caller's
        // assertion can report it.
        if (list) waitForLoaded(*list);
        return list;
    }
    static void waitForLoaded(PXMCardListVC& list) {
        waitFor([&] {
            const auto state = pageLoadView(*list.tableView());
            // No state view, a state without configuration and a state that is not loading all end
            // the wait. An empty or a failed list therefore counts as loaded too, which the tests
            // of those states need.
            return !state || !state->config() || !state->config()->isLoading;
        });
        // Work queued by the answer is run first and the view laid out afterwards, so that rows
        // can be fetched by index right away.
        core::RunLoop::main().drain();
        list.view()->layoutIfNeeded();
    }
    // The sheet of the list's Confirm, once it shows.
    std::shared_ptr<PXMCardRechargeConfirmVW> confirmOn(PXMCardListVC& list) {
        // Pressing the button and letting the sheet come up belong together: looked up at once,
        // the popup might not be there yet. A null result is recorded here and returned, so
        // callers assert on it.
        list.confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        advance(kCardDepositTransitionMs);
        auto sheet = popup<PXMCardRechargeConfirmVW>();
        EXPECT_NE(sheet, nullptr);
        return sheet;
    }
    // A body value as text, however the request layer sent it.
    static std::string textOf(const Json& body, const char* key) {
        // The key has to be tested first, because reading an absent key of a const JSON object is
        // undefined. The marker text then shows up in the failed comparison.
        if (!body.contains(key)) return "<missing>";
        const Json& value = body[key];
        // A text is taken out as it is, since dump() would put quotes around it. The text "100"
        // and the number 100 both come out as 100.
        if (value.is_string()) return value.get<std::string>();
        return value.dump();
    }
    // A truth value of a body, as "true" or "false" whether it came as a
    // truth value or as 1 or 0 through the form transport.
    static std::string flagOf(const Json& body, const char* key) {
        const std::string text = textOf(body, key);
        if (text == "1" || text == "true") return "true";
        if (text == "0" || text == "false") return "false";
        // Anything else is handed on unchanged, so an absent key still reads as missing and does
        // not pass for false.
        return text;
    }
    static std::string valueOf(const std::shared_ptr<PXMTTitleValueVW>& row) { return row->valueLabel()->text(); }
    static std::optional<std::string> hudText(ui::View& view) {
        const auto hud = ui::ProgressHUD::HUDForView(view);
        // Empty for no HUD and for one that is not in text mode, so "no message" differs from a
        // message without words.
        if (!hud || hud->mode() != ui::ProgressHUD::Mode::text) return std::nullopt;
        return hud->label()->text();
    }
    static std::shared_ptr<PXMCardListTVCL> rowAt(PXMCardListVC& list, int row) {
        return std::dynamic_pointer_cast<PXMCardListTVCL>(
            list.tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(row, 0)));
    }
    // Fills the form as a person does: typing, the issuer wheel's second row
    // and an expiry of May 2030.
    void fillForm(PXMCardAddVC& form, const std::string& number) {
        form.view()->layoutIfNeeded();
        const auto cell = form.cell();
        ASSERT_NE(cell, nullptr);
        ui::EventDriver driver(ui::Application::shared().keyWindow()->touchDispatcher());
        // Typing goes through the event driver to whatever has the focus, so the field has to
        // become first responder before the text is sent. A failed assertion in here leaves just
        // this lambda.
        const auto type = [&driver](PXMTextFieldAnimationVW& input, const std::string& text) {
            ASSERT_TRUE(input.textField()->becomeFirstResponder());
            ASSERT_TRUE(driver.typeText(text));
        };
        type(*cell->firstNameView(), "Mia");
        type(*cell->lastNameView(), "Hart");
        type(*cell->cardNumView(), number);
        type(*cell->cvv2View(), kCardDepositTypedCode);
        cell->p_showCardIssureAlert();
        // The popup can exist before it has finished coming up, so the wait for it is followed by
        // the time of a transition.
        waitFor([] { return popup<PXMCardIssureSelectVW>() != nullptr; });
        advance(kCardDepositTransitionMs);
        const auto issuers = popup<PXMCardIssureSelectVW>();
        ASSERT_EQ(issuers->dataSourceArray().size(), 4u);
        // Row 1 is the second of the four issuers, the one the form then shows as Mastercard. The
        // wheel has to be set before the confirming action, which takes over its selection.
        issuers->pickerView()->selectRow(1, 0);
        issuers->p_onConfirmAction();
        advance(kCardDepositTransitionMs);
        cell->p_showPickerView();
        advance(kCardDepositTransitionMs);
        const auto picker = cell->pickerView();
        ASSERT_NE(picker, nullptr);
        // Noon UTC on the 15th. In the middle of a month no time zone can move the date into April
        // or June, so the expected expiry holds wherever the test runs.
        picker->datePicker()->setDate(1905076800000);  // 2030-05-15
        picker->doneButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        advance(kCardDepositTransitionMs);
    }
    // Pays on the sheet and waits for the answer.
    void payOn(PXMCardRechargeConfirmVW& sheet) {
        // Counting from the current number lets a test pay more than once, as the one with a
        // refusal does.
        const int before = requestsTo(kCardDepositPayPath);
        sheet.confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        // The request reaching the broker is not the end of the payment. The sheet must also have
        // left its paying state, which happens for a refusal as well as for a success.
        waitFor([&] { return requestsTo(kCardDepositPayPath) == before + 1 && !sheet.isPaying(); });
        advance(kCardDepositTransitionMs);
    }
    // A request through the request layer, waited for.
    static PXMResponseResult answerOf(const std::function<void(PXMBaseNetwork::Completion)>& send) {
        std::optional<PXMResponseResult> answer;
        send([&answer](const PXMResponseResult& result) { answer = result; });
        waitFor([&answer] { return answer.has_value(); });
        // An ASSERT is not possible in a function with a result. The exception ends the calling
        // test, and the framework reports it as a failure instead of letting an empty answer be
        // opened.
        if (!answer) throw std::runtime_error("the request was never answered");
        return *answer;
    }
    // Writes the screen for the developer to look at and checks that each
    // of texts shows on it whole and that no text lies over another.
    static void expectScreenshot(const std::string& name, const std::vector<std::string>& texts) {
        // Adds the picture's name to the failures below, since one test can take several pictures.
        SCOPED_TRACE(name);
        const auto window = ui::Application::shared().keyWindow();
        ASSERT_NE(window, nullptr);
        window->layoutIfNeeded();
        ASSERT_TRUE(window->writePng(scratchFolder() / (name + ".png"), 1));
        expectShownWhole(texts);
        EXPECT_TRUE(shownTextsDoNotOverlap());
    }
};

TEST_F(CardDepositIntegrationTest, ASavedCardPaysAndTheListLeavesTheStack) {
    const auto list = openSelectList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->cards().size(), 2u);
    // The first card is selected without a tap, so Confirm works at once and the sheet below
    // belongs to VISA.
    EXPECT_EQ(list->tableView()->indexPathForSelectedRow(), ui::IndexPath::indexPathForRow(0, 0));
    EXPECT_EQ(rowAt(*list, 0)->numberLabel()->text(), "**** 6467");
    EXPECT_EQ(rowAt(*list, 1)->nameLabel()->text(), "MASTERCARD");
    // Both saved cards, each with its brand and last digits, and the buttons.
    expectScreenshot("card-list-select",
                     {"Bank card", "VISA", "\\*\\*\\*\\* 6467", "MASTERCARD", "\\*\\*\\*\\* 9903", "\\+ Use a new card", "Confirm"});

    const auto sheet = confirmOn(*list);
    ASSERT_NE(sheet, nullptr);
    // 2.5% of 100.00 is a fee of 2.50 and makes 102.50 in all. The conversion to 730.15 CNY is
    // made from that total, not from the 100 typed.
    EXPECT_EQ(valueOf(sheet->amountView()), "$100.00");
    EXPECT_EQ(valueOf(sheet->cardIssureView()), "VISA");
    EXPECT_EQ(valueOf(sheet->feeView()), "2.50USD");
    EXPECT_EQ(valueOf(sheet->rechageAmountView()), "102.50USD");
    EXPECT_EQ(valueOf(sheet->rateView()), "102.50USD=730.15CNY");
    // The sheet's title, every figure it names and its two buttons.
    expectScreenshot("card-confirm", {"Confirm your card deposit", "Amount", "$100.00", "Card issuer",
                                      "Fee\\(2.5%\\)", "2.50USD", "Deposit amount \\(incl\\. fee\\)", "102.50USD", "You pay",
                                      "102.50USD=730.15CNY", "Cancel"});
    // VISA and Confirm also stand on the list behind the sheet, so a plain search could find the
    // wrong ones. They are looked for by their place under a text that belongs to the sheet.
    EXPECT_TRUE(showsWhole(textBelow("VISA", "Card issuer"))) << "the sheet's own, not the list's under it";
    EXPECT_TRUE(showsWhole(textBelow("Confirm", "You pay")));

    payOn(*sheet);
    advanceUntil([] { return top<PXMTopUpAuditResultVC>() != nullptr; });
    advance(kCardDepositTransitionMs);
    const auto progress = top<PXMTopUpAuditResultVC>();
    ASSERT_NE(progress, nullptr);
    const std::string orderNo = progress->orderNo().value_or("");
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(orderNo.rfind("C-", 0), 0u) << orderNo;
    EXPECT_TRUE(broker().deposit().orders().contains(orderNo));
    EXPECT_FALSE(inStack<PXMCardListVC>(*progress->navigationController())) << "Back skips the list";
    EXPECT_EQ(popup<PXMCardRechargeConfirmVW>(), nullptr);
    const Json payment = broker().cards().lastPayment();
    // A payment with a saved card names it by its id and carries no security code.
    EXPECT_EQ(textOf(payment, "cardId"), "1");
    EXPECT_EQ(flagOf(payment, "saveCard"), "true");
    EXPECT_EQ(textOf(payment, "money"), "100");
    // The form is where the code is typed, and this path does not pass through it.
    EXPECT_FALSE(payment.contains("cvv2"));
}

TEST_F(CardDepositIntegrationTest, ARefusalKeepsTheSheetWithTheMessageForAnotherTry) {
    const auto list = openSelectList();
    ASSERT_NE(list, nullptr);
    const auto sheet = confirmOn(*list);
    ASSERT_NE(sheet, nullptr);
    // Set after the sheet is open, so that the steps before it run as usual and the payment alone
    // is refused.
    broker().cards().setPaymentRefusal(std::string("The card was declined"));
    payOn(*sheet);
    // The same sheet object must still be up, not a new one in its place, with its button enabled
    // again for the next try.
    EXPECT_EQ(popup<PXMCardRechargeConfirmVW>(), sheet);
    EXPECT_EQ(hudText(*sheet), "The card was declined");
    EXPECT_TRUE(sheet->confirmButton()->isEnabled());
    EXPECT_EQ(top<PXMTopUpAuditResultVC>(), nullptr);

    // Lifting the refusal lets the same sheet succeed. With both tries counted, the broker has
    // seen two payments.
    broker().cards().setPaymentRefusal(std::nullopt);
    payOn(*sheet);
    advanceUntil([] { return top<PXMTopUpAuditResultVC>() != nullptr; });
    EXPECT_EQ(requestsTo(kCardDepositPayPath), 2) << "a second Confirm pays again";
}

TEST_F(CardDepositIntegrationTest, ASlowPaymentIgnoresTheBackgroundAndStillLands) {
    const auto list = openSelectList();
    ASSERT_NE(list, nullptr);
    const auto sheet = confirmOn(*list);
    ASSERT_NE(sheet, nullptr);
    // 5000 is longer than the transitions in between, so the sheet stays in its paying state
    // during the taps below.
    broker().cards().setPaymentDelayMs(5000);
    sheet->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // The shared paying step is not used here, as it would wait until the answer is in. This test
    // needs the time before that.
    waitFor([] { return requestsTo(kCardDepositPayPath) == 1; });
    EXPECT_TRUE(sheet->isPaying());
    EXPECT_FALSE(sheet->confirmButton()->isEnabled());
    EXPECT_FALSE(sheet->cancelButton()->isEnabled());
    ASSERT_NE(sheet->alertPresenter(), nullptr);
    EXPECT_FALSE(sheet->alertPresenter()->dismissesOnBackgroundTap());
    ui::EventDriver driver(ui::Application::shared().keyWindow()->touchDispatcher());
    driver.tapAt({10, 60});
    // Sent to the button although it is disabled. If the tap got through, the count at the end
    // would be 2.
    sheet->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // A dismissal started by the background tap would have ended after this time, so a presenter
    // that is still there means none was started.
    advance(kCardDepositTransitionMs);
    EXPECT_NE(sheet->alertPresenter(), nullptr) << "the background tap closes nothing while paying";
    advance(5000);
    advanceUntil([] { return top<PXMTopUpAuditResultVC>() != nullptr; });
    EXPECT_EQ(requestsTo(kCardDepositPayPath), 1) << "no second payment started";
}

TEST_F(CardDepositIntegrationTest, ANewCardNotKeptPaysOnceAndLeavesTheCardsAsTheyWere) {
    const auto list = openSelectList();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> logLines;
    // The views are valid just for the length of the call, so each line is copied. The sink is in
    // place before the form opens and therefore sees what is logged while the card is typed and
    // paid.
    core::Log::setSink([&logLines](core::LogLevel, std::string_view tag, std::string_view message) {
        logLines.push_back(std::string(tag) + " " + std::string(message));
    });
    list->addButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kCardDepositTransitionMs);
    const auto form = top<PXMCardAddVC>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->type(), PXMCardAddVC::kTypePay);
    EXPECT_TRUE(form->checkBoxButton()->isSelected());
    fillForm(*form, kCardDepositTypedNumber);
    // Every field with its title and what was typed or chosen, the keep box and Submit.
    expectScreenshot("card-new-form", {"Card details", "First name", "Mia", "Last name", "Hart", "Card number",
                                       kCardDepositTypedNumber, "Card issuer", "Mastercard", "Expiry date", "2030-05",
                                       "Security code \\(CVV\\)", "Save this card to my account for later deposits", "Submit"});
    // The box starts ticked, as checked above, so this one tap means that the card is not to be
    // kept.
    form->checkBoxButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    form->submitButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kCardDepositTransitionMs);
    const auto sheet = popup<PXMCardRechargeConfirmVW>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(valueOf(sheet->cardIssureView()), "MASTERCARD");
    payOn(*sheet);
    advanceUntil([] { return top<PXMTopUpAuditResultVC>() != nullptr; });
    // The second list request is the saved cards being loaded again around the payment. It has to
    // be answered before the next checks, which make sure that this reload opened no form in front
    // of the progress screen.
    waitFor([] { return requestsTo(kCardDepositListPath) == 2; });
    advance(kCardDepositTransitionMs);
    const auto progress = top<PXMTopUpAuditResultVC>();
    ASSERT_NE(progress, nullptr) << "no form reopened over the progress screen";
    EXPECT_FALSE(inStack<PXMCardAddVC>(*progress->navigationController()));
    const Json payment = broker().cards().lastPayment();
    EXPECT_EQ(flagOf(payment, "saveCard"), "false");
    EXPECT_EQ(textOf(payment, "cardNo"), kCardDepositTypedNumber);
    EXPECT_EQ(textOf(payment, "cvv2"), kCardDepositTypedCode);
    EXPECT_EQ(textOf(payment, "cardIssuer"), "MASTERCARD");
    EXPECT_EQ(textOf(payment, "expiryYear"), "2030");
    // The form shows 2030-05, but the request sends year and month apart, with the month as 5 and
    // no leading zero.
    EXPECT_EQ(textOf(payment, "expiryMonth"), "5");
    EXPECT_EQ(textOf(payment, "firstName"), "Mia");
    EXPECT_EQ(broker().cards().cardsOf(broker().users().kSampleUserId).size(), 2u);
    // The sink writes into a vector of this test, so it has to be taken out before that vector is
    // gone. The lines are read after this, when nothing is added to them.
    core::Log::setSink({});

    // Nothing of the typed card is written anywhere, its security code least of all.
    for (const auto& line : logLines) {
        EXPECT_EQ(line.find(kCardDepositTypedNumber), std::string::npos) << line;
        EXPECT_EQ(line.find("Hart"), std::string::npos) << line;
        EXPECT_EQ(line.find("cvv2"), std::string::npos) << line;
        // Looked for as a separate number, because the three digits can turn up by chance inside a
        // longer one.
        EXPECT_FALSE(holdsCodeAsNumber(line)) << line;
    }
    for (const auto& folder : {core::Paths::dataDir(), core::Paths::cacheDir(), core::Paths::configDir()}) {
        // A folder that was not created holds nothing to check, and the iterator would throw on
        // it.
        if (!std::filesystem::exists(folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            // Binary mode keeps the bytes as they are stored, so the search also works in files
            // that are not text.
            std::ifstream file(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << file.rdbuf();
            EXPECT_EQ(bytes.str().find(kCardDepositTypedNumber), std::string::npos) << entry.path();
            EXPECT_EQ(bytes.str().find("Hart"), std::string::npos) << entry.path();
            EXPECT_EQ(bytes.str().find("cvv2"), std::string::npos) << entry.path();
            // In files the code is searched for between quotes, the way a stored JSON text would
            // hold it. The bare digits could occur by chance among other bytes.
            EXPECT_EQ(bytes.str().find(std::string("\"") + kCardDepositTypedCode + "\""), std::string::npos)
                << entry.path();
        }
    }
}

TEST_F(CardDepositIntegrationTest, TheCardsRouteManagesCardsAddingViewingAndDeleting) {
    ASSERT_TRUE(PXMRouter::openURLString(std::string(kCardDepositCardsRoute)));
    advance(kCardDepositTransitionMs);
    const auto list = top<PXMCardListVC>();
    ASSERT_NE(list, nullptr);
    waitForLoaded(*list);
    EXPECT_FALSE(list->isSelect());
    EXPECT_EQ(list->confirmButton(), nullptr);
    ASSERT_EQ(list->cards().size(), 2u);

    // Add a third card.
    list->addButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kCardDepositTransitionMs);
    const auto form = top<PXMCardAddVC>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->type(), PXMCardAddVC::kTypeAdd);
    EXPECT_TRUE(form->checkBoxButton()->isHidden());
    fillForm(*form, "5555555555554444");
    form->submitButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // Waits for the request first and then for the return to the list with its second load. The
    // count of 2 matters: the first load had the two old cards only.
    waitFor([] { return requestsTo("/pay/card/add") == 1; });
    advanceUntil([] { return top<PXMCardListVC>() != nullptr && requestsTo(kCardDepositListPath) == 2; });
    waitForLoaded(*list);
    ASSERT_EQ(list->cards().size(), 3u);
    EXPECT_EQ(rowAt(*list, 2)->numberLabel()->text(), "**** 4444");

    // Open the first card and delete it.
    list->didSelectRowAtIndexPath(*list->tableView(), ui::IndexPath::indexPathForRow(0, 0));
    advance(kCardDepositTransitionMs);
    const auto detail = top<PXMCardAddVC>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->type(), PXMCardAddVC::kTypeSaved);
    detail->submitButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kCardDepositTransitionMs);
    const auto question = popup<PXMAlertVW>();
    ASSERT_NE(question, nullptr);
    ASSERT_EQ(question->buttons().size(), 2u);
    // The question comes first and has two buttons; the one at index 1 agrees. The removal is
    // awaited together with the return to the list.
    question->buttons()[1]->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advanceUntil([] { return requestsTo("/pay/card/remove") == 1 && top<PXMCardListVC>() != nullptr; });
    EXPECT_EQ(list->cards().size(), 2u) << "the deleted card leaves the rows";
    // The two cards at the start, plus the added one, less the deleted one. Comparing the rows
    // with the broker's own store shows that both sides agree.
    EXPECT_EQ(broker().cards().cardsOf(broker().users().kSampleUserId).size(), 2u);
    EXPECT_EQ(textOf(broker().lastRequest("/pay/card/remove")->parameters, "cardId"), "1");
}

// Each mode with and without saved cards: its buttons, the preselection
// and the form that opens by itself.
TEST_F(CardDepositIntegrationTest, TheListModesShowTheirButtonsAndOpenTheFormOnlyWhenSelectingFromNone) {
    struct Case {
        const char* name;
        bool select;
        bool cards;
        bool formOpens;
    };
    const Case cases[] = {
        {"select with cards", true, true, false},
        {"select without cards", true, false, true},
        {"manage with cards", false, true, false},
        {"manage without cards", false, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The empty answer has to be in place before the list opens, because the list loads as it
        // appears.
        if (!test.cards) {
            broker().on("GET", kCardDepositListPath, [](const TestBrokerRequest&) {
                return TestBroker::envelope(200, "success", Json::array());
            });
        }
        std::shared_ptr<PXMCardListVC> list;
        if (test.select) {
            list = openSelectList();
        } else {
            ASSERT_TRUE(PXMRouter::openURLString(std::string(kCardDepositCardsRoute)));
            advance(kCardDepositTransitionMs);
            list = top<PXMCardListVC>();
            ASSERT_NE(list, nullptr);
            waitForLoaded(*list);
        }
        ASSERT_NE(list, nullptr);
        advance(kCardDepositTransitionMs);
        EXPECT_EQ(list->confirmButton() != nullptr, test.select);
        EXPECT_EQ(list->addButton()->currentTitle().value_or(""),
                  test.select ? "+ Use a new card" : "Add a card");
        // Looked at after a further transition, so a form that opens by itself on an empty
        // selection has had time to come up, and one that should stay away has had its chance to
        // appear.
        EXPECT_EQ(top<PXMCardAddVC>() != nullptr, test.formOpens);
        if (test.cards) {
            const auto selected = list->tableView()->indexPathForSelectedRow();
            EXPECT_EQ(selected.has_value(), test.select) << "only select mode preselects";
            // The same tap on the second row has two meanings: in select mode it leaves the list
            // in front, in manage mode it pushes the detail.
            list->didSelectRowAtIndexPath(*list->tableView(), ui::IndexPath::indexPathForRow(1, 0));
            advance(kCardDepositTransitionMs);
            EXPECT_EQ(top<PXMCardAddVC>() != nullptr, !test.select) << "a row opens the detail when managing";
        } else if (!test.select) {
            const auto state = pageLoadView(*list->tableView());
            ASSERT_NE(state, nullptr) << "the empty state";
            EXPECT_EQ(state->config()->titleAttr->string(), "No saved cards yet");
        }
        // Each case starts again from the root screen with the broker's usual card handlers.
        // Without this the third case would still get the empty list installed for the second.
        list->navigationController()->popToRootViewController(false);
        advance(kCardDepositTransitionMs);
        broker().cards().serve(broker());
    }
}

TEST_F(CardDepositIntegrationTest, ListDataThatIsNoArrayShowsTheFailedState) {
    broker().on("GET", kCardDepositListPath, [](const TestBrokerRequest&) {
        // The status says success, but the data is a single object where a list is expected. The
        // page has to judge the shape of the data too.
        return TestBroker::envelope(200, "success", Json{{"id", 1}, {"cardNo", "4111"}});
    });
    ASSERT_TRUE(PXMRouter::openURLString(std::string(kCardDepositCardsRoute)));
    advance(kCardDepositTransitionMs);
    const auto list = top<PXMCardListVC>();
    ASSERT_NE(list, nullptr);
    waitForLoaded(*list);
    EXPECT_TRUE(list->cards().empty());
    const auto state = pageLoadView(*list->tableView());
    ASSERT_NE(state, nullptr);
    // The button's title separates the two states without rows: a failed load offers another try.
    EXPECT_EQ(state->config()->buttonTitle.has_value(), true) << "a retry, not the empty state";
}

TEST_F(CardDepositIntegrationTest, UsdtOrdersAreOpenedCancelledReportedAndListed) {
    const auto model = PXMResponseResult::modelClass<PXMUSDTRemitDTO>();
    std::vector<std::shared_ptr<const PXMUSDTRemitDTO>> opened;
    // The order of the amounts matters further down: opened[0] is the 120 that gets reported and
    // opened[1] the 80 that gets cancelled.
    for (const char* amount : {"120", "80"}) {
        const auto answer = answerOf([&](auto done) { PXMUSDTNetwork::addUSDTWithChannelId(31, amount, model, done); });
        ASSERT_TRUE(answer.isSuccess());
        const auto order = answer.record<PXMUSDTRemitDTO>();
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->u_remitStatus, 1);
        // Thirty minutes in milliseconds, 1,800,000. A whole number of this size is exact in a
        // double, so a plain comparison is enough.
        EXPECT_EQ(order->remainingTime, 30 * 60 * 1000.0);
        EXPECT_FALSE(order->receiveAddress.value_or("").empty());
        EXPECT_FALSE(order->remittanceNo.value_or("").empty());
        // The records are kept because the next steps need what the broker assigned: the
        // cancellation goes by the order's id, the report by its remittance number.
        opened.push_back(order);
    }
    // Refused, so it leaves no record; the list further down must still hold just the two orders
    // opened above.
    const auto refused = answerOf([&](auto done) { PXMUSDTNetwork::addUSDTWithChannelId(31, std::nullopt, model, done); });
    EXPECT_FALSE(refused.isSuccess()) << "no amount, no order";

    const auto cancel = answerOf([&](auto done) {
        PXMUSDTNetwork::cancelUSDTWithTransfarId(std::to_string(opened[1]->idField), nullptr, done);
    });
    EXPECT_TRUE(cancel.isSuccess());
    const auto report = answerOf([&](auto done) {
        PXMUSDTNetwork::submitUSDTInfoWithActualMoney("120", "TFromWallet", "0xabc", opened[0]->remittanceNo, "",
                                                      nullptr, done);
    });
    EXPECT_TRUE(report.isSuccess());
    EXPECT_FALSE(broker().lastRequest("/pay/digital/currency/transferInfo")->parameters.contains("pictureVoucher"));

    const auto list = answerOf([&](auto done) { PXMUSDTNetwork::getUSDTListWithPageNo(1, 20, model, done); });
    ASSERT_TRUE(list.isSuccess());
    const auto orders = list.records<PXMUSDTRemitDTO>();
    ASSERT_EQ(orders.size(), 2u);
    // Two orders fit on a first page of 20, so no further page may be announced.
    EXPECT_FALSE(list.haveNext());
    // The newest first puts the 80 at index 0 and the 120 at index 1, the reverse of the order in
    // which they were opened.
    EXPECT_EQ(orders[0]->u_remitStatus, 7) << "the newest first, cancelled";
    EXPECT_EQ(orders[1]->u_remitStatus, 2) << "reported, waiting";
    EXPECT_EQ(orders[1]->txId, "0xabc");

    const auto tutorial = answerOf([](auto done) { PXMUSDTNetwork::getTutorialWithCompletionBlock(done); });
    ASSERT_TRUE(tutorial.isSuccess());
    // The raw data is tested for null before its keys are looked up, since the tutorial's answer
    // is read as plain JSON and not as a record.
    ASSERT_NE(tutorial.rawData(), nullptr);
    EXPECT_TRUE(tutorial.rawData()->contains("url"));
    EXPECT_TRUE(tutorial.rawData()->contains("videoUrl"));
}

}  // namespace
