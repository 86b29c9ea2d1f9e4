/*
 * Checks the views of the invite progress page by feeding them records and reading back the
 * labels, buttons and frames they end up with. The fixture forces English and writes a reward into
 * the shared front configuration, from which the row takes its subtitles, so both must be set
 * before a record is handed over and are cleared after each test. Layout and tap checks put the
 * view into the fixture's window first. The row is deliberately reused across records, because a
 * part left over from the previous friend is the mistake these tests look for.
 */
#include "Business/Home/Manager/PXMFrontConfigManager.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataMonthDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticeeListDTO.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressAvatarVW.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeFlowVW.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressCL.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressCLItemView.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressHeaderVW.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressRuleVW.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressVW.h"
#include "Business/Other/Invite/VW/progress/PXMInviteProgressRuleDataView.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextView.h"
#include "ui/text/TextLayout.h"
#include "ui/window/Application.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The reward configuration the rows' subtitles come from, as the front
// configuration holds it once fetched.
void setInviteReward(std::optional<Json> value) {
    // The manager is a shared object, so a value written here stays visible to later reads until
    // it is replaced. Passing nullopt leaves the entry without a result, which is how TearDown
    // uses it.
    for (const auto& model : PXMFrontConfigManager::sharedManager().modelsArray()) {
        if (model->type == PXMFrontConfigTypeInviteReward) model->result = std::move(value);
    }
}

class InviteProgressViewsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the language and the reward are
        // only changed while the base's own state exists.
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        // Both amounts are kept as texts. The tests expect 10 to appear as "+$10 cashback" and 5%
        // as "+5% of the first deposit", so a change here must be followed there.
        setInviteReward(Json{{"inviteesKyc", "10"}, {"inviteesFirstDeposit", "5%"}});
    }
    void TearDown() override {
        // The reward and the language live outside the fixture object, so they would reach the
        // next test if they were not cleared here.
        setInviteReward(std::nullopt);
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }

    // Takes the row's height from the class itself, so layout checks follow the real height. The
    // row goes into the window at once because the taps sent by the driver need it there.
    std::shared_ptr<PXMEnticeProgressCL> makeRow() {
        auto cell = PXMBaseTVCL::create<PXMEnticeProgressCL>(ui::TableViewCellStyle::standard, "row");
        cell->setFrame({0, 0, 375, PXMEnticeProgressCL::tableViewRowHeight()});
        window->view()->addSubview(cell);
        return cell;
    }
};

// The first four fields go into the record and the others are what the deposit item must show for
// it. An empty bonus text and an absent bonus are separate inputs, so both can be tried.
struct DepositCase {
    const char* name;
    bool firstDeposit;
    std::optional<std::string> bonus;
    bool reminded;
    // What shows: the tick, the amount's text (nothing: hidden), the reminder's title (nothing: hidden).
    bool tick;
    std::optional<std::string> amount;
    std::optional<std::string> remind;
    // Also decides the tap count: an enabled reminder must report exactly one tap, a disabled or
    // hidden one none.
    bool remindEnabled;
};

// Pairs a KYC status with what the second item shows. Badge and receive title exclude each other:
// every case listed in the test has exactly one of them.
struct KycCase {
    std::optional<std::string> status;
    std::optional<std::string> badge;    // the disabled status button's title; nothing: hidden
    std::optional<std::string> receive;  // the receive button's title; nothing: hidden
    bool receiveEnabled;
};

