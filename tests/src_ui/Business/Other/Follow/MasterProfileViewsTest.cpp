/*
 * Tests the parts of a master's profile: the navigation bar that shows its photo and button on
 * scrolling, the header with the record, and the share card with its figures, win bar and QR code.
 * masterProfile lays a test's changed fields over one full record, and the fixture's header and
 * card put a view on the window and lay it out so that texts and frames can be read. Tests that
 * build several views in a loop take each off the window again. The language is English unless a
 * test sets another before it builds its views.
 */
#include "../../../KeyWindowTest.h"
#include "../../../QRCodesIn.h"
#include "../../../ShownTexts.h"
#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Follow/DTO/PXMMasterFilterDTO.h"
#include "Business/Other/Follow/DTO/PXMMasterInfoDTO.h"
#include "Business/Other/Follow/VW/Info/PXMMasterInfoHeaderVW.h"
#include "Business/Other/Follow/VW/Info/PXMMasterInfoNavigationView.h"
#include "Business/Other/Follow/VW/Info/PXMMasterShareView.h"
#include "Extension/UIView+Snapshot.h"
#include "Info/BundleEx.h"
#include "Info/PXMLocalized.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/RatioBarView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The cards are built with this link and the QR test expects to read exactly it back, so both
// sides use the one constant.
constexpr const char* kShareLink = "https://vexlin.test/invite/register?inviteCode=VX10001";

// Replaces or adds the given fields before parsing. A field given as null overrides the default
// with null and doesn't bring it back. The JSON has to be one the DTO accepts, since the parsed
// result is dereferenced at once.
std::shared_ptr<PXMMasterInfoDTO> masterProfile(const Json& fields) {
    Json json = {{"nickname", "Aurora Trades"}, {"master", true},       {"masterDays", 132},
                 {"fansCount", 1408},           {"followPeopleCount", 469}, {"publishOrderCount", 15},
                 {"lastProfitPercent", "12.5"}, {"totalProfit", "1234.5"}, {"lossProfit", "-310.2"},
                 {"profitCount", 1},            {"lossCount", 2},          {"userId", "M-101"}};
    for (const auto& [key, value] : fields.items()) json[key] = value;
    return std::make_shared<PXMMasterInfoDTO>(*PXMBaseDTO::modelWithJSON<PXMMasterInfoDTO>(json));
}

// Allows 0.01 per channel, less than three steps of 255, and leaves alpha out of the comparison.
bool sameColour(const ui::Color& one, const ui::Color& two) {
    return std::abs(one.red - two.red) < 0.01 && std::abs(one.green - two.green) < 0.01 &&
           std::abs(one.blue - two.blue) < 0.01;
}

class MasterProfileViewsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // Lays the header out before returning it, so its frames can be read at once. It stays on the
    // window until the caller removes it.
    std::shared_ptr<PXMMasterInfoHeaderVW> header(const std::shared_ptr<PXMMasterInfoDTO>& model) {
        auto made = PXMMasterInfoHeaderVW::create();
        window->view()->addSubview(made);
        made->setModel(model);
        made->layoutIfNeeded();
        return made;
    }
    // Searches depth first, the view itself before its children, and returns the first label whose
    // text matches exactly, or null. shared_from_this requires the view to be owned by a
    // shared_ptr already.
    static std::shared_ptr<ui::Label> labelShowing(ui::View& view, const std::string& text) {
        if (const auto label = std::dynamic_pointer_cast<ui::Label>(view.shared_from_this()); label && label->text() == text) {
            return label;
        }
        for (const auto& child : view.subviews()) {
            if (auto found = labelShowing(*child, text)) return found;
        }
        return nullptr;
    }
    // The card takes its record when it is made, so a test with other figures builds a new card.
    std::shared_ptr<PXMMasterShareView> card(const std::shared_ptr<PXMMasterInfoDTO>& model) {
        auto made = PXMMasterShareView::initWithModel(model, kShareLink);
        window->view()->addSubview(made);
        made->layoutIfNeeded();
        return made;
    }
};

TEST_F(MasterProfileViewsTest, TheBarShowsPhotoAndLikeOnlyPastTheirOffsets) {
    const auto bar = PXMMasterInfoNavigationView::create();
    struct Case {
        double offset;
        double avatar;
        double watch;
    };
    // The limits 56 and 104 are exclusive: at 56 the photo is hidden, at 56.5 it is fully shown.
    // One bar goes through the offsets in order, so the last case, 20 after 104.5, proves that
    // both hide again on scrolling back.
    for (const Case& c : {Case{0, 0, 0}, Case{56, 0, 0}, Case{56.5, 1, 0}, Case{104, 1, 0}, Case{104.5, 1, 1},
                          Case{20, 0, 0}}) {
        bar->handle(c.offset);
        EXPECT_EQ(bar->avatarImageView()->alpha(), c.avatar) << c.offset;
        EXPECT_EQ(bar->watchButton()->alpha(), c.watch) << c.offset;
    }
    EXPECT_EQ(bar->frame().size.height, 64 + 24) << "64 and the notch's extra 24 points";
}

