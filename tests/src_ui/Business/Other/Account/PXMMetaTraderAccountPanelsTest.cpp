/*
 * Checks the agreements sheet, the identity banner, the account list cell, the title bar and the
 * open-live banner, mostly by building each view, laying it out and reading its texts and frames.
 * State that a view depends on, such as the identity data in Service, is set before the view is
 * built. The accepted flag lives in UserDefaults and outlasts a view, so the fixture clears it
 * around every test. Taps go through the driver or straight to the button, and
 * advance(kTransitionMs) must follow where a sheet or a pushed screen has to finish moving.
 */
#include "AccountCardFixture.h"

#include "Business/Other/Account/View/PXMACTListTVCL.h"
#include "Business/Other/Account/View/PXMMetaTraderACTOpenLiveVW.h"
#include "Business/Other/Account/View/PXMMetaTraderACTTitleVW.h"
#include "Business/Other/Account/View/PXMMetaTraderKYCVW.h"
#include "Business/Other/Account/View/PXMMetaTraderOpenAgreementsVW.h"
#include "Business/Other/Account/PXMKycInfoModel.h"
#include "Business/User/Statistics/PXMStatisticsVC.h"
#include "Business/Base/PXMNAVC.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Button.h"
#include "ui/layout/View+Constraints.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Agreements = PXMMetaTraderOpenAgreementsVW;

class PXMMetaTraderAccountPanelsTest : public AccountCardFixture {
protected:
    // A flag left by an earlier run would make shouldShowAgreementView() false from the start, so
    // it is removed before the test as well as after it.
    void SetUp() override {
        AccountCardFixture::SetUp();
        core::UserDefaults::standard().removeObjectForKey(Agreements::kAcceptedKey);
    }
    void TearDown() override {
        core::UserDefaults::standard().removeObjectForKey(Agreements::kAcceptedKey);
        AccountCardFixture::TearDown();
    }

    // Owns the sheet and collects what its two blocks report, so a test can check both results
    // after the sheet has closed.
    struct Shown {
        std::shared_ptr<Agreements> sheet;
        std::vector<std::string> clicked;
        int accepted = 0;
    };
    std::shared_ptr<Shown> showAgreements() {
        auto shown = std::make_shared<Shown>();
        // The sheet's blocks must not keep the record that holds the sheet.
        const std::weak_ptr<Shown> record = shown;
        // The blocks use the locked record without a check, so the caller must hold the returned
        // pointer for as long as the sheet can still be tapped.
        shown->sheet = Agreements::showOpenAgreementOnController(
            root, [record](const std::string& address) { record.lock()->clicked.push_back(address); },
            [record] { ++record.lock()->accepted; });
        // The presentation has to end before layout, so that rows can be found and frames are
        // final.
        advance(kTransitionMs);
        window->layoutIfNeeded();
        return shown;
    }
    // The bonus is passed as text and need not be a number; nullopt leaves the bonus or the reason
    // unset.
    static void setKyc(const char* status, std::optional<std::string> bonus, std::optional<std::string> reason) {
        PXMKycInfoModel kyc;
        kyc.status = status;
        kyc.bonus = std::move(bonus);
        kyc.rejectReason = std::move(reason);
        Service::setKycInfo(kyc);
    }
    std::shared_ptr<PXMMetaTraderKYCVW> banner() {
        auto view = PXMMetaTraderKYCVW::create();
        // The width of 375 is required, while the height of 0 is only the weakest wish, so the
        // content decides the height. With 80 points of content the banner becomes 375 by 80.
        const ui::Size size = ui::systemLayoutSizeFittingSize(*view, {375, 0}, ui::LayoutPriority::required,
                                                              ui::LayoutPriority::fittingSizeLevel);
        view->setFrame({0, 0, 375, size.height});
        // The banner stays in the root view until it is removed, so a caller that builds several
        // must remove each one.
        root->view()->addSubview(view);
        view->layoutIfNeeded();
        return view;
    }
};

