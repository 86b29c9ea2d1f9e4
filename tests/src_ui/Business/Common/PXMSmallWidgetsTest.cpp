/*
 * Checks a set of small controls one by one: an inset label and its buy or sell tag, a sort
 * button, a switch, a title view, an empty-state cell and a pager that shares its pan with the
 * back swipe. The fixture fixes the language to English so that texts can be compared. Most tests
 * put the control on the window, lay it out or tap it, and then read its frames and state. For the
 * sort button and the switch they also record what the change block is told.
 */
#include "Business/Common/View/PXMCommonCustomTitleVW.h"
#include "Business/Common/View/PXMEmptyTVCL.h"
#include "Business/Common/View/PXMFullScreenGestureVW.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Common/View/PXMSortButton.h"
#include "Business/Common/View/PXMSwitch.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class PXMSmallWidgetsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        // Clears the language chosen in SetUp, so that it does not carry over into tests that run
        // later in the same process.
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }

    void show(const std::shared_ptr<ui::View>& view) {
        window->view()->addSubview(view);
        window->view()->layoutIfNeeded();
    }
};

TEST_F(PXMSmallWidgetsTest, LabelFitsItsTextPlusItsInsetsAndDrawsInsideThem) {
    ui::Label plain;
    plain.setText("EURUSD");
    plain.setFont(ui::Font::system(11));
    // A plain label with the same text and font gives the bare text size, so the checks below hold
    // for whatever size the font yields.
    const ui::Size text = plain.sizeThatFits({1000, 1000});

    // Insets run top, left, bottom, right, so {2, 3, 2, 3} adds 3 + 3 = 6 to the width and 2 + 2 =
    // 4 to the height.
    const auto label = PXMLabel::labelWithInset({2, 3, 2, 3}, "EURUSD", ui::Color::black(), ui::Font::system(11),
                                                ui::TextAlignment::center);
    EXPECT_NEAR(label->frame().width(), text.width + 6, 1e-9) << "sized to fit when the insets are set";
    EXPECT_NEAR(label->frame().height(), text.height + 4, 1e-9);
    EXPECT_NEAR(label->intrinsicContentSize().width, text.width + 6, 1e-9);

    label->setU_edgeInset({0, 0, 0, 0});
    EXPECT_NEAR(label->frame().width(), text.width, 1e-9) << "new insets size the label again";
}

TEST_F(PXMSmallWidgetsTest, SideTagTakesItsSideFromTheStyle) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    struct Case {
        std::string name;
        // The style method to call on a fresh tag. Null leaves the tag as typeStyle() made it: no
        // text, but already in the colour of a rising price.
        void (PXMLabel::*style)();
        std::string text;
        ui::Color color;
    };
    const std::vector<Case> cases{
        {"none", nullptr, "", theme.increasePriceColor},
        {"buy", &PXMLabel::buyStyle, "Buy", theme.increasePriceColor},
        {"sell", &PXMLabel::sellStyle, "Sell", theme.decreasePriceColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tag = PXMLabel::typeStyle();
        if (c.style) ((*tag).*c.style)();
        EXPECT_EQ(tag->text(), c.text);
        EXPECT_EQ(tag->textColor(), c.color);
        // The background is the text colour at a tenth of its strength, so a style has to change
        // both together.
        EXPECT_EQ(tag->backgroundColor(), c.color.withAlpha(0.1));
        EXPECT_EQ(tag->u_edgeInset(), (ui::EdgeInsets{2, 3, 2, 3}));
        EXPECT_DOUBLE_EQ(tag->layer()->borderWidth(), 0.5);
        EXPECT_TRUE(tag->clipsToBounds());
    }
    const auto sell = PXMLabel::typeStyle();
    sell->sellStyle();
    EXPECT_EQ(sell->layer()->borderColor(), theme.decreasePriceColor);
}