TEST_F(MasterProfileViewsTest, TheHeaderShowsTheRecordAndFallsBackOnItsDefaults) {
    struct Case {
        Json fields;
        const char* rate;
        const char* profit;
        const char* fans;
        const char* flag;
    };
    // The empty object leaves the base record, whose 1234.5 reads $1,234.50. A rate that is null
    // or no number falls back to 0%, a profit that is empty or no number to dashes, and a fan
    // count that is negative or no number to 0.
    for (const Case& c : {
             Case{Json::object(), "12.5%", "$1,234.50", "1408", "icon_master_flag"},
             Case{{{"lastProfitPercent", "-3.25"}, {"master", false}}, "-3.25%", "$1,234.50", "1408",
                  "icon_master_flag_gray"},
             Case{{{"lastProfitPercent", nullptr}, {"totalProfit", ""}}, "0%", "--", "1408", "icon_master_flag"},
             Case{{{"lastProfitPercent", "n/a"}, {"totalProfit", "abc"}, {"fansCount", -4}}, "0%", "--", "0",
                  "icon_master_flag"},
             Case{{{"fansCount", "many"}}, "12.5%", "$1,234.50", "0", "icon_master_flag"},
         }) {
        const auto shown = header(masterProfile(c.fields));
        EXPECT_EQ(shown->returnView()->valueLabel()->text(), c.rate) << c.fields.dump();
        EXPECT_EQ(shown->profitView()->valueLabel()->text(), c.profit) << c.fields.dump();
        EXPECT_EQ(shown->fansCountL()->text(), c.fans) << c.fields.dump();
        EXPECT_EQ(shown->statusImageV()->image()->name(), c.flag) << c.fields.dump();
        EXPECT_EQ(shown->nickNameL()->text(), "Aurora Trades");
        EXPECT_EQ(shown->becomeGeniusL()->text(), "Master for 132 days");
        // Taken off before the next case, so that the headers don't pile up on the window.
        shown->removeFromSuperview();
    }
}

TEST_F(MasterProfileViewsTest, TheHeaderKeepsItsHeightAndANilRecordChangesNothing) {
    const auto shown = PXMMasterInfoHeaderVW::create();
    // Read before a record is set and compared after a long nickname, which has to fit sideways
    // instead of making the header grow.
    const double height = shown->frame().height();
    EXPECT_GT(height, 200);
    EXPECT_EQ(shown->profitView()->valueLabel()->text(), "--");
    shown->setModel(masterProfile({{"nickname", "A much longer master name than anyone would pick"}}));
    EXPECT_EQ(shown->frame().height(), height);
    shown->setModel(nullptr);
    EXPECT_EQ(shown->nickNameL()->text(), "A much longer master name than anyone would pick");
    window->view()->addSubview(shown);
    // The frames compared below are settled by this pass, which has to come after the long name is
    // set.
    shown->layoutIfNeeded();
    EXPECT_LE(shown->nickNameL()->frame().maxX(), shown->avatar()->frame().minX()) << "the name stays off the photo";
    EXPECT_LE(shown->publishOrdersCountL()->frame().maxX(), shown->watchB()->frame().minX());
}

TEST_F(MasterProfileViewsTest, TheCardShowsTheWinRateBarAndSignedFiguresInTheirColours) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        Json fields;
        const char* rate;
        // One flag covers the colours of both the rate and the profit, so a case can't give one a
        // loss and the other a gain.
        bool loss;
        const char* winRate;
        double winWidth;
    };
    // The win part can be up to 279 wide: one win of three trades gives 93, three of four 209.25.
    // No trades read as 0.00% yet leave the bar at half, 139.5. A positive rate gets a plus, zero
    // no sign.
    for (const Case& c : {
             Case{Json::object(), "+12.5%", false, "Win rate 33.33%", 93},
             Case{{{"lastProfitPercent", "-1.5"}, {"totalProfit", "-35"}, {"profitCount", 2}, {"lossCount", 2}},
                  "-1.5%", true, "Win rate 50.00%", 139.5},
             Case{{{"lastProfitPercent", "0"}, {"profitCount", 0}, {"lossCount", 0}}, "0%", false, "Win rate 0.00%",
                  139.5},
             // A profit that shows as $0.00 is no loss.
             Case{{{"lastProfitPercent", "0"}, {"totalProfit", "-0.004"}, {"profitCount", 1}, {"lossCount", 1}}, "0%",
                  false, "Win rate 50.00%", 139.5},
             Case{{{"profitCount", 3}, {"lossCount", 1}}, "+12.5%", false, "Win rate 75.00%", 209.25},
             Case{{{"profitCount", 5}, {"lossCount", 0}}, "+12.5%", false, "Win rate 100.00%", 279},
         }) {
        const auto shown = card(masterProfile(c.fields));
        EXPECT_EQ(shown->rateRow()->valueLabel()->text(), c.rate) << c.fields.dump();
        const ui::Color expected = c.loss ? theme.decreasePriceColor : theme.increasePriceColor;
        EXPECT_TRUE(sameColour(shown->rateRow()->valueLabel()->textColor(), expected)) << c.fields.dump();
        EXPECT_TRUE(sameColour(shown->profitRow()->valueLabel()->textColor(), expected)) << c.fields.dump();
        EXPECT_EQ(shown->winRateLabel()->text(), c.winRate);
        EXPECT_DOUBLE_EQ(shown->ratioBar()->winRect().width(), c.winWidth) << c.fields.dump();
        // The gap of 6 has to remain even at 100%, where the win part takes its full 279.
        EXPECT_GE(shown->ratioBar()->restRect().minX() - shown->ratioBar()->winRect().maxX(), 6);
        EXPECT_EQ(shown->frame().width(), 375 - 60);
        shown->removeFromSuperview();
    }
}