TEST_F(PXMMetaTraderAccountPanelsTest, AgreementsListTheEightDocumentsAndOpenTheTappedOne) {
    EXPECT_TRUE(Agreements::shouldShowAgreementView());
    const auto shown = showAgreements();
    const auto& documents = shown->sheet->dataSourceArray();
    ASSERT_EQ(documents.size(), 8u);
    EXPECT_EQ(documents[1].first, BundleEx::localized("Open_Agreement_Privacy"));
    const std::string base = PXMRunInfo::sharedManager().settingModel().webDomain.value_or("");
    // With an empty domain the address checks below would pass on bare paths, so the test stops
    // here instead.
    ASSERT_FALSE(base.empty());
    EXPECT_EQ(documents[1].second, base + "protocol/cookie.html");
    EXPECT_EQ(documents[7].second, base + "protocol/statement.html");
    // The width is four fifths of the shorter side: a side of 375 gives 300. Using the shorter
    // side keeps the width the same in both orientations.
    EXPECT_DOUBLE_EQ(shown->sheet->frame().width(), ui::Screen::main().shorterSide() * 0.8);
    EXPECT_DOUBLE_EQ(shown->sheet->tableView()->frame().height(), 240);

    // Section 0, row 1 has to match index 1 of dataSourceArray, whose address is expected from the
    // tap.
    const auto row = shown->sheet->tableView()->cellForRowAtIndexPath({0, 1});
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(driver->tap(*row));
    // Comparing the whole list also proves that the tap was reported just once, and before the
    // closing transition has run.
    EXPECT_EQ(shown->clicked, (std::vector<std::string>{base + "protocol/cookie.html"}));
    advance(kTransitionMs);
    EXPECT_EQ(root->presentedViewController(), nullptr) << "the sheet closed";
    EXPECT_EQ(shown->accepted, 0);
    EXPECT_TRUE(Agreements::shouldShowAgreementView()) << "opening a document accepts nothing";
}

TEST_F(PXMMetaTraderAccountPanelsTest, OnlyAcceptRecordsTheAcceptance) {
    // The cancelled sheet comes first because acceptance is stored: after an accept,
    // shouldShowAgreementView() could no longer show that cancelling leaves it true.
    const auto cancelled = showAgreements();
    EXPECT_TRUE(driver->tap(*cancelled->sheet->cancelButton()));
    advance(kTransitionMs);
    EXPECT_TRUE(Agreements::shouldShowAgreementView());
    EXPECT_EQ(cancelled->accepted, 0);
    EXPECT_TRUE(cancelled->clicked.empty());

    const auto accepted = showAgreements();
    EXPECT_TRUE(driver->tap(*accepted->sheet->acceptButton()));
    // The accept block and the stored flag are checked before time advances, so both must happen
    // on the tap itself and not when the sheet has closed.
    EXPECT_EQ(accepted->accepted, 1);
    EXPECT_FALSE(Agreements::shouldShowAgreementView());
    setDemoSwitch(false);
    EXPECT_FALSE(Agreements::shouldShowAgreementView()) << "one acceptance for the installation";
    // Lets the accepted sheet finish closing before the fixture is torn down.
    advance(kTransitionMs);
}