TEST_F(PXMSmallWidgetsTest, SortButtonCyclesThroughTheOrdersOnTaps) {
    const auto button = PXMSortButton::create();
    button->setTitle("Price", ui::ControlState::normal);
    button->setFrame(ui::Rect(20, 200, 100, 30));
    std::vector<unsigned> told;
    button->setTypeChangedBlock([&](unsigned type) { told.push_back(type); });
    show(button);

    struct Step {
        unsigned type;
        bool selected;
        std::string selectedImage;
    };
    const std::vector<Step> steps{
        {1, true, "icon_share_sort_1"}, {2, true, "icon_share_sort_2"}, {0, false, "icon_share_sort"}};
    // The steps run on one button and build on each other: from the initial 0 the taps lead to 1,
    // 2 and back to 0. Only at 0 is the button unselected, and its selected picture then equals
    // the normal one.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.type);
        ASSERT_TRUE(driver->tap(*button));
        EXPECT_EQ(button->type(), step.type);
        EXPECT_EQ(button->isSelected(), step.selected);
        EXPECT_EQ(button->imageForState(ui::ControlState::selected), ui::Image::named(step.selectedImage));
    }
    EXPECT_EQ(told, (std::vector<unsigned>{1, 2, 0}));
    EXPECT_EQ(button->imageForState(ui::ControlState::normal), ui::Image::named("icon_share_sort"));
    EXPECT_EQ(button->titleColorForState(ui::ControlState::selected), PXMThemeManager::sharedManager().mainColor);

    // The taps ended at type 0 with the button unselected, so a type set from code that also
    // selected the button would show here.
    button->setType(2);
    EXPECT_FALSE(button->isSelected()) << "setting the type leaves the selection alone";
}

TEST_F(PXMSmallWidgetsTest, SortButtonPutsTheImageRightAfterTheTitle) {
    const auto button = PXMSortButton::create();
    button->setTitle("Price", ui::ControlState::normal);
    button->setFrame(ui::Rect(0, 0, 120, 30));
    show(button);
    window->view()->layoutIfNeeded();

    const ui::Rect title = button->titleLabel()->frame();
    const ui::Rect image = button->imageView()->frame();
    // The title's right edge has to meet the image's left edge, which fixes both the order and the
    // missing gap.
    EXPECT_NEAR(title.x() + title.width(), image.x(), 1e-6) << "no space between them, title first";
    // The middle of title and image taken as one block is half the button's width, 120 / 2 = 60.
    // The tolerance of one point leaves room for rounding.
    EXPECT_NEAR(title.x() + (image.x() + image.width() - title.x()) / 2, 60, 1) << "centred together";
}

TEST_F(PXMSmallWidgetsTest, SwitchShowsItsValueAndTellsTheBlockOnTap) {
    const auto toggle = PXMSwitch::switchView();
    // Moves the switch but keeps the size it gave itself, which the next line relies on.
    toggle->setFrame(ui::Rect(100, 300, toggle->frame().width(), toggle->frame().height()));
    EXPECT_GT(toggle->frame().width(), 0) << "sized to its picture";
    std::vector<bool> told;
    toggle->setSwitchChangedBlock([&](bool on) { told.push_back(on); });
    show(toggle);

    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(toggle->currentImage(), ui::Image::named("orvel_image_switch_off"));
    ASSERT_TRUE(driver->tap(*toggle));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->currentImage(), ui::Image::named("orvel_image_switch_on"));
    ASSERT_TRUE(driver->tap(*toggle));
    EXPECT_EQ(told, (std::vector<bool>{true, false}));

    // Two taps have left the switch off, so this is a real change of value and still must not
    // reach the block.
    toggle->setOn(true);
    EXPECT_TRUE(toggle->isSelected());
    EXPECT_EQ(told.size(), 2u) << "setting the value tells nobody";
}

