#include "../../Base/PopupScreenFixture.h"

#include "Business/Other/Account/VW/new/PXMArriveTopUpAT.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowLeverageVW.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowSuccessAT.h"
#include "Business/Other/Account/VW/new/PXMOpenAccountFlowLeverageCell.h"
#include "Business/User/DTO/PXMWelcomeBonusInfoModel.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/Paths.h"
#include "support/PXMBonusInfoManagerTestAccess.h"
#include "support/TemporaryFolder.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class PXMMilestonePopupsTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        PXMBonusInfoManagerTestAccess::answer(nullptr);
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }
    static void openingBonus(std::optional<std::string> amount) {
        auto record = std::make_shared<PXMWelcomeBonusInfoModel>();
        record->openAccountCashBonus = std::move(amount);
        PXMBonusInfoManagerTestAccess::answer(record);
    }
    template <class Popup>
    std::shared_ptr<Popup> present(std::shared_ptr<Popup> popup) {
        popup->showAlertViewStyleOnParentController(root);
        advance(kTransitionMs);
        window->layoutIfNeeded();
        return popup;
    }
};

// The opening bonus is named as "$" and its decimal text, in the brand
// colour, on a 315-point card.
TEST_F(PXMMilestonePopupsTest, TheAccountOpenedPopupNamesTheOpeningBonus) {
    struct Case {
        const char* bonus;
        const char* shown;
    };
    for (const Case& test : {Case{"25.50", "$25.5"}, Case{"0.1234567", "$0.123457"}, Case{"100", "$100"}}) {
        SCOPED_TRACE(test.bonus);
        openingBonus(test.bonus);
        EXPECT_TRUE(PXMOpenACTFlowSuccessAT::hasOpeningBonus());
        const auto popup = present(PXMBaseAlertSTVW::create<PXMOpenACTFlowSuccessAT>());
        const std::string bonus = std::string(test.shown) + " " + BundleEx::localized("Bonus_Cash_Bonus");
        const auto subtitle = popup->subtitleLabel()->attributedText();
        const auto at = subtitle.rangeOf(bonus);
        ASSERT_TRUE(at) << subtitle.string();
        EXPECT_EQ(subtitle.attributesAt(at->location).foregroundColor, PXMThemeManager::sharedManager().mainColor);
        EXPECT_DOUBLE_EQ(popup->frame().width(), PXMMilestoneCardAT::kWidth);
        EXPECT_LT(popup->mainButton()->frame().width(), PXMOpenACTFlowSuccessAT::kButtonMaxWidth);
        popup->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
    for (const std::optional<std::string>& none : {std::optional<std::string>(), std::optional<std::string>("0"),
                                                  std::optional<std::string>("-5"), std::optional<std::string>("")}) {
        openingBonus(none);
        EXPECT_FALSE(PXMOpenACTFlowSuccessAT::hasOpeningBonus()) << none.value_or("(none)");
    }
    PXMBonusInfoManagerTestAccess::answer(nullptr);
    EXPECT_FALSE(PXMOpenACTFlowSuccessAT::hasOpeningBonus());
}

// A long title stops the button at 275 points: the bundle's own files, with
// a German table whose title is longer than any the app ships.
TEST_F(PXMMilestonePopupsTest, TheAccountOpenedButtonStopsGrowingAt275Points) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path bundle = folder.path() / "bundle";
    fs::create_directories(bundle / "de.lproj");
    for (const auto& entry : fs::directory_iterator(core::Paths::resource(""))) {
        if (entry.path().filename() != "de.lproj") fs::create_symlink(entry.path(), bundle / entry.path().filename());
    }
    std::ofstream(bundle / "de.lproj" / "Localizable.json")
        << R"({"Btn_Receive_And_Trade": "Den Bonus jetzt erhalten und sofort mit dem Handel beginnen"})";
    core::Paths::setResourceDirOverride(bundle);
    openingBonus("10");
    BundleEx::setLanguage("de");
    const auto popup = present(PXMBaseAlertSTVW::create<PXMOpenACTFlowSuccessAT>());
    EXPECT_DOUBLE_EQ(popup->mainButton()->frame().width(), PXMOpenACTFlowSuccessAT::kButtonMaxWidth);
    EXPECT_DOUBLE_EQ(popup->mainButton()->frame().height(), PXMMilestoneCardAT::kMainButtonHeight);
    popup->doDismissAlertAndSheetView();
    advance(kTransitionMs);
    BundleEx::setLanguage(std::nullopt);
    core::Paths::setResourceDirOverride({});
}

