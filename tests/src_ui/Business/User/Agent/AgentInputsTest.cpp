/*
 * Drives the agent review's rating panel, text box and photo slots in a laid-out window and reads
 * back the stars, labels and cells a user would see. Touches and keystrokes go through the
 * inherited driver, which works on views already added to the window, so each of these tests shows
 * its view first. The photo tests extend the same fixture with one panel that is built after the
 * window and the language are in place. Where several cases run in a loop, either a new view is
 * made per case or the shared one must fully replace its earlier state.
 */
#include "../../../KeyWindowTest.h"
#include "Business/User/Agent/DTO/PXMUserAgentEvaluationDTO.h"
#include "Business/User/Agent/VW/PXMUserAgentEvaluationVW.h"
#include "Business/User/Agent/VW/PXMUserAgentImageVW.h"
#include "Business/User/Agent/VW/PXMUserAgentItemVW.h"
#include "Business/User/Agent/VW/PXMUserAgentRatingVW.h"
#include "Business/User/Me/VW/PXMFeedbackImagCL.h"
#include "Info/BundleEx.h"
#include "Util/Utf16.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextView.h"
#include "ui/kit/StarRatingView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The agent review's inputs in a shown window: the star rows, the text and
// the photo slots.
class AgentInputsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // The expected texts are English, so the language is fixed before a test body creates its
        // views.
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        // Clearing the choice keeps it from carrying over into tests that run later in the same
        // process.
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    template <typename View>
    std::shared_ptr<View> shown(std::shared_ptr<View> view) {
        // The layout pass has to follow the insertion: onStar divides the row's width into slots,
        // so it needs final frames. The same pointer is returned, so a view can be created and
        // shown in one expression.
        window->view()->addSubview(view);
        window->layoutIfNeeded();
        return view;
    }
    // The window point at fraction of star (0-based) of the row, across.
    ui::Point onStar(const ui::StarRatingView& row, int star, double across) {
        // Each star owns an equal slot, and across is measured over the star's own side from the
        // slot's left edge. In a 144 point row of five stars a slot is 28.8, so star 2 starts at x
        // 57.6. The side is capped at the slot, so a fraction below 1 never lands on the next
        // star.
        const double slot = row.bounds().width() / row.numberOfStars();
        const double side = std::min(slot, PXMUserAgentRatingVW::kStarSize);
        return row.convertPointTo({star * slot + across * side, row.bounds().height() / 2}, window->view().get());
    }
};

TEST_F(AgentInputsTest, ANewPanelShowsFiveFullStarsAndFiveOnBothRows) {
    const auto panel = shown(PXMUserAgentRatingVW::create());
    for (const auto& row : {panel->speedRateView(), panel->attitudeRateView()}) {
        EXPECT_EQ(row->fullStars(), 5);
        EXPECT_FALSE(row->showsHalfStar());
    }
    EXPECT_EQ(panel->speedScoreLabel()->text(), "5.0");
    EXPECT_EQ(panel->attitudeScoreLabel()->text(), "5.0");
    // The width scales with the screen, so 144 holds for the default 375 points; the small screen
    // test below covers another width.
    EXPECT_DOUBLE_EQ(panel->speedRateView()->frame().width(), 144) << "375 points wide screen";
    EXPECT_DOUBLE_EQ(panel->frame().height(), PXMUserAgentRatingVW::kHeight);
}

// Touches set half steps on the touched row only; with touch off nothing changes.
TEST_F(AgentInputsTest, TouchingAStarSetsHalfStepsOnThatRowOnly) {
    struct Case {
        int star;
        double across;
        int fullStars;
        bool half;
        const char* text;
    };
    // The score is the touched position rounded up to the next half: 2 + 0.75 gives 3.0, 2 + 0.25
    // gives 2.5, 0 + 0.1 gives 0.5 and 4 + 0.9 gives 5.0.
    const Case cases[] = {
        {2, 0.75, 3, false, "3.0"},  // right half of the third star
        {2, 0.25, 2, true, "2.5"},   // left half of the third star
        {0, 0.1, 0, true, "0.5"},    // the lowest step is half a star, never none
        {4, 0.9, 5, false, "5.0"},
    };
    for (const Case& each : cases) {
        // A new panel per case starts both rows at 5.0, so the untouched row can be compared with
        // a fixed value.
        const auto panel = shown(PXMUserAgentRatingVW::create());
        driver->tapAt(onStar(*panel->speedRateView(), each.star, each.across));
        EXPECT_EQ(panel->speedRateView()->fullStars(), each.fullStars) << each.text;
        EXPECT_EQ(panel->speedRateView()->showsHalfStar(), each.half) << each.text;
        EXPECT_EQ(panel->speedScoreLabel()->text(), each.text);
        EXPECT_EQ(panel->attitudeScoreLabel()->text(), "5.0") << "the other row stays";
        EXPECT_EQ(panel->attitudeRateView()->fullStars(), 5);
        // Without this the old panel would stay in the window, at the same place as the next
        // case's panel.
        panel->removeFromSuperview();
    }
}

