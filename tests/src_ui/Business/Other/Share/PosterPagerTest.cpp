#include "Business/Other/Invite/VW/poster/PXMPosterVW3.h"
#include "Business/Other/Invite/VW/poster/PXMPosterVW4.h"
#include "Business/Other/Share/VC/PXMPassOnPosterVC.h"
#include "../../../KeyWindowTest.h"
#include "../../../QRCodesIn.h"
#include "../../../ShownTexts.h"
#include "core/RecordingPhotoAlbum.h"
#include "sdk/SocialShare.h"
#include "ui/collection/CollectionView.h"
#include "ui/controller/ActivityViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kPagerInviteLink = "https://vexlin.test/invite/register?inviteCode=VX10001";

class PosterPagerTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        social = sdk::SocialShareStandIn::install();
        album = std::make_shared<core::RecordingPhotoAlbum>();
        core::PhotoAlbum::setShared(album);
        root = std::make_shared<ui::ViewController>();
        window->setRootViewController(root);
        pager = std::make_shared<PXMPassOnPosterVC>();
        pager->inviteAddress = kPagerInviteLink;
        root->presentViewController(pager, false);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        pager.reset();
        root.reset();
        core::PhotoAlbum::setShared(nullptr);
        sdk::SocialShare::install(nullptr);
        KeyWindowTest::TearDown();
    }

    std::shared_ptr<sdk::SocialShareStandIn> social;
    std::shared_ptr<core::RecordingPhotoAlbum> album;
    std::shared_ptr<ui::ViewController> root;
    std::shared_ptr<PXMPassOnPosterVC> pager;
};

TEST_F(PosterPagerTest, TheSecondPageIsSavedAndSharedAndTheCounterFollows) {
    ASSERT_EQ(pager->posters().size(), 4u);
    // The order of the posters is part of the check: PXMPosterVW3 comes first and PXMPosterVW4
    // second.
    EXPECT_TRUE(std::dynamic_pointer_cast<PXMPosterVW3>(pager->posters()[0]));
    EXPECT_EQ(pager->indexLabel()->text(), "Poster 1/4");
    // Pages count from 0 and the label from 1, so page 1 reads as "Poster 2/4".
    pager->posterView()->scrollToPage(1, false);
    window->layoutIfNeeded();
    EXPECT_EQ(pager->indexLabel()->text(), "Poster 2/4");

    ASSERT_TRUE(driver->tap(*pager->saveButton()));
    EXPECT_FALSE(isShown("Successful")) << "success waits for the album";
    // The album answers within this step, and the message follows its answer.
    advance(1);
    ASSERT_EQ(album->saved().size(), 1u);
    const auto saved = ui::Image::fromData(album->saved()[0]);
    ASSERT_TRUE(saved);
    const auto second = std::dynamic_pointer_cast<PXMPosterVW4>(pager->posters()[1]);
    ASSERT_TRUE(second);
    EXPECT_EQ(saved->pixelWidth(), 975);
    EXPECT_EQ(qrCodesIn(*saved), std::vector<std::string>{kPagerInviteLink});
    EXPECT_TRUE(isShown("Successful"));
    EXPECT_EQ(root->presentedViewController(), pager) << "the page stays open";

    // The first item is More while no messenger scheme can be opened. This fixture sets no
    // schemes, so the check rests on the application's own list having none.
    pager->shareView()->didSelectItemAtIndexPath(*pager->shareView()->collection(), {0, 0});
    advance(1000);
    window->layoutIfNeeded();
    const auto system = std::dynamic_pointer_cast<ui::ActivityViewController>(pager->presentedViewController());
    ASSERT_TRUE(system) << "More on a desktop without messengers";
    // The poster's picture is the second of the two items, which is why index 1 is read below.
    ASSERT_EQ(system->activityItems().size(), 2u);
    ASSERT_TRUE(system->activityItems()[1].image);
    EXPECT_EQ(system->activityItems()[1].image->pixelWidth(), 975);
}

TEST_F(PosterPagerTest, AFailedSaveSaysWhy) {
    album->setFailing(true);
    ASSERT_TRUE(driver->tap(*pager->saveButton()));
    advance(1);
    EXPECT_TRUE(isShown("The picture could not be saved. Please try again."));
    EXPECT_FALSE(isShown("Successful"));
}

}  // namespace