// The copiers of a master's orders go by one word in every language: the
// profile's counter, the share card's and the feed's sort chip for them.
TEST_F(MasterProfileViewsTest, TheCopiersAreNamedOneWayOnTheProfileTheCardAndTheSortChip) {
    for (const auto& language : PXMLocalized::languages()) {
        // Set before the word is looked up and before the views are built, so that both sides of
        // the comparison come from the same language.
        BundleEx::setLanguage(language.code);
        const std::string word = BundleEx::localized("Home_Follows_Number");
        const auto profile = header(masterProfile(Json::object()));
        EXPECT_TRUE(labelShowing(*profile, word)) << language.code << ": " << word;
        profile->removeFromSuperview();
        const auto shown = card(masterProfile(Json::object()));
        EXPECT_TRUE(labelShowing(*shown, word)) << language.code << ": " << word;
        shown->removeFromSuperview();
        // Asked again for each language, so the chip's name has to follow the language and can't
        // stay at the first one read.
        EXPECT_EQ(PXMMasterFilterDTO::follows()->name, word) << language.code;
    }
}

// The card's counters read as the profile does, every caption whole and at
// the size of its neighbours, in a language with short words and in one
// with long ones.
TEST_F(MasterProfileViewsTest, TheCardsCountersUseTheProfilesWordsWholeAtOneSize) {
    for (const char* language : {"en", "de"}) {
        BundleEx::setLanguage(language);
        const auto shown = card(masterProfile(Json::object()));
        std::vector<std::shared_ptr<ui::Label>> captions;
        for (const char* key : {"Home_Genius_Filter_Followers", "Genius_Fans_Number", "Genius_Publish_Follow_Number"}) {
            const std::string caption = BundleEx::localized(key);
            EXPECT_TRUE(showsWhole(caption)) << language << ": " << caption;
            const auto label = labelShowing(*shown, caption);
            // Stops the test here when a caption is missing, since the labels collected are
            // dereferenced in the next loop.
            ASSERT_TRUE(label) << language << ": " << caption;
            captions.push_back(label);
        }
        for (const auto& label : captions) {
            EXPECT_DOUBLE_EQ(label->font().pointSize(), 12) << language << ": " << label->text();
            // A label that shrinks its text to fit could still report 12 as its font size, so
            // shrinking has to be off as well.
            EXPECT_FALSE(label->adjustsFontSizeToFitWidth()) << language << ": " << label->text();
            // Relies on the caption being a direct child of its counter, which then leads to the
            // figure. A view put in between would make this cast fail.
            const auto counter = std::dynamic_pointer_cast<PXMTitleValueNewView>(label->superview());
            ASSERT_TRUE(counter);
            const auto figure = counter->valueLabel();
            const auto first = std::dynamic_pointer_cast<PXMTitleValueNewView>(captions.front()->superview());
            // Bounds are relative to the figure's own label, so both are converted to a common
            // space before their tops are compared. The first counter is the reference for the
            // others.
            EXPECT_DOUBLE_EQ(figure->convertRectTo(figure->bounds(), nullptr).minY(),
                             first->valueLabel()->convertRectTo(first->valueLabel()->bounds(), nullptr).minY())
                << language << ": the figures stand in one row";
        }
        shown->removeFromSuperview();
    }
}

TEST_F(MasterProfileViewsTest, TheCardsQRCodeReadsAsTheInvitationLink) {
    const auto shown = card(masterProfile(Json::object()));
    // Decodes a picture of the whole card, so the test also fails when the code is too small to
    // read or something is drawn over it.
    const auto drawn = zt_snapshot(*shown);
    ASSERT_TRUE(drawn);
    const auto codes = qrCodesIn(*drawn);
    // One code and no more; this also guarantees that front() has an element to return.
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes.front(), kShareLink);
}

TEST_F(MasterProfileViewsTest, TheRateTitleLosesItsColonsOnlyWhenItEndsInOne) {
    // The last character decides. With a colon there, the inner colons go too: "Profit: weekly:"
    // becomes "Profit weekly". Without one the text comes back unchanged, and an empty title stays
    // empty.
    EXPECT_EQ(PXMMasterShareView::rateTitle("Weekly profit:"), "Weekly profit");
    EXPECT_EQ(PXMMasterShareView::rateTitle("Profit: weekly:"), "Profit weekly");
    EXPECT_EQ(PXMMasterShareView::rateTitle("Profit: weekly"), "Profit: weekly");
    EXPECT_EQ(PXMMasterShareView::rateTitle(""), "");
}

}  // namespace
