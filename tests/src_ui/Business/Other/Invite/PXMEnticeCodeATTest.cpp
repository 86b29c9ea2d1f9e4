/*
 * Presents the invite pop-up over a fresh window and checks its fixed size, its QR code and its
 * close button at two screen widths. The code is checked by decoding a snapshot of the whole
 * pop-up, so a picture that is drawn but unreadable fails too. A second test covers a pop-up
 * presented with no link.
 */
#include "Business/Other/Invite/VW/invite/PXMEnticeCodeAT.h"
#include "Extension/UIView+Snapshot.h"
#include "src_ui/Business/Base/PopupScreenFixture.h"
#include "src_ui/QRCodesIn.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kCodeInviteLink = "https://vexlin.test/invite/register?inviteCode=VX10001";

class PXMEnticeCodeATTest : public PopupScreenFixture {
protected:
    std::shared_ptr<PXMEnticeCodeAT> present(const std::string& link) {
        auto alert = PXMEnticeCodeAT::create();
        // The link goes in before presentation, so the tests see the pop-up as it first appears
        // with that link.
        alert->setInviteAddress(link);
        alert->showAlertViewStyleOnParentController(root);
        // Frames are read only after the transition has run and layout has settled.
        advance(kTransitionMs);
        window->layoutIfNeeded();
        return alert;
    }
};

TEST_F(PXMEnticeCodeATTest, ThePopUpIs245By300OnNarrowAndWideScreensAndItsCodeReadsAsTheLink) {
    for (const double width : {320.0, 430.0}) {
        ui::Screen::main().setPortraitSize({width, 812});
        makeWindow();
        const auto alert = present(kCodeInviteLink);
        EXPECT_NEAR(alert->frame().width(), 245, 1e-6) << width;
        EXPECT_NEAR(alert->frame().height(), 300, 1e-6) << width;
        EXPECT_NEAR(alert->codeImageView()->frame().width(), 164, 1e-6);
        const auto picture = zt_snapshot(*alert);
        ASSERT_TRUE(picture);
        EXPECT_EQ(qrCodesIn(*picture), std::vector<std::string>{kCodeInviteLink}) << width;
        ASSERT_TRUE(driver->tap(*alert->closeButton()));
        advance(kTransitionMs);
        EXPECT_FALSE(alert->isPresented()) << "the close button closes it";
    }
}

TEST_F(PXMEnticeCodeATTest, AnEmptyLinkLeavesTheFrameEmpty) {
    const auto alert = present("");
    EXPECT_FALSE(alert->codeImageView()->image());
    // The pop-up is already on screen here: a later link must fill the frame without presenting
    // again.
    alert->setInviteAddress(kCodeInviteLink);
    EXPECT_TRUE(alert->codeImageView()->image());
}

}  // namespace