// Every deposit state with every KYC state, all on one reused row: each
// record sets every part anew, whatever the row showed before.
TEST_F(InviteProgressViewsTest, OneReusedRowShowsEachDepositAndKycStateAndNothingOfTheLastFriend) {
    // Once a deposit is made, the reminded flag no longer matters and the bonus decides the
    // amount: 12.5 becomes "+$12.50", an absent or empty bonus hides it, and a text that is no
    // number shows dashes. Without a deposit the bonus is ignored, which is why the last case
    // carries 12.5 and still expects no amount.
    const std::vector<DepositCase> deposits = {
        {"deposited with bonus", true, "12.5", false, true, "+$12.50", std::nullopt, false},
        {"deposited, reminded before", true, "12.5", true, true, "+$12.50", std::nullopt, false},
        {"deposited without bonus", true, std::nullopt, false, true, std::nullopt, std::nullopt, false},
        {"deposited, empty bonus", true, "", false, true, std::nullopt, std::nullopt, false},
        {"deposited, broken bonus", true, "abc", false, true, "--", std::nullopt, false},
        {"not deposited", false, std::nullopt, false, false, std::nullopt, "Remind>>", true},
        {"not deposited, reminded", false, "12.5", true, false, std::nullopt, "Reminded", false},
    };
    // A status the row does not know must read like INIT or no status at all, so a new server
    // value shows "Not yet" and offers nothing to claim. Seven statuses under seven deposits give
    // 49 records.
    const std::vector<KycCase> kycs = {
        {std::nullopt, "Not yet", std::nullopt, false},
        {"INIT", "Not yet", std::nullopt, false},
        {"RECEIVE_PROCESSING", "Processing", std::nullopt, false},
        {"TIMEOUT", "Expired", std::nullopt, false},
        {"CAN_RECEIVE", std::nullopt, "Claim", true},
        {"RECEIVED", std::nullopt, "Claimed", false},
        {"SOMETHING_NEW", "Not yet", std::nullopt, false},
    };
    const auto row = makeRow();
    int remindTaps = 0;
    int receiveTaps = 0;
    // The blocks are set once, before the first record, so the counts below also prove that
    // setModel leaves them in place.
    row->remindBlock = [&remindTaps] { ++remindTaps; };
    row->receiveBlock = [&receiveTaps] { ++receiveTaps; };
    for (const DepositCase& deposit : deposits) {
        for (const KycCase& kyc : kycs) {
            // Names both halves of the combination, because a failed EXPECT does not stop the
            // loops and the message must tell which of the records it belongs to.
            const std::string name = std::string(deposit.name) + " / " + kyc.status.value_or("no status");
            auto invitee = std::make_shared<PXMEnticeeListDTO>();
            invitee->nickname = "Friend";
            invitee->mobile = "44-7700920001";
            invitee->firstDeposit = deposit.firstDeposit;
            invitee->inviterGetCashBonus = deposit.bonus;
            invitee->firstDepositRemindStatus = deposit.reminded;
            invitee->kycRedPackageStatus = kyc.status;
            row->setModel(invitee);
            row->layoutIfNeeded();

            const PXMEnticeProgressCLItemView& depositItem = *row->depositItem();
            EXPECT_EQ(!depositItem.completeImageView()->isHidden(), deposit.tick) << name;
            // Visibility and text are folded into one value: a hidden label counts as nullopt
            // whatever text it still holds, while a visible label with an empty text would differ
            // from nullopt and fail.
            EXPECT_EQ(depositItem.amountLabel()->isHidden() ? std::nullopt : std::optional(depositItem.amountLabel()->text()),
                      deposit.amount) << name;
            EXPECT_EQ(depositItem.remindButton()->isHidden() ? std::nullopt : depositItem.remindButton()->currentTitle(),
                      deposit.remind) << name;
            EXPECT_EQ(depositItem.remindButton()->isEnabled(), deposit.remindEnabled) << name;
            // Both items are of the same view class, so each one has to hide the parts that only
            // the other uses. Claiming belongs to the KYC item.
            EXPECT_TRUE(depositItem.receiveButton()->isHidden()) << name;
            // The subtitle names the reward still to be earned and therefore goes away once the
            // deposit is made.
            EXPECT_EQ(depositItem.subtitleLabel()->isHidden(), deposit.firstDeposit) << name;

            const PXMEnticeProgressCLItemView& kycItem = *row->kycItem();
            // The KYC item never shows a tick or an amount. Its state is told by the badge, which
            // is the remind button in its disabled form, or by the receive button.
            EXPECT_TRUE(kycItem.completeImageView()->isHidden()) << name;
            EXPECT_TRUE(kycItem.amountLabel()->isHidden()) << name;
            EXPECT_EQ(kycItem.remindButton()->isHidden() ? std::nullopt : kycItem.remindButton()->currentTitle(),
                      kyc.badge) << name;
            EXPECT_FALSE(kycItem.remindButton()->isEnabled()) << name << ": a badge is never a button";
            EXPECT_EQ(kycItem.receiveButton()->isHidden() ? std::nullopt : kycItem.receiveButton()->currentTitle(),
                      kyc.receive) << name;
            EXPECT_EQ(kycItem.receiveButton()->isEnabled(), kyc.receiveEnabled) << name;
            // The receive button takes the subtitle's place, so CAN_RECEIVE and RECEIVED hide the
            // subtitle and the badge states keep it.
            EXPECT_EQ(kycItem.subtitleLabel()->isHidden(), kyc.receive.has_value()) << name;

            // Only the enabled buttons report a tap.
            const int remindsBefore = remindTaps;
            // The counters run on over all records, so only the difference made by this record's
            // taps is compared.
            const int receivesBefore = receiveTaps;
            // Lays out the whole window, not just the row, so the buttons have their final frames
            // when the driver aims at them.
            window->layoutIfNeeded();
            if (!depositItem.remindButton()->isHidden()) driver->tap(*depositItem.remindButton());
            advance(500);
            if (!kycItem.receiveButton()->isHidden()) driver->tap(*kycItem.receiveButton());
            advance(500);
            // "Reminded" is visible and does get tapped, but as it is disabled the count must stay
            // the same. A hidden button is not tapped at all and gives 0 as well.
            EXPECT_EQ(remindTaps - remindsBefore, deposit.remindEnabled ? 1 : 0) << name;
            EXPECT_EQ(receiveTaps - receivesBefore, kyc.receiveEnabled ? 1 : 0) << name;
        }
    }
}

