/*
 * These tests check the live room's quiz from the watch-time record to the final result: the
 * milestone panel, the marking of options, the text submitted, the cash-back wording and the mode
 * in which the quiz opens. Small builders create the records from JSON, so the conversion of raw
 * values into models is exercised too. Much of the logic is reached through static functions that
 * take the current time or the mode as an argument, which lets boundaries be tested without
 * waiting. The views are created without being added to a window, and their labels and buttons are
 * read directly after an update.
 */
#include "../../../KeyWindowTest.h"
#include "Business/Other/Live/DTO/PXMLiveStreamAnswerDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamDetailModel.h"
#include "Business/Other/Live/DTO/PXMLiveStreamRewardProgressDTO.h"
#include "Business/Other/Live/VC/Answer/PXMLiveStreamAnswerResultVC.h"
#include "Business/Other/Live/VC/Answer/PXMLiveStreamAnswerVC.h"
#include "Business/Other/Live/VC/Room/PXMLiveStreamVC.h"
#include "Business/Other/Live/VW/Answer/PXMLiveStreamAnswerCL.h"
#include "Business/Other/Live/VW/Answer/PXMLiveStreamAnswerPopup.h"
#include "Business/Other/Live/VW/Answer/PXMLiveStreamAnswerSNHD.h"
#include "Business/Other/Live/VW/Answer/PXMLiveStreamAnswerUnfoldVW.h"
#include "Business/Other/Live/VW/Answer/PXMLivingAnswerAnalysisSectionFooter.h"
#include "Business/Other/Live/VW/Answer/PXMLivingAnswerItemView.h"
#include "Business/Other/Live/VW/Answer/PXMLivingAnswerProgressView.h"
#include "Business/Common/View/PXMLabel.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/Device.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// Takes seconds for readable tests and stores milliseconds, the unit the record carries. The extra
// keys are written last, so they can replace a default as well as add to it: passing
// questionReward as "" turns the quiz off. The result is dereferenced unchecked, so the JSON must
// be one the model accepts.
PXMLiveStreamRewardProgressDTO progressRecord(int64_t watchedSeconds, Json list, Json extra = Json::object()) {
    Json json = {{"rewardList", std::move(list)}, {"totalWatchTime", watchedSeconds * 1000}, {"questionReward", "5.0"}};
    for (const auto& [key, value] : extra.items()) json[key] = value;
    return *PXMBaseDTO::modelWithJSON<PXMLiveStreamRewardProgressDTO>(json);
}

// Three milestones at 5, 10 and 20 minutes, of which the last stands for the quiz. Only their
// states vary. The rewards are text, and "2.50" keeps its trailing zero so that tests can see
// whether a view reformats it.
Json milestones(const char* first, const char* second, const char* quiz) {
    return Json::array({{{"time", 5}, {"status", first}, {"rewardCashBack", "1"}},
                        {{"time", 10}, {"status", second}, {"rewardCashBack", "2.50"}},
                        {{"time", 20}, {"status", quiz}, {"rewardCashBack", "5.0"}}});
}

// A question with three options and no choice made. Tests add userAnswer, answer or analyze
// through the extra keys, which also replace defaults such as id and sort.
PXMLiveStreamAnswerDTO question(Json extra = Json::object()) {
    Json json = {{"id", 901}, {"sort", 2}, {"questionName", "Q"},
                 {"options", Json::array({{{"option", "A"}, {"content", "one"}},
                                          {{"option", "B"}, {"content", "two"}},
                                          {{"option", "C"}, {"content", "three"}}})}};
    for (const auto& [key, value] : extra.items()) json[key] = value;
    return *PXMBaseDTO::modelWithJSON<PXMLiveStreamAnswerDTO>(json);
}

class LiveQuizViewsTest : public KeyWindowTest {
protected:
    // English and UTC are fixed because the tests compare whole sentences and an opening time of
    // 22:13.
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        ASSERT_TRUE(core::Device::current().setTimeZoneOverride("UTC"));
    }
    // Clears the process-wide overrides before the base fixture is torn down, so that later tests
    // do not inherit them.
    void TearDown() override {
        core::Device::current().setTimeZoneOverride(std::nullopt);
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
};