TEST_F(PXMMetaTraderAccountPanelsTest, IdentityBannerFollowsTheStatusItWasBuiltWith) {
    struct Case {
        const char* label;
        const char* status;
        std::optional<std::string> bonus;
        std::optional<std::string> reason;
        std::string title;
        std::string subtitle;  // empty: no subtitle
        std::optional<std::string> button;  // none: hidden
    };
    // A bonus of "50" fills the sentence with $50, while "0" and "abc" give no subtitle. A
    // rejection shows only its reason: without one the subtitle stays empty even though the bonus
    // is 50. The button is hidden only during review. The bonus sentence is written out in
    // English, so these rows depend on the language the tests run in.
    const Case cases[] = {
        {"not submitted, no bonus", "", "0", std::nullopt, BundleEx::localized("Mine_Kyc"), "",
         BundleEx::localized("Home_Authorization")},
        {"not submitted, bonus 50", "", "50", std::nullopt, BundleEx::localized("Mine_Kyc"),
         "Complete verification to get $50 Cash bonus", BundleEx::localized("Home_Authorization")},
        {"in review, bonus 50", "PENDING_REVIEW", "50", std::nullopt, BundleEx::localized("Mine_Kyc_Review"),
         "Complete verification to get $50 Cash bonus", std::nullopt},
        {"in review, bonus no number", "PENDING_REVIEW", "abc", std::nullopt, BundleEx::localized("Mine_Kyc_Review"),
         "", std::nullopt},
        {"rejected with a reason", "REJECTED", "50", "The photo is blurred",
         BundleEx::localized("Mine_Kyc_Review_Error"), "The photo is blurred", BundleEx::localized("Withdrawal_Modify")},
        {"rejected without a reason", "REJECTED", "50", std::nullopt, BundleEx::localized("Mine_Kyc_Review_Error"), "",
         BundleEx::localized("Withdrawal_Modify")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        setKyc(c.status, c.bonus, c.reason);
        // A new banner is built for each case, after setKyc, because it takes the status at
        // creation.
        const auto view = banner();
        EXPECT_EQ(view->titleLabel()->text(), c.title);
        EXPECT_EQ(view->subtitleLabel()->text(), c.subtitle);
        EXPECT_EQ(view->subtitleLabel()->isHidden(), c.subtitle.empty());
        EXPECT_EQ(view->button()->isHidden(), !c.button.has_value());
        if (c.button) {
            EXPECT_EQ(view->button()->titleForState(ui::ControlState::normal), c.button);
        }
        const ui::Rect title = view->titleLabel()->frame();
        const ui::Rect container = view->container()->frame();
        // Without a subtitle the container wraps the title with 15 above and below, so a title 20
        // high gives a container 50 high. A hidden subtitle must therefore take up no space.
        if (c.subtitle.empty()) {
            EXPECT_DOUBLE_EQ(title.y(), 15);
            EXPECT_DOUBLE_EQ(container.height() - title.maxY(), 15) << "the title alone, padded";
        }
        // The title ends 15 before the button, or 15 before the container's edge when the button
        // is hidden. In a container 345 wide that is 330 without a button, and 245 with a button
        // starting at 260.
        const double titleRight = view->button()->isHidden() ? container.width() - 15 : view->button()->frame().x() - 15;
        EXPECT_DOUBLE_EQ(title.maxX(), titleRight);
        // The colour is checked for hidden buttons too: during review it must still be the theme's
        // main colour.
        const bool red = std::string(c.status) == "REJECTED";
        EXPECT_EQ(view->button()->titleColorForState(ui::ControlState::normal),
                  red ? *ui::Color::fromHex("FE0008") : PXMThemeManager::sharedManager().mainColor);
        // Otherwise the banners of earlier cases would pile up in the root view.
        view->removeFromSuperview();
    }
}

TEST_F(PXMMetaTraderAccountPanelsTest, IdentityBannerUnderlinesTheBonusAmount) {
    setKyc("", "50", std::nullopt);
    const auto view = banner();
    const auto text = view->subtitleLabel()->attributedText();
    const std::string whole = text.string();
    // "Complete verification to get " is 29 characters long, so the amount is found at 29.
    // Position 0 lies in the words before it and shows that the underline does not cover the whole
    // sentence.
    const std::size_t at = whole.find("$50 Cash bonus");
    ASSERT_NE(at, std::string::npos);
    const auto marked = text.attributesAt(at);
    EXPECT_EQ(marked.underlineStyle, ui::UnderlineStyle::single);
    EXPECT_EQ(marked.foregroundColor, ui::Color::fromHex("FF902A"));
    EXPECT_NE(text.attributesAt(0).underlineStyle, ui::UnderlineStyle::single) << "only the amount";
}

TEST_F(PXMMetaTraderAccountPanelsTest, ListCellButtonStatesByTheAccount) {
    struct Case {
        const char* label;
        std::optional<Account> account;
        std::string title;
        // Share of the background view's width taken by the button: at 300 wide, 0.4 gives 120 and
        // 0.8 gives 240.
        double widthShare;
        bool filled;
    };
    // Has no id but is in review. The review must win over the empty id, which alone would offer
    // to open an account.
    Account inReviewWithoutId = Service::account("", "", true);
    const Case cases[] = {
        {"no account", std::nullopt, BundleEx::localized("AccountList_FreeOpen"), 0.4, true},
        {"empty id", Service::account(""), BundleEx::localized("AccountList_FreeOpen"), 0.4, true},
        {"application in review", inReviewWithoutId, BundleEx::localized("Open_Account_UnderReviewTip"), 0.8, false},
        {"account in review", Service::account("L-1", "", true), BundleEx::localized("Open_Account_UnderReviewTip"),
         0.8, false},
        {"opened", Service::account("L-1"), BundleEx::localized("AccountList_Opened"), 0.8, false},
    };
    // One cell serves all cases, as a table reuses its cells, so each update must overwrite what
    // the last one left, such as the filled background and the narrow button.
    auto cell = PXMBaseTVCL::create<PXMACTListTVCL>(ui::TableViewCellStyle::standard, "row");
    cell->setFrame({0, 0, 375, 200});
    int taps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        cell->updateAccoutModel(c.account, false);
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->nameLabel()->text(), BundleEx::localized("AccountList_OpenLiveTitle"));
        EXPECT_EQ(cell->checkButton()->titleForState(ui::ControlState::normal), c.title);
        EXPECT_NEAR(cell->checkButton()->frame().width(), cell->bgView()->frame().width() * c.widthShare, 0.01);
        EXPECT_EQ(cell->checkButton()->backgroundColor(),
                  c.filled ? std::optional(PXMThemeManager::sharedManager().mainColor) : ui::Color::clear());
        // The first press comes with no block set and must do nothing; the second is counted. One
        // counted tap in each of five cases gives the 5 expected below.
        cell->checkButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        cell->setOnActionBlock([&] { ++taps; });
        cell->checkButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        // Clears the block so the next case again begins without one.
        cell->setOnActionBlock(nullptr);
    }
    EXPECT_EQ(taps, 5) << "every state reports its tap, only once a block is set";
    // The second argument alone switches the texts to the demo wording; the account is still
    // absent.
    cell->updateAccoutModel(std::nullopt, true);
    EXPECT_EQ(cell->nameLabel()->text(), BundleEx::localized("AccountList_OpenDemoTitle"));
    EXPECT_EQ(cell->contentLabel()->text(), BundleEx::localized("AccountList_OpenDemoContent"));
}