TEST_F(AgentInputsTest, DraggingAcrossTheStarsFollowsTheFinger) {
    const auto panel = shown(PXMUserAgentRatingVW::create());
    const auto& row = *panel->attitudeRateView();
    // The drag runs from position 4.8 to 1.3, and only the end counts: 1.3 rounds up to 1.5.
    driver->drag(onStar(row, 4, 0.8), onStar(row, 1, 0.3));
    EXPECT_EQ(row.fullStars(), 1);
    EXPECT_TRUE(row.showsHalfStar());
    EXPECT_EQ(panel->attitudeScoreLabel()->text(), "1.5");
}

TEST_F(AgentInputsTest, WithTouchOffStarsIgnoreTouchesAndScoresChangeOnlyTheStars) {
    const auto panel = shown(PXMUserAgentRatingVW::create());
    panel->setCanTouch(false);
    // With touch on, this tap would give 1.5, so an unchanged 5.0 shows that it was ignored.
    driver->tapAt(onStar(*panel->speedRateView(), 1, 0.25));
    EXPECT_EQ(panel->speedRateView()->fullStars(), 5);
    EXPECT_EQ(panel->speedScoreLabel()->text(), "5.0");
    // setScore takes a fraction of the full row, here 4.5 / 5 = 0.9. It moves the stars only; the
    // score label keeps its 5.0.
    panel->speedRateView()->setScore(PXMUserAgentRatingVW::fractionOfRating("4.5"));
    EXPECT_EQ(panel->speedRateView()->fullStars(), 4);
    EXPECT_TRUE(panel->speedRateView()->showsHalfStar());
    EXPECT_EQ(panel->speedScoreLabel()->text(), "5.0");
}

TEST_F(AgentInputsTest, RatingTextsBecomeClampedStarFractions) {
    // The fraction is the number divided by five and held within 0 to 1: "6" would be 1.2 and
    // becomes 1. Empty, missing and non-numeric texts count as 0.
    const std::pair<std::optional<std::string>, double> cases[] = {
        {"4.5", 0.9}, {"6", 1.0}, {"-1", 0.0}, {"", 0.0}, {std::nullopt, 0.0}, {"fast", 0.0}, {"2.5", 0.5}};
    for (const auto& [text, fraction] : cases) {
        EXPECT_DOUBLE_EQ(PXMUserAgentRatingVW::fractionOfRating(text), fraction) << text.value_or("(none)");
    }
}

TEST_F(AgentInputsTest, StarRowsAreNarrowerOnSmallScreensAndTilesHalfTheCard) {
    // The size must be set before the panel is created. The row then measures 320 * 144 / 375 =
    // 122.88 points.
    ui::Screen::main().setPortraitSize({320, 568});
    const auto panel = shown(PXMUserAgentRatingVW::create());
    EXPECT_DOUBLE_EQ(panel->speedRateView()->frame().width(), 320 * 144.0 / 375);
    // The tile's numbers belong to the default screen. The check above is an EXPECT, so this line
    // is reached even when it fails.
    ui::Screen::main().restoreDefaults();
    const auto tile = PXMUserAgentItemVW::create();
    EXPECT_DOUBLE_EQ(tile->frame().width(), 150);
    EXPECT_DOUBLE_EQ(tile->frame().height(), 64.5);
}

// The text box: at most 200 units, cut only once no input method composes;
// an earlier review is shown whole.
TEST_F(AgentInputsTest, TheReviewTextKeepsItsFirst200UnitsOnceCommitted) {
    const auto input = shown(PXMUserAgentEvaluationVW::create());
    ui::TextView& text = *input->textView();
    EXPECT_EQ(input->textNumLabel()->text(), "0/200");
    // Typed text goes to the first responder, so nothing after this would mean anything if focus
    // were refused.
    ASSERT_TRUE(text.becomeFirstResponder());
    text.setText(std::string(200, 'a'));
    driver->typeText("b");
    EXPECT_EQ(text.text(), std::string(200, 'a')) << "the 201st character";
    EXPECT_EQ(input->textNumLabel()->text(), "200/200");

    text.setText("");
    text.insertText(std::string(450, 'p'));
    EXPECT_EQ(text.text(), std::string(200, 'p')) << "a long paste";

    // 199 units plus three marked ones make 202, which must survive while composing. After the
    // commit and one more insertion the text is back to 200 units; only its length is checked, not
    // which characters remain.
    text.setText(std::string(199, 'c'));
    text.setMarkedText("xyz", ui::TextRange{3, 0});
    EXPECT_EQ(text.text(), std::string(199, 'c') + "xyz") << "not cut while composing";
    text.unmarkText();
    text.insertText("d");
    EXPECT_EQ(utf16::fromUtf8(text.text()).size(), PXMUserAgentEvaluationVW::kMaxTextUnits);
    EXPECT_EQ(input->textNumLabel()->text(), "200/200");
}