// The amount loses its trailing zeros, so the text 12.50 and the number 12.5 read alike. A
// configuration without the identity reward gives an empty subtitle instead of a zero amount.
TEST_F(InviteProgressViewsTest, TheIdentityRewardReadsAsTheInvitationStepsWriteIt) {
    const auto row = makeRow();
    const struct {
        Json config;
        const char* subtitle;
    } cases[] = {
        {Json{{"inviteesKyc", "10"}}, "+$10 cashback"},
        {Json{{"inviteesKyc", "12.50"}}, "+$12.5 cashback"},
        {Json{{"inviteesKyc", 12.5}}, "+$12.5 cashback"},
        {Json{{"inviteesFirstDeposit", "5%"}}, ""},
    };
    for (const auto& c : cases) {
        // The reward is replaced before the record is set and the row is older than both, so the
        // subtitle must follow the current configuration and not one remembered from the row's
        // creation.
        setInviteReward(c.config);
        row->setModel(std::make_shared<PXMEnticeeListDTO>());
        EXPECT_EQ(row->kycItem()->subtitleLabel()->text(), c.subtitle) << c.config.dump();
        // The same amount, written the same way, as the invitation steps name.
        if (*c.subtitle) EXPECT_EQ("+" + PXMEnticeFlowVW::kycRewardText(c.config) + " cashback", c.subtitle);
    }
}

// Masking depends on the length of the number and on the words of the name, and the nickname is
// shown as it is. The last part checks the title's styling and that a null record leaves it alone.
TEST_F(InviteProgressViewsTest, TheRowMasksNumberAndNameAndTakesTheRewardsFromTheConfiguration) {
    const auto row = makeRow();
    struct Case {
        std::optional<std::string> mobile;
        std::optional<std::string> name;
        std::string phone;
        std::string kycTitle;
    };
    // What stands before the dash is dropped. Of the ten digits 7700920001 the first three and
    // last four stay, around four stars; of the shorter 12345 and 123456 only the last two stay,
    // with a star for each other digit. In a name every word keeps its first letter, so Turing
    // becomes T and five stars. An absent and an empty name both leave the bare "KYC".
    for (const Case& c : {Case{"44-7700920001", "Alan Turing", "770****0001", "KYC(A*** T*****)"},
                          Case{"86-12345", std::nullopt, "***45", "KYC"},
                          Case{"123456", "", "****56", "KYC"},
                          Case{std::nullopt, "Ada", "", "KYC(A**)"}}) {
        auto invitee = std::make_shared<PXMEnticeeListDTO>();
        invitee->nickname = "Friend 1";
        invitee->mobile = c.mobile;
        invitee->name = c.name;
        row->setModel(invitee);
        EXPECT_EQ(row->phoneLabel()->text(), c.phone) << c.mobile.value_or("no number");
        // Read through the attributed text because the title carries two styles; its plain string
        // joins them.
        EXPECT_EQ(row->kycItem()->titleLabel()->attributedText().string(), c.kycTitle);
        EXPECT_EQ(row->nicknameLabel()->text(), "Friend 1");
    }
    // The records above hold no reward amounts, so these texts can only come from the
    // configuration written in SetUp.
    EXPECT_EQ(row->depositItem()->subtitleLabel()->text(), "+5% of the first deposit");
    EXPECT_EQ(row->kycItem()->subtitleLabel()->text(), "+$10 cashback");
    // The bracketed name is smaller and in the main colour; "KYC" keeps the title's look.
    auto named = std::make_shared<PXMEnticeeListDTO>();
    named->name = "Alan Turing";
    row->setModel(named);
    const ui::AttributedString title = row->kycItem()->titleLabel()->attributedText();
    EXPECT_EQ(title.attributesAt(0).font, ui::Font::system(15, ui::FontWeight::medium));
    // Index 4 is the first letter of the name: K, Y, C and the bracket take 0 to 3. Index 0 above
    // stands for the "KYC" part.
    EXPECT_EQ(title.attributesAt(4).font, ui::Font::system(12));
    EXPECT_EQ(title.attributesAt(4).foregroundColor, PXMThemeManager::sharedManager().mainColor);
    // Without a record nothing changes.
    row->setModel(nullptr);
    EXPECT_EQ(row->kycItem()->titleLabel()->attributedText().string(), "KYC(A*** T*****)");
}

