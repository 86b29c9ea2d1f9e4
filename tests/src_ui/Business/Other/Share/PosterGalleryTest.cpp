#include "Business/Other/Invite/VW/poster/PXMPosterVW.h"
#include "Business/Other/Share/VC/PXMPosterDisplayViewController.h"
#include "../../../KeyWindowTest.h"
#include "../../../QRCodesIn.h"
#include "../../../ShownTexts.h"
#include "core/RecordingPhotoAlbum.h"
#include "sdk/SocialShare.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Button.h"
#include "ui/controls/PageControl.h"
#include "ui/scroll/ScrollView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

constexpr const char* kGalleryInviteLink = "https://vexlin.test/invite/register?inviteCode=VX10001";

class PosterGalleryTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // The openable schemes belong to the shared application object, so they are kept here and
        // put back in TearDown; the share test replaces them.
        savedSchemes = ui::Application::shared().openableSchemes();
        social = sdk::SocialShareStandIn::install();
        album = std::make_shared<core::RecordingPhotoAlbum>();
        core::PhotoAlbum::setShared(album);
        root = std::make_shared<ui::ViewController>();
        window->setRootViewController(root);
        gallery = std::make_shared<PXMPosterDisplayViewController>();
        // The address and the bonus are set before the presentation, so they are in place when the
        // gallery's view comes up.
        gallery->inviteAddress = kGalleryInviteLink;
        auto bonus = std::make_shared<PXMWelcomeBonusInfoModel>();
        bonus->totalWelcomeBonus = "1000";
        gallery->infoModel = bonus;
        root->presentViewController(gallery, false);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        gallery.reset();
        root.reset();
        core::PhotoAlbum::setShared(nullptr);
        sdk::SocialShare::install(nullptr);
        ui::Application::shared().setOpenableSchemes(savedSchemes);
        KeyWindowTest::TearDown();
    }
    void turnTo(int page) {
        // Page 2, for example, starts two poster widths in. The layout pass runs before a test
        // reads or taps anything.
        gallery->scrollView()->setContentOffset({PXMPosterVW::kWidth * page, 0});
        window->layoutIfNeeded();
    }

    std::shared_ptr<sdk::SocialShareStandIn> social;
    std::set<std::string> savedSchemes;
    std::shared_ptr<core::RecordingPhotoAlbum> album;
    std::shared_ptr<ui::ViewController> root;
    std::shared_ptr<PXMPosterDisplayViewController> gallery;
};

TEST_F(PosterGalleryTest, TheArrowsAndPageControlFollowThePage) {
    const struct {
        int page;
        bool previous, next;
    } cases[] = {{0, false, true}, {1, true, true}, {2, true, false}};
    for (const auto& c : cases) {
        turnTo(c.page);
        EXPECT_EQ(gallery->pageControl()->currentPage(), c.page);
        EXPECT_EQ(gallery->previousButton()->isHidden(), !c.previous) << c.page;
        EXPECT_EQ(gallery->nextButton()->isHidden(), !c.next) << c.page;
    }
    // More than half of the next page in view counts as that page.
    gallery->scrollView()->setContentOffset({PXMPosterVW::kWidth * 0.6, 0});
    // The offset came down from page 2 to 0.6 of a width. Cutting off the fraction would give 0
    // and a stale page would give 2, so 1 shows that the position is rounded.
    EXPECT_EQ(gallery->currentPage(), 1);
    turnTo(0);
    ASSERT_TRUE(driver->tap(*gallery->nextButton()));
    advance(1000);
    EXPECT_EQ(gallery->currentPage(), 1) << "the arrow turns one page";
}

TEST_F(PosterGalleryTest, SavingKeepsThePosterOnShowAndSaysSoOnceTheGalleryHasClosed) {
    turnTo(1);
    ASSERT_TRUE(driver->tap(*gallery->downloadButton()));
    EXPECT_EQ(root->presentedViewController(), gallery) << "nothing closes before the album answers";
    advance(1);
    ASSERT_EQ(album->saved().size(), 1u);
    // The album keeps encoded bytes, so the picture is decoded again before its size and QR code
    // are read.
    const auto saved = ui::Image::fromData(album->saved()[0]);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->pixelWidth(), 975);
    EXPECT_EQ(saved->pixelHeight(), 1608);
    EXPECT_EQ(qrCodesIn(*saved), std::vector<std::string>{kGalleryInviteLink});
    advance(1000);
    EXPECT_FALSE(root->presentedViewController());
    EXPECT_TRUE(isShown("Successful"));
}

TEST_F(PosterGalleryTest, AFailedSaveSaysWhyAndKeepsTheGallery) {
    album->setFailing(true);
    ASSERT_TRUE(driver->tap(*gallery->downloadButton()));
    advance(1);
    EXPECT_EQ(root->presentedViewController(), gallery);
    EXPECT_TRUE(isShown("The picture could not be saved. Please try again."));
    EXPECT_FALSE(isShown("Successful"));
}

TEST_F(PosterGalleryTest, ShareModeStopsPagingAndSendsThePageOnShowToEveryTarget) {
    ui::Application::shared().setOpenableSchemes({"fb", "tg"});
    // The gallery from SetUp was presented before these schemes were set, so a new one takes its
    // place. It has no invite address or bonus, which sharing a picture does not need here.
    gallery = std::make_shared<PXMPosterDisplayViewController>();
    root->dismissViewController(false);
    root->presentViewController(gallery, false);
    window->layoutIfNeeded();
    turnTo(2);
    ASSERT_TRUE(driver->tap(*gallery->shareButton()));
    window->layoutIfNeeded();
    // The casts give the list one element type, which the braces need to be deduced.
    for (const auto* hidden : {static_cast<ui::View*>(gallery->pageControl().get()), static_cast<ui::View*>(gallery->previousButton().get()),
                               static_cast<ui::View*>(gallery->nextButton().get()),
                               static_cast<ui::View*>(gallery->downloadButton().get()),
                               static_cast<ui::View*>(gallery->shareButton().get())}) {
        EXPECT_TRUE(hidden->isHidden());
    }
    EXPECT_FALSE(gallery->shareView()->isHidden());
    EXPECT_FALSE(gallery->scrollView()->isScrollEnabled());
    const auto cells = gallery->shareView()->collection()->visibleCells();
    ASSERT_EQ(cells.size(), 3u) << "Facebook, Telegram and More";
    // Cells come in target order, Facebook then Telegram, which gives the platform codes 10 and 47
    // below.
    ASSERT_TRUE(driver->tap(*cells[0]));
    ASSERT_TRUE(driver->tap(*cells[1]));
    ASSERT_EQ(social->shares().size(), 2u);
    EXPECT_EQ(social->shares()[0].platformCode, 10);
    EXPECT_EQ(social->shares()[1].platformCode, 47);
    for (const auto& sent : social->shares()) {
        EXPECT_EQ(sent.contentType, sdk::kShareContentImage);
        EXPECT_EQ(sent.pictureWidth, 975);
    }
    EXPECT_EQ(gallery->currentPage(), 2);
    // Cancel in share mode closes the whole gallery; it does not lead back to paging.
    ASSERT_TRUE(driver->tap(*gallery->shareView()->cancelButton()));
    EXPECT_FALSE(root->presentedViewController());
}

}  // namespace