TEST_F(AgentInputsTest, AnEarlierReviewIsShownWholeUntilTheNextEdit) {
    const auto input = shown(PXMUserAgentEvaluationVW::create());
    PXMUserAgentEvaluationDTO earlier;
    earlier.content = std::string(230, 'e');
    input->setEvaluationModel(earlier);
    EXPECT_EQ(input->textView()->text(), std::string(230, 'e'));
    EXPECT_EQ(input->textNumLabel()->text(), "230/200");
    ASSERT_TRUE(input->textView()->becomeFirstResponder());
    // One deletion leaves 229 units, still over the limit, so this first edit cuts the text to
    // 200.
    driver->deleteBackward();
    EXPECT_EQ(input->textView()->text(), std::string(200, 'e'));
    EXPECT_EQ(input->textNumLabel()->text(), "200/200");

    const auto blank = shown(PXMUserAgentEvaluationVW::create());
    blank->setEvaluationModel(PXMUserAgentEvaluationDTO{});
    EXPECT_EQ(blank->textView()->text(), "");
    EXPECT_EQ(blank->textNumLabel()->text(), "0/200");
}

// Adds one photo panel, shown before each test, and reads its three slots as a short string such
// as "P+.".
class AgentPhotoSlotsTest : public AgentInputsTest {
protected:
    void SetUp() override {
        AgentInputsTest::SetUp();
        photos = shown(PXMUserAgentImageVW::create());
    }
    std::shared_ptr<PXMFeedbackImagCL> slot(int index) {
        // Cells are looked up only after a layout pass, so that they match the photos just set.
        // The result is null when there is no cell or it is of another type.
        photos->collection()->layoutIfNeeded();
        return std::dynamic_pointer_cast<PXMFeedbackImagCL>(photos->collection()->cellForItemAtIndexPath({0, index}));
    }
    // Which slots show a photo ('P'), the add sign ('+') or nothing ('.').
    std::string slots() {
        std::string shown;
        for (int index = 0; index < 3; ++index) {
            const auto cell = slot(index);
            if (!cell) return "missing cell";
            // The delete button is tested first, so a slot showing both would read as a photo.
            shown += !cell->deleteBtn()->isHidden() ? 'P' : !cell->addImageView()->isHidden() ? '+' : '.';
        }
        return shown;
    }
    std::shared_ptr<PXMUserAgentImageVW> photos;
};

TEST_F(AgentPhotoSlotsTest, SlotsCounterAndPickerCountFollowThePhotos) {
    const ui::ImagePtr a = ui::Image::named("icon_feedback_add");
    const ui::ImagePtr b = ui::Image::named("icon_feedback_delete");
    struct Case {
        std::vector<PXMUserAgentImageVW::Photo> photos;
        const char* slots;
        const char* counter;
        std::size_t remaining;
    };
    // The counter shows the true number of photos, while the remaining count stops at zero: four
    // addresses give "4/3" and 0, not a wrapped unsigned value.
    const Case cases[] = {
        {{}, "+..", "0/3", 3},
        {{a}, "P+.", "1/3", 2},
        {{std::string("http://127.0.0.1:1/one.png"), b}, "PP+", "2/3", 1},
        {{a, b, a}, "PPP", "3/3", 0},
        {{std::string("u1"), std::string("u2"), std::string("u3"), std::string("u4")}, "PPP", "4/3", 0},
    };
    for (const Case& each : cases) {
        // The same panel serves every case, so setImages has to replace the earlier photos rather
        // than add to them.
        photos->setImages(each.photos);
        EXPECT_EQ(slots(), each.slots) << each.counter;
        EXPECT_EQ(photos->imageNumLabel()->text(), each.counter);
        EXPECT_EQ(photos->remainingCount(), each.remaining) << each.counter;
    }
}

TEST_F(AgentPhotoSlotsTest, DeletingTheMiddlePhotoMovesTheThirdUpAndBringsBackTheAddSlot) {
    const ui::ImagePtr a = ui::Image::named("icon_feedback_add");
    // A picture different from the first lets the check on index 1 prove that the third photo
    // moved up.
    const ui::ImagePtr c = ui::Image::named("icon_back_line");
    photos->setImages({a, std::string("http://127.0.0.1:1/b.png"), c});
    EXPECT_EQ(photos->imageNumLabel()->text(), "3/3");
    ASSERT_TRUE(driver->tap(*slot(1)->deleteBtn()));
    EXPECT_EQ(slots(), "PP+");
    EXPECT_EQ(photos->imageNumLabel()->text(), "2/3");
    // The size is asserted before index 1 is read. std::get then throws if that entry holds an
    // address instead of an image.
    ASSERT_EQ(photos->images().size(), 2u);
    EXPECT_EQ(std::get<ui::ImagePtr>(photos->images()[1]), c);
    // Two photos are kept, so just one of the three picked fits.
    photos->appendPickedImages({a, a, a});
    EXPECT_EQ(photos->images().size(), 3u) << "never more than three picked";
}

}  // namespace