// The cross only closes the card, as does the backdrop.
TEST_F(PXMMilestonePopupsTest, TheCrossOnlyClosesTheDepositArrivedPopup) {
    const auto popup = present(PXMArriveTopUpAT::viewWithModel(PXMArriveDepositInfoModel::test()));
    ASSERT_NE(popup->alertPresenter(), nullptr);
    EXPECT_TRUE(popup->backgoundTapDismissEnable());
    EXPECT_NE(popup->subtitleLabel()->text().find("1:500"), std::string::npos);
    popup->closeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kTransitionMs);
    EXPECT_EQ(popup->alertPresenter(), nullptr);
    EXPECT_TRUE(tasks().empty());
}

class PXMLeverageStepTest : public PopupScreenFixture {
protected:
    static PXMOpenACTFlowLeverageVW::Leverages leverages(const std::vector<bool>& current) {
        PXMOpenACTFlowLeverageVW::Leverages list;
        const char* proportions[] = {"100", "200", "400", "500"};
        for (std::size_t index = 0; index < current.size(); ++index) {
            auto record = std::make_shared<PXMLeverageDTO>();
            record->proportion = proportions[index % 4];
            record->current = current[index];
            list.push_back(record);
        }
        return list;
    }
    std::shared_ptr<PXMOpenACTFlowLeverageVW> page(const PXMOpenACTFlowLeverageVW::Leverages& list) {
        auto view = PXMOpenACTFlowLeverageVW::initWithLeverages(list, std::string("Leverage multiplies your exposure."));
        view->setFrame({0, 0, 375, 500});
        root->view()->addSubview(view);
        view->layoutIfNeeded();
        return view;
    }
    static std::vector<bool> tilesSelected(PXMOpenACTFlowLeverageVW& view) {
        std::vector<bool> selected;
        for (int item = 0; item < static_cast<int>(view.leverages().size()); ++item) {
            const auto cell = std::dynamic_pointer_cast<PXMOpenAccountFlowLeverageCell>(
                view.collectionView()->cellForItemAtIndexPath(ui::IndexPath::forItem(item, 0)));
            selected.push_back(cell && cell->selectFlag());
        }
        return selected;
    }
};

// A tile is chosen exactly when the server marked its record current; a tap
// leaves exactly the tapped one chosen, in the host's own records.
TEST_F(PXMLeverageStepTest, ATapLeavesExactlyTheTappedTileChosen) {
    struct Case {
        const char* name;
        std::vector<bool> current;
    };
    const Case cases[] = {{"none current", {false, false, false}}, {"several current", {true, false, true}},
                          {"one current", {false, true, false}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto list = leverages(test.current);
        const auto view = page(list);
        EXPECT_EQ(tilesSelected(*view), test.current);
        view->didSelectItemAtIndexPath(*view->collectionView(), ui::IndexPath::forItem(1, 0));
        view->layoutIfNeeded();
        EXPECT_EQ(tilesSelected(*view), (std::vector<bool>{false, true, false}));
        EXPECT_TRUE(list[1]->current) << "the host's record carries the choice";
        EXPECT_FALSE(list[0]->current || list[2]->current);
        view->removeFromSuperview();
    }
}

TEST_F(PXMLeverageStepTest, TilesRead1ToNAndNextCallsTheHost) {
    const auto view = page(leverages({false, true}));
    const auto cell = std::dynamic_pointer_cast<PXMOpenAccountFlowLeverageCell>(
        view->collectionView()->cellForItemAtIndexPath(ui::IndexPath::forItem(1, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->textLabel()->text(), "1:200");
    EXPECT_EQ(cell->textLabel()->textColor(), PXMThemeManager::sharedManager().mainColor);
    EXPECT_DOUBLE_EQ(cell->frame().width(), (375.0 - 40 - 30) / 3 - 1);
    int nexts = 0;
    view->setBlock([&nexts] { ++nexts; });
    view->nextButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(nexts, 1);
    const auto empty = page({});
    empty->setBlock([&nexts] { ++nexts; });
    empty->nextButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(nexts, 2) << "an empty grid still goes on";
}

}  // namespace