TEST_F(PXMSmallWidgetsTest, TitleViewKeepsOnlyTheLatestViewRightAfterTheTitle) {
    const auto titleView = PXMCommonCustomTitleVW::create();
    titleView->setFrame(ui::Rect(0, 0, 375, 44));
    titleView->setString("Watchlist");
    show(titleView);
    EXPECT_EQ(titleView->intrinsicContentSize(), (ui::Size{375, 44}));

    const auto first = std::make_shared<ui::View>(ui::Rect(0, 0, 10, 10));
    const auto second = std::make_shared<ui::View>(ui::Rect(0, 0, 16, 12));
    titleView->addViewBehindTitle(first);
    // Adding a second view replaces the first, which has to leave the view tree and not merely be
    // covered.
    titleView->addViewBehindTitle(second);
    window->view()->layoutIfNeeded();

    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_EQ(second->superview(), titleView);
    EXPECT_EQ(titleView->viewBehindTitle(), second);
    const ui::Rect title = titleView->titleLabel()->frame();
    EXPECT_NEAR(title.x(), 0, 1e-6);
    EXPECT_EQ(titleView->titleLabel()->text(), "Watchlist");
    // The view keeps its own 16 by 12 size, sits 5 points after the title and is centred in the
    // height: (44 - 12) / 2 = 16.
    expectRectNear(second->frame(), ui::Rect(title.x() + title.width() + 5, 16, 16, 12));
}

TEST_F(PXMSmallWidgetsTest, EmptyCellPutsThePictureTopOnTheRowsCentreLine) {
    const auto cell = PXMBaseTVCL::create<PXMEmptyTVCL>(ui::TableViewCellStyle::standard, "empty");
    cell->setFrame(ui::Rect(0, 0, 375, 400));
    show(cell);

    const auto& picture = cell->emptyImageView();
    const auto& text = cell->emptyLabel();
    const ui::Rect pictureRect = picture->convertRectTo(picture->bounds(), cell.get());
    const ui::Rect textRect = text->convertRectTo(text->bounds(), cell.get());
    // It is the picture's top edge, not its middle, that lies on the centre line: 400 / 2 = 200.
    // The text follows without a gap at 200 + 131 = 331.
    expectRectNear(pictureRect, ui::Rect((375 - 123) / 2.0, 200, 123, 131));
    EXPECT_NEAR(textRect.y(), 331, 1e-6);
    EXPECT_NEAR(textRect.height(), 18, 1e-6);
    EXPECT_NEAR(textRect.x() + textRect.width() / 2, 187.5, 1e-6);
    EXPECT_EQ(text->text(), "No data yet");
    EXPECT_EQ(picture->image(), ui::Image::named("icon_load_nodata"));
}

TEST_F(PXMSmallWidgetsTest, PagerLetsTheBackSwipeWorkOnlyAtItsFirstPage) {
    auto navigation = std::make_shared<ui::NavigationController>();
    navigation->setViewControllers({std::make_shared<ui::ViewController>()}, false);
    navigation->loadViewIfNeeded();
    ui::PanGestureRecognizer& backSwipe = *navigation->interactivePopGestureRecognizer();
    ui::PanGestureRecognizer otherPan;

    const auto pager = std::make_shared<PXMFullScreenGestureVW>(ui::Rect(0, 0, 375, 600));
    // Three pages of 375, so an offset of 375 is the second page.
    pager->setContentSize({375 * 3, 600});
    ui::PanGestureRecognizer& pagerPan = *pager->panGestureRecognizer();

    struct Case {
        double offsetX;
        ui::PanGestureRecognizer* other;
        bool together;
    };
    // Offset 0 lets the back swipe run along with the pager, and so does -10, where the content is
    // pulled past its left edge. One page in, the pager keeps the pan to itself, and a pan other
    // than the back swipe is refused even at offset 0.
    const std::vector<Case> cases{
        {0, &backSwipe, true}, {375, &backSwipe, false}, {0, &otherPan, false}, {-10, &backSwipe, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offsetX);
        // The answer depends on where the pager stands at that moment, so the offset is set before
        // the question is asked.
        pager->setContentOffset({c.offsetX, 0});
        EXPECT_EQ(pager->shouldRecognizeSimultaneouslyWith(pagerPan, *c.other), c.together);
    }
}

}  // namespace
