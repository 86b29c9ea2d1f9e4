/*
 * Checks the four invite poster templates: how each formats the bonus total, the pixel size of the
 * rendered poster, and the QR code it carries. Amounts are tested first through the static
 * formatters and then in the finished labels of two templates. The rendering test sets a link,
 * lays the poster out, takes a snapshot and decodes the code from the picture.
 */
#include "Business/Other/Invite/VW/poster/PXMPosterVW1.h"
#include "Business/Other/Invite/VW/poster/PXMPosterVW2.h"
#include "Business/Other/Invite/VW/poster/PXMPosterVW3.h"
#include "Business/Other/Invite/VW/poster/PXMPosterVW4.h"
#include "Extension/UIView+Snapshot.h"
#include "Info/BundleEx.h"
#include "src_ui/KeyWindowTest.h"
#include "src_ui/QRCodesIn.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

constexpr const char* kPosterInviteLink = "https://vexlin.test/invite/register?inviteCode=VX10001";

// An absent total still yields a model, which is a different case from passing no model at all.
std::shared_ptr<const PXMWelcomeBonusInfoModel> bonusOf(std::optional<std::string> total) {
    auto bonus = std::make_shared<PXMWelcomeBonusInfoModel>();
    bonus->totalWelcomeBonus = std::move(total);
    return bonus;
}

class PosterViewsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        // The language is set through a static call and would outlast the test, so it is cleared
        // before the base teardown.
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
};

TEST_F(PosterViewsTest, EachTemplateShowsTheWelcomeBonusInItsOwnWay) {
    // For "99.5" the second template pads to two decimals, the third copies the text as it came,
    // and the fourth rounds to $100. The text "null" is no number: the second shows dashes and the
    // fourth $0, while the third still copies it.
    const struct {
        std::optional<std::string> total;
        std::string second, third, fourth;
    } cases[] = {
        {"1000", "1,000.00 USD", "$1000", "$1000"},
        {"99.5", "99.50 USD", "$99.5", "$100"},
        {"", "-- USD", "$", "$0"},
        {std::nullopt, "-- USD", "$", "$0"},
        {"null", "-- USD", "$null", "$0"},
    };
    for (const auto& c : cases) {
        const std::string shown = c.total.value_or("(none)");
        EXPECT_EQ(PXMPosterVW2::amountText(c.total), c.second) << shown;
        EXPECT_EQ(PXMPosterVW3::amountText(c.total), c.third) << shown;
        EXPECT_EQ(PXMPosterVW4::amountText(c.total), c.fourth) << shown;
    }
    const auto second = PXMPosterVW::initWithModel<PXMPosterVW2>(bonusOf("1000"));
    EXPECT_EQ(second->label1()->text(), "New users get up to 1,000.00 USD");
    EXPECT_EQ(second->label2()->text().find("{{"), std::string::npos) << "the markers never show";
    const auto fourth = PXMPosterVW::initWithModel<PXMPosterVW4>(bonusOf("99.5"));
    EXPECT_EQ(fourth->label1()->text(), "New users get up to $100");
    const auto amount = fourth->label1()->attributedText().rangeOf("$100");
    // The range is optional, so this must stop the test before the next line dereferences it.
    ASSERT_TRUE(amount);
    EXPECT_EQ(fourth->label1()->attributedText().attributesAt(amount->location).foregroundColor,
              ui::Color::fromHex("B80506"));
}

TEST_F(PosterViewsTest, EveryPosterIs975By1608PixelsAndCarriesTheInviteLinkAsAQrCode) {
    using Make = std::function<std::shared_ptr<PXMPosterVW>()>;
    // Factories rather than finished posters, so each one is built inside its own loop pass.
    const Make makers[] = {
        [] { return PXMPosterVW::initWithModel<PXMPosterVW1>(bonusOf("1000")); },
        [] { return PXMPosterVW::initWithModel<PXMPosterVW2>(bonusOf("1000")); },
        [] { return PXMPosterVW::initWithModel<PXMPosterVW3>(bonusOf("1000")); },
        [] { return PXMPosterVW::initWithModel<PXMPosterVW4>(bonusOf("1000")); },
    };
    int template_ = 0;
    for (const auto& make : makers) {
        ++template_;
        const auto poster = make();
        poster->codeView()->setLink(kPosterInviteLink);
        poster->layoutIfNeeded();
        const auto picture = zt_snapshot(*poster);
        ASSERT_TRUE(picture) << "template " << template_;
        EXPECT_EQ(picture->pixelWidth(), 975) << "template " << template_;
        EXPECT_EQ(picture->pixelHeight(), 1608) << "template " << template_;
        // Comparing whole lists demands exactly one readable code, holding exactly this link.
        EXPECT_EQ(qrCodesIn(*picture), std::vector<std::string>{kPosterInviteLink}) << "template " << template_;
    }
}

TEST_F(PosterViewsTest, AnEmptyLinkLeavesTheCodeEmptyAndANewLinkReplacesIt) {
    // The poster is built without a model, so the code view has to work with no bonus data.
    const auto poster = PXMPosterVW::initWithModel<PXMPosterVW3>(nullptr);
    poster->codeView()->setLink(kPosterInviteLink);
    EXPECT_TRUE(poster->codeView()->codeImageView()->image());
    poster->codeView()->setLink("");
    EXPECT_FALSE(poster->codeView()->codeImageView()->image());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(poster->codeView()->titleLabel()->text().rfind("🎉", 0), 0u);
}

}  // namespace