TEST_F(PXMMetaTraderAccountPanelsTest, TitleBarShowsTheStatisticsLinkForTheLiveAccountOnly) {
    const auto bar = PXMMetaTraderACTTitleVW::create();
    // The flag starts as false although the title and the link already have their live look, so
    // the look before the first setIsLive cannot be read from isLive().
    EXPECT_FALSE(bar->isLive());
    EXPECT_EQ(bar->label()->text(), BundleEx::localized("Opem_Account_LiveTitle")) << "before any setIsLive";
    EXPECT_FALSE(bar->tradeStatisticsButton()->isHidden());
    // Kept to show that hiding the link and showing it again brings back its full size.
    const ui::Size linkSize = bar->tradeStatisticsButton()->frame().size;
    bar->setIsLive(false);
    EXPECT_EQ(bar->label()->text(), BundleEx::localized("Opem_Account_DemoTitle"));
    EXPECT_TRUE(bar->tradeStatisticsButton()->isHidden());
    bar->setIsLive(true);
    EXPECT_EQ(bar->label()->text(), BundleEx::localized("Opem_Account_LiveTitle"));
    EXPECT_FALSE(bar->tradeStatisticsButton()->isHidden());
    EXPECT_EQ(bar->tradeStatisticsButton()->frame().size, linkSize);

    auto navigation = std::make_shared<PXMNAVC>();
    auto screen = std::make_shared<PXMBaseVC>();
    // The bar must sit in a screen inside a navigation controller, since the tap is expected to
    // push the statistics screen there.
    navigation->setViewControllers({screen}, false);
    window->setRootViewController(navigation);
    screen->view()->addSubview(bar);
    window->layoutIfNeeded();
    EXPECT_TRUE(driver->tap(*bar->tradeStatisticsButton()));
    advance(kTransitionMs);
    EXPECT_NE(std::dynamic_pointer_cast<PXMStatisticsVC>(navigation->topViewController()), nullptr);
    EXPECT_TRUE(navigation->topViewController()->hidesBottomBarWhenPushed());
    navigation->setViewControllers({}, false);
}

TEST_F(PXMMetaTraderAccountPanelsTest, OpenLiveBannerIsOneTapTargetAcrossTheShorterSide) {
    // Set before the banner is created, because its frame is checked straight away, without a
    // layout pass, and must already be 430 wide.
    ui::Screen::main().setPortraitSize({430, 932});
    const auto banner = PXMMetaTraderACTOpenLiveVW::create();
    EXPECT_EQ(banner->frame(), (ui::Rect{0, 0, 430, 44}));
    banner->layoutIfNeeded();
    const double padding = PXMThemeManager::sharedManager().xPadding;
    // The picture is inset by the padding on the left and right only: a padding of 15 would give x
    // 15 and width 400, at the full height of 44.
    EXPECT_EQ(banner->imageView()->frame(), (ui::Rect{padding, 0, 430 - 2 * padding, 44}));
    EXPECT_FALSE(banner->label()->isUserInteractionEnabled());
    EXPECT_EQ(banner->label()->text(), BundleEx::localized("AccountList_OpenLiveTitle"));
    root->view()->addSubview(banner);
    window->layoutIfNeeded();
    // hitTest takes a point in the receiver's own coordinates, so the label's centre is first
    // converted to those of the window's view. The label ignores touches, which lets the hit fall
    // through to the image view.
    const ui::Point centre = banner->label()->convertPointTo({banner->label()->bounds().midX(),
                                                              banner->label()->bounds().midY()},
                                                             window->view().get());
    EXPECT_EQ(window->view()->hitTest(centre), banner->imageView()) << "a tap on the text is a tap on the picture";
}

}  // namespace