// Rules as the broker's editor writes them: kept, replaced and dropped.
constexpr const char* kRulesHtml =
    "<p style=\"text-align:center\"><b style=\"font-size:30px\">How rewards work</b></p>"
    "<script>document.write('ran')</script><img src=\"https://example.com/banner.png\">"
    "<p>Get <span style=\"color:#FF902A\">$10</span> for each friend.<br>Read the "
    "<a href=\"https://example.com/terms\">terms</a>.</p>";

// Feeds the sample markup through the box and checks three things in turn: the text and its
// attributes, the height arithmetic, and what remains when there are no rules.
TEST_F(InviteProgressViewsTest, TheRulesBoxShowsTheTextInItsOwnStyleAndIsExactlyTextPlus25High) {
    auto rules = std::make_shared<PXMEnticeProgressRuleVW>(std::string(kRulesHtml));
    const ui::AttributedString text = rules->textView()->attributedText();
    // The end of the heading's paragraph and the line break each become one newline, while the
    // script and the image leave nothing behind, not even an empty line.
    EXPECT_EQ(text.string(), "How rewards work\nGet $10 for each friend.\nRead the terms.");
    // Every run is checked, since a single one that kept the heading's bold face or its size of 30
    // would also change the measured height.
    for (const auto& run : text.runs()) {
        EXPECT_EQ(run.attributes.font, ui::Font::system(13)) << "bold and large text come out in 13 regular";
        // An ASSERT, because the next lines dereference the paragraph style.
        ASSERT_TRUE(run.attributes.paragraphStyle);
        EXPECT_EQ(run.attributes.paragraphStyle->alignment, ui::TextAlignment::natural) << "centring is dropped";
        EXPECT_EQ(run.attributes.paragraphStyle->lineSpacing, 3);
    }
    // Colour and link are the two things kept from the markup. They are looked up by the position
    // of their words, so the check does not depend on how the text is split into runs.
    EXPECT_EQ(text.attributesAt(static_cast<std::size_t>(text.rangeOf("$10")->location)).foregroundColor,
              ui::Color::fromHex("FF902A"));
    EXPECT_EQ(text.attributesAt(static_cast<std::size_t>(text.rangeOf("terms")->location)).link,
              "https://example.com/terms");

    // The box: the text's height at the width less 72, plus 1, plus 24.
    const double textHeight = ui::TextLayout(text, {375 - 72, ui::TextLayout::unlimited}).size().height;
    EXPECT_NEAR(rules->textViewHeightForWidth(375), textHeight + 25, 1e-9);
    // The text has at least three lines in 13 points, so a height of 39 or less would mean that it
    // was not really laid out and that the sum above proved little.
    EXPECT_GT(textHeight, 3 * 13);
    // The box is given the height it asks for itself, so the frames below test sizeThatFits and
    // the layout against each other.
    rules->setFrame({0, 0, 375, rules->sizeThatFits({375, 0}).height});
    window->view()->addSubview(rules);
    rules->layoutIfNeeded();
    EXPECT_NEAR(rules->textView()->frame().height(), textHeight + 25, 1e-9);
    // 12 points stay free between the text and the lower edge of the box.
    EXPECT_NEAR(rules->textView()->frame().maxY() + 12, rules->frame().height(), 1e-9);

    // Missing or unreadable rules leave an empty box 25 high.
    for (const std::optional<std::string>& html : {std::optional<std::string>(), std::optional<std::string>(""),
                                                   std::optional<std::string>("   ")}) {
        auto empty = std::make_shared<PXMEnticeProgressRuleVW>(html);
        EXPECT_TRUE(empty->textView()->attributedText().empty());
        // With no text height left, only the constant part remains: 0 + 1 + 24 = 25.
        EXPECT_EQ(empty->textViewHeightForWidth(375), 25);
    }
}