TEST_F(LiveQuizViewsTest, WatchedSecondsComeOnlyFromTheMillisecondsAndTheQuizIsAheadByWholeMinutes) {
    struct Case {
        int64_t watchedMs;
        int64_t seconds;
        int64_t minutesLeft;
    };
    // Milliseconds are cut to whole seconds, and seconds to whole minutes, before the minutes are
    // taken from the quiz's 20. So 59,999 ms is 59 s and 0 minutes, leaving 20, and 60,000 ms
    // leaves 19. At 1259 s, 20 whole minutes have passed and 0 are left; at 1799 s it is 29, which
    // gives -9, so the result is not held at zero.
    for (const Case& c : {Case{59'999, 59, 20}, Case{60'000, 60, 19}, Case{600'000, 600, 10},
                          Case{1'259'000, 1259, 0}, Case{1'799'000, 1799, -9}}) {
        // The JSON also carries a key named after the derived value. Its 99999 must be ignored,
        // since the seconds have to follow from totalWatchTime.
        auto record = *PXMBaseDTO::modelWithJSON<PXMLiveStreamRewardProgressDTO>(
            {{"rewardList", milestones("UN_RECEIVE", "UN_RECEIVE", "UN_RECEIVE")},
             {"totalWatchTime", c.watchedMs},
             {"u_totalWatchTime", 99999}});
        EXPECT_EQ(record.u_totalWatchTime(), c.seconds) << c.watchedMs;
        EXPECT_EQ(record.minutesBeforeQuiz(), c.minutesLeft) << c.watchedMs;
        // The record has milestones but no questionReward, and the milestones alone do not make a
        // quiz.
        EXPECT_FALSE(record.hasQuiz());
    }
    // With no milestones there is no quiz minute to count towards, and the result tests false.
    EXPECT_FALSE(progressRecord(0, Json::array()).minutesBeforeQuiz());
}

TEST_F(LiveQuizViewsTest, TheBarFillsBetweenMilestonesAndThePillsTakeTheMainColourOnceReached) {
    struct Case {
        int64_t seconds;
        double fills[4];
        bool reached[3];
    };
    const auto& theme = PXMThemeManager::sharedManager();
    // The first three segments cover 0 to 5, 5 to 10 and 10 to 20 minutes. At 450 s the first is
    // full and the second holds (450 - 300) / 300 = 0.5. At 299 s the first pill is still
    // unreached, while exactly 1200 s reaches the third. The fourth segment has no length of its
    // own: it is empty at 1200 s and full one second later.
    for (const Case& c : {Case{450, {1, 0.5, 0, 0}, {true, false, false}},
                          Case{299, {299.0 / 300, 0, 0, 0}, {false, false, false}},
                          Case{1200, {1, 1, 1, 0}, {true, true, true}},
                          Case{1201, {1, 1, 1, 1}, {true, true, true}}}) {
        auto panel = PXMLiveStreamAnswerUnfoldVW::create();
        // The states are the same in every case and partly contradict the times: the first is
        // CAN_RECEIVE even at 299 s, and the last two are UN_RECEIVE at 1200 s. The pill colours
        // must therefore come from the watched time.
        panel->update(progressRecord(c.seconds, milestones("CAN_RECEIVE", "UN_RECEIVE", "UN_RECEIVE")), 0);
        for (std::size_t index = 0; index < 4; ++index) {
            EXPECT_DOUBLE_EQ(panel->progress(index)->progress(), c.fills[index]) << c.seconds << " segment " << index;
        }
        for (std::size_t index = 0; index < 3; ++index) {
            EXPECT_EQ(panel->item(index)->amountLabel()->backgroundColor() == theme.mainColor, c.reached[index])
                << c.seconds << " pill " << index;
        }
    }
}

TEST_F(LiveQuizViewsTest, APanelHidesForARecordWithoutExactlyThreeMilestones) {
    // One list too short and one too long; the panel has a fixed set of three pills, so neither
    // can be shown.
    for (const Json& list : {Json::array({{{"time", 5}}, {{"time", 10}}}),
                             Json::array({{{"time", 5}}, {{"time", 10}}, {{"time", 20}}, {{"time", 30}}})}) {
        auto panel = PXMLiveStreamAnswerUnfoldVW::create();
        panel->update(progressRecord(450, list), 0);
        EXPECT_TRUE(panel->isHidden()) << list.size();
    }
}

TEST_F(LiveQuizViewsTest, AMilestoneShowsItsMinutesAClaimLinkOrACheckMarkByItsState) {
    auto panel = PXMLiveStreamAnswerUnfoldVW::create();
    // The state decides what a button shows, not the time: 650 s is past the 10 minute mark, yet
    // the second milestone still reads "10min" because it is UN_RECEIVE. The received one has no
    // title and cannot be tapped.
    panel->update(progressRecord(650, milestones("RECEIVED", "UN_RECEIVE", "CAN_RECEIVE")), 0);
    EXPECT_FALSE(panel->item(0)->button()->isEnabled());
    EXPECT_EQ(panel->item(0)->button()->currentTitle(), std::nullopt);
    EXPECT_EQ(panel->item(1)->button()->currentTitle(), "10min");
    EXPECT_FALSE(panel->item(1)->button()->isSelected());
    EXPECT_TRUE(panel->item(2)->button()->isSelected());
    // The last milestone offers the quiz instead of a claim because the record's default
    // questionReward is not empty.
    EXPECT_EQ(panel->item(2)->button()->currentAttributedTitle()->string(), "Answer>>");
    EXPECT_EQ(panel->item(1)->amountLabel()->text(), "+$2.50");
    EXPECT_EQ(panel->item(2)->amountLabel()->text(), "+$5.0");
    EXPECT_FALSE(panel->bubbleLabel()->isHidden());

    // Without a quiz the last milestone claims like the others; the callout goes.
    auto noQuiz = progressRecord(1300, milestones("UN_RECEIVE", "UN_RECEIVE", "CAN_RECEIVE"), {{"questionReward", ""}});
    // The same panel is updated again, so this also checks that the callout shown before is
    // hidden.
    panel->update(noQuiz, 0);
    EXPECT_EQ(panel->item(2)->button()->currentAttributedTitle()->string(), "Claim");
    EXPECT_TRUE(panel->bubbleLabel()->isHidden());

    // Once answered, the quiz pill shows what was earned.
    panel->update(progressRecord(1300, milestones("UN_RECEIVE", "UN_RECEIVE", "RECEIVED"), {{"answerRewardCashback", "2.50"}}),
                  0);
    // The earned 2.50 takes the place of the 5.0 that the milestone offers.
    EXPECT_EQ(panel->item(2)->amountLabel()->text(), "+$2.50");
}

TEST_F(LiveQuizViewsTest, TheQuizLinkNamesTheOpeningTimeOnlyWhileItLiesAhead) {
    const double opening = 1'700'000'000'000;  // 22:13:20 UTC
    // One second before the opening the link names the time, without its seconds. At the opening
    // instant itself the time is already dropped, and an opening of 0 counts as none set.
    EXPECT_EQ(PXMLivingAnswerItemView::answerLinkText(opening, 1'699'999'999'000), "22:13 Answer>>");
    EXPECT_EQ(PXMLivingAnswerItemView::answerLinkText(opening, 1'700'000'000'000), "Answer>>");
    EXPECT_EQ(PXMLivingAnswerItemView::answerLinkText(0, 1'700'000'000'000), "Answer>>");
}

TEST_F(LiveQuizViewsTest, OptionsAreMarkedByModeWithTheCorrectMarkFirst) {
    struct Case {
        const char* userAnswer;
        const char* answer;
        unsigned type;
        const char* option;
        const char* background;
        const char* image;
    };
    // Type 0 marks the user's choice, type 1 marks nothing even when choice and answer agree, and
    // type 2 compares the two. In type 2 a choice that is also correct gets the complete icon, a
    // wrong choice the error icon, and the correct option is marked even if nothing was chosen.
    // The last case has choice, answer and option all empty: they are equal, but must not count as
    // a match.
    for (const Case& c : {Case{"B", "", 0, "B", "F3F7FF", "icon_answer_selected"},
                          Case{"B", "", 0, "A", "", nullptr},
                          Case{"B", "B", 1, "B", "", nullptr},
                          Case{"B", "B", 2, "B", "F3F7FF", "icon_answer_complete"},
                          Case{"A", "B", 2, "A", "FFE8E8", "icon_answer_error"},
                          Case{"A", "B", 2, "C", "", nullptr},
                          Case{"", "B", 2, "B", "F3F7FF", "icon_answer_complete"},
                          Case{"", "", 2, "", "", nullptr}}) {
        const auto model = question({{"userAnswer", c.userAnswer}, {"answer", c.answer}});
        PXMLiveStreamAnswerOptionDTO option;
        option.option = c.option;
        const auto marking = PXMLiveStreamAnswerCL::markingFor(model, option, c.type);
        EXPECT_EQ(marking.background, c.background) << c.type << c.option;
        // A null image stands for no icon. It has to become an empty optional here, because a
        // std::string cannot be built from a null pointer.
        EXPECT_EQ(marking.statusImage, c.image ? std::optional<std::string>(c.image) : std::nullopt) << c.type << c.option;
    }
}

TEST_F(LiveQuizViewsTest, AReusedRowShowsItsKeyAgainWhenNoLongerMarked) {
    auto cell = PXMBaseTVCL::create<PXMLiveStreamAnswerCL>(ui::TableViewCellStyle::standard, "row");
    auto model = question({{"userAnswer", "A"}});
    // Option A is the user's choice, so the icon takes the place of the option's letter.
    cell->handle(model, model.options[0], 0);
    EXPECT_TRUE(cell->optionLabel()->isHidden());
    EXPECT_FALSE(cell->statusImageView()->isHidden());
    // The same cell now shows option B, which is unmarked. Both visibility changes must be undone,
    // or a recycled row would keep the icon of the option it showed before.
    cell->handle(model, model.options[1], 0);
    EXPECT_FALSE(cell->optionLabel()->isHidden());
    EXPECT_TRUE(cell->statusImageView()->isHidden());
    EXPECT_EQ(cell->optionLabel()->text(), "B");
    EXPECT_EQ(cell->titleLabel()->text(), "two");
}

TEST_F(LiveQuizViewsTest, QuestionHeadersAndExplanationsReadAsNumberedLines) {
    auto header = PXMBaseTableViewHFVW::create<PXMLiveStreamAnswerSNHD>("header");
    header->setModel(question({{"sort", 1}, {"questionName", "Q"}}));
    EXPECT_EQ(header->titleLabel()->text(), "1.Q");
    // The header's height must exceed the fixed 43 points, leaving room for the question's own
    // text.
    EXPECT_GT(PXMLiveStreamAnswerSNHD::viewHeightWithModel(question()), 27 + 16);

    auto footer = PXMBaseTableViewHFVW::create<PXMLivingAnswerAnalysisSectionFooter>("footer");
    footer->setModel(question({{"answer", "B"}, {"analyze", "Because."}}));
    EXPECT_EQ(footer->analysisLabel()->text(), "Answer: B\nExplanation: Because.");
}

TEST_F(LiveQuizViewsTest, TheSubmissionListsEveryQuestionAndSubmitNeedsEveryChoice) {
    std::vector<PXMLiveStreamAnswerDTO> questions = {question({{"id", 1}, {"userAnswer", "A"}}), question({{"id", 2}})};
    EXPECT_FALSE(PXMLiveStreamAnswerVC::allAnswered(questions));
    // The second question has no choice, yet it is listed with an empty one. Numeric ids go out as
    // text. Parsing both sides makes spacing irrelevant, while ordered_json still compares the
    // order of the keys.
    EXPECT_EQ(Json::parse(PXMLiveStreamAnswerVC::answerListText(questions)),
              Json::parse(R"([{"questionId":"1","chooseAnswer":"A"},{"questionId":"2","chooseAnswer":""}])"));
    questions[1].userAnswer = "C";
    EXPECT_TRUE(PXMLiveStreamAnswerVC::allAnswered(questions));
    // A question without options can never be answered.
    questions.push_back(*PXMBaseDTO::modelWithJSON<PXMLiveStreamAnswerDTO>({{"id", 3}}));
    EXPECT_FALSE(PXMLiveStreamAnswerVC::allAnswered(questions));
}

TEST_F(LiveQuizViewsTest, TheResultReadsTheCashBackAsExactDecimalText) {
    struct Case {
        Json data;
        const char* cashback;
        int64_t trueCount;
    };
    // Amounts lose trailing zeros whether they arrive as numbers or as text: 5.0 gives "5" and
    // "2.50" gives "2.5". The count is read from either form too, so "2" becomes 2. Unreadable or
    // absent values end as "0" and 0, not as an error.
    for (const Case& c : {Case{{{"cashback", 5.0}, {"trueCount", 3}}, "5", 3},
                          Case{{{"cashback", "2.50"}, {"trueCount", "2"}}, "2.5", 2},
                          Case{{{"cashback", 12.5}, {"trueCount", 1}}, "12.5", 1},
                          Case{{{"cashback", 3}}, "3", 0},
                          Case{{{"cashback", "abc"}, {"trueCount", "x"}}, "0", 0},
                          Case{Json::object(), "0", 0}}) {
        EXPECT_EQ(PXMLiveStreamAnswerResultVC::cashbackText(&c.data), c.cashback) << c.data.dump();
        EXPECT_EQ(PXMLiveStreamAnswerResultVC::trueCountOf(&c.data), c.trueCount) << c.data.dump();
    }
    // A missing response is accepted as a null pointer and reads like an empty one.
    EXPECT_EQ(PXMLiveStreamAnswerResultVC::cashbackText(nullptr), "0");
    EXPECT_EQ(PXMLiveStreamAnswerResultVC::resultText(0, "0"), "Correct answers: 0\n+$0 cashback");
}

TEST_F(LiveQuizViewsTest, ThePopUpNamesTheMinutesAndTheRewardIn315Points) {
    auto popup = PXMLiveStreamAnswerPopup::initWithTime("10", std::string("5"), {});
    EXPECT_EQ(popup->subtitleLabel()->text(),
              "Watch 10 more minutes to answer, answer all correctly for $5 cashback");
    // Without a reward the wording keeps its dollar sign and just leaves out the amount.
    EXPECT_EQ(PXMLiveStreamAnswerPopup::cashText(std::nullopt), "$ cashback");
    EXPECT_DOUBLE_EQ(popup->frame().width(), PXMLiveStreamAnswerPopup::kWidth);
}

TEST_F(LiveQuizViewsTest, TheQuizOpensInReviewWithAResultElseByTheOpeningTime) {
    auto room = PXMLiveStreamVC::instanceWithParms(PXMURLQueryHelper::QueryDic{{"recordId", "1024"}});
    // The result is discarded; the call is made for its effect, so that the room has its view
    // before the models arrive.
    room->view();
    room->setDetailModel(*PXMBaseDTO::modelWithJSON<PXMLiveStreamDetailModel>(
        {{"id", 1024}, {"status", "LIVING"}, {"answerTime", "1700000000000"}}));
    room->setProgressModel(progressRecord(1200, milestones("UN_RECEIVE", "UN_RECEIVE", "CAN_RECEIVE")));
    // The opening time is inclusive: one millisecond before it the quiz is a preview, and at that
    // exact instant it can be answered.
    EXPECT_EQ(room->answerModeAt(1'699'999'999'999), PXMLiveStreamAnswerVC::kPreview);
    EXPECT_EQ(room->answerModeAt(1'700'000'000'000), PXMLiveStreamAnswerVC::kAnswering);
    room->setProgressModel(progressRecord(1200, milestones("UN_RECEIVE", "UN_RECEIVE", "RECEIVED"),
                                          {{"answerRewardCashback", "5"}}));
    // Time 0 lies long before the opening and would mean a preview by the clock alone, so the
    // result in the progress record must be looked at first.
    EXPECT_EQ(room->answerModeAt(0), PXMLiveStreamAnswerVC::kReview);
}

}  // namespace