// A link of the rules opens outside the app, through the URL opener.
TEST_F(InviteProgressViewsTest, ATappedLinkOfTheRulesOpensOutsideTheApp) {
    // The link text is long on purpose, so a tap a little way into the first line is sure to land
    // on it.
    auto rules = std::make_shared<PXMEnticeProgressRuleVW>(
        std::string("<p><a href=\"https://example.com/terms\">Terms and conditions of the programme</a></p>"));
    rules->setFrame({0, 100, 375, rules->sizeThatFits({375, 0}).height});
    window->view()->addSubview(rules);
    window->layoutIfNeeded();
    ui::Application& application = ui::Application::shared();
    // The list of opened URLs belongs to the shared application object. It is emptied before the
    // tap so that only this tap counts, and again afterwards for the tests that follow.
    application.clearOpenedURLs();
    // The tap is given in window coordinates, and the box lies at y 100 with the text view further
    // down inside it, so the text view's bounds are converted first.
    const ui::Rect box = rules->textView()->convertRectTo(rules->textView()->bounds(), nullptr);
    // The 12 on each axis steps over the inset around the text; 20 to the right and 6 down then
    // lie within the first line of 13-point text.
    driver->tapAt({box.x() + 12 + 20, box.y() + 12 + 6});
    EXPECT_EQ(application.openedURLs(), std::vector<std::string>{"https://example.com/terms"});
    application.clearOpenedURLs();
}

// The totals panel is part of the rules box and must work even when there are no rules, hence the
// nullopt. Before any record both figures are dashes.
TEST_F(InviteProgressViewsTest, TotalsShowMoneyOrDashesAndTheCaptionsStay) {
    auto rules = std::make_shared<PXMEnticeProgressRuleVW>(std::nullopt);
    const auto& panel = *rules->dataView();
    EXPECT_EQ(panel.cashBonusLabel()->text(), "--");
    EXPECT_EQ(panel.cashBackLabel()->text(), "--");
    EXPECT_EQ(panel.cashBonusTextLabel()->text(), "Total Cash bonus($)");
    EXPECT_EQ(panel.cashBackTextLabel()->text(), "Total cashback($)");
    struct Case {
        std::string value;
        std::string shown;
    };
    // Zero is a real amount and reads "$0.00"; only an empty or unreadable text gives dashes.
    // Amounts get two decimals and a thousands comma, as 1234.5 shows.
    for (const Case& c : {Case{"1234.5", "$1,234.50"}, Case{"0", "$0.00"}, Case{"", "--"}, Case{"abc", "--"}}) {
        auto summary = std::make_shared<PXMEnticerDataDTO>();
        summary->totalCashBonus = c.value;
        summary->totalCashBack = c.value;
        rules->setDataModel(summary);
        EXPECT_EQ(panel.cashBonusLabel()->text(), c.shown) << c.value;
        EXPECT_EQ(panel.cashBackLabel()->text(), c.shown) << c.value;
    }
    rules->setDataModel(nullptr);
    EXPECT_EQ(panel.cashBonusLabel()->text(), "--") << "the last record's figures stay without a new one";
}

// The card has one number label with two sources: the overall summary writes a count into it, the
// month summary a sum of money. A null record leaves the label as it was in both cases.
TEST_F(InviteProgressViewsTest, TheAvatarCardCountsInvitesAndKeepsItsFiguresWithoutARecord) {
    PXMEnticeProgressAvatarVW card;
    EXPECT_EQ(card.frame().size, (ui::Size{375 - 24, 84}));
    EXPECT_EQ(card.numberLabel()->text(), "");
    EXPECT_EQ(card.textLabel()->text(), "Friends invited");
    auto summary = std::make_shared<PXMEnticerDataDTO>();
    // A count of zero must appear as "0" and not like the empty label seen before the first
    // record.
    summary->inviteCount = 0;
    card.setDataModel(summary);
    EXPECT_EQ(card.numberLabel()->text(), "0");
    summary = std::make_shared<PXMEnticerDataDTO>();
    summary->inviteCount = 45;
    card.setDataModel(summary);
    EXPECT_EQ(card.numberLabel()->text(), "45");
    card.setDataModel(nullptr);
    EXPECT_EQ(card.numberLabel()->text(), "45");
    // A month summary shows the month's total cash as money, "--" without one.
    auto month = std::make_shared<PXMEnticerDataMonthDTO>();
    month->monthTotalCash = "32.5";
    card.setModel(month);
    EXPECT_EQ(card.numberLabel()->text(), "$32.50");
    // A month record without a total is not the same as no record: it replaces the $32.50 shown
    // before with dashes.
    card.setModel(std::make_shared<PXMEnticerDataMonthDTO>());
    EXPECT_EQ(card.numberLabel()->text(), "--");
    card.setModel(nullptr);
    EXPECT_EQ(card.numberLabel()->text(), "--");
}

// The bar keeps the selected index and reports the code of the chip, not its title. The selection
// method is called directly, with the section and item a tap on the collection would give.
TEST_F(InviteProgressViewsTest, TheFilterBarCallsItsBlockOnEveryTapWithTheChipsCode) {
    const auto bar = PXMEnticeProgressHeaderVW::create();
    EXPECT_EQ(bar->frame().size, (ui::Size{375, 62}));
    window->view()->addSubview(bar);
    window->layoutIfNeeded();
    std::vector<std::string> names;
    // A chip without a name would show up as an empty text in the comparison instead of ending the
    // test.
    for (const auto& chip : bar->datas()) names.push_back(chip.categoryName.value_or(""));
    EXPECT_EQ(names, (std::vector<std::string>{"All", "Not yet", "Completed"}));
    // Without a block the highlight still moves.
    bar->didSelectItemAtIndexPath(*bar->collection(), {0, 1});
    EXPECT_EQ(bar->selectIndex(), 1);
    std::vector<std::string> codes;
    bar->filterBlock = [&codes](const std::string& code) { codes.push_back(code); };
    // Index 2 comes twice to show that choosing the selected chip again still reports. "All" has
    // the empty code, so the third entry is an empty text and not a missing call.
    for (const int index : {2, 2, 0, 1}) bar->didSelectItemAtIndexPath(*bar->collection(), {0, index});
    EXPECT_EQ(codes, (std::vector<std::string>{"COMPLETED", "COMPLETED", "", "INCOMPLETE"}));
    // The last index tapped stays selected, so the highlight and the last reported code,
    // INCOMPLETE, agree.
    EXPECT_EQ(bar->selectIndex(), 1);
}

}  // namespace

namespace {

// Covers the summary view on its own: its dashes before a value arrives, and then how heading,
// panel and the two texts in the panel lie relative to each other.
TEST_F(InviteProgressViewsTest, TheProgressSummaryShowsItsTotalInThePanelUnderTheHeading) {
    auto summary = std::make_shared<PXMEnticeProgressVW>();
    EXPECT_EQ(summary->valueLabel()->text(), "--");
    EXPECT_EQ(summary->titleLabel()->text(), "Invitation progress");
    EXPECT_EQ(summary->textLabel()->text(), "Total reward");
    // The height is asked for while the value is still dashes, so the longer text set below has to
    // fit without a taller view.
    const double height = summary->sizeThatFits({375, 0}).height;
    summary->setFrame({0, 0, 375, height});
    summary->valueLabel()->setText("$45.00 First deposit cash");
    window->view()->addSubview(summary);
    summary->layoutIfNeeded();
    EXPECT_NEAR(summary->container()->frame().height(), 45, 1e-9);
    EXPECT_NEAR(summary->container()->frame().maxY(), height, 1e-9);
    // The panel starts at least 10 below the heading. The tiny allowance only absorbs
    // floating-point rounding.
    EXPECT_GE(summary->container()->frame().y(), summary->titleLabel()->frame().maxY() + 10 - 1e-9);
    // The caption has to end before the value begins, which the long value text puts to the test.
    EXPECT_LE(summary->textLabel()->frame().maxX(), summary->valueLabel()->frame().x());
}

}  // namespace
