#include "Business/Other/Share/UIViewController+Share.h"
#include "Business/Other/Share/VC/PXMPassOnLinkVC.h"
#include "Business/Other/Share/VC/PXMPassOnSnapVC.h"
#include "Business/Other/Share/VW/PXMPassOnVW.h"
#include "Business/Other/Share/VW/PXMShareItemCell.h"
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/VW/share/PXMMarketOrderPassOnVW.h"
#include "Business/Quotation/VW/share/PXMMarketPassOnVW.h"
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDTO.h"
#include "../../../KeyWindowTest.h"
#include "../../../ShownTexts.h"
#include "core/Pasteboard.h"
#include "core/RecordingPhotoAlbum.h"
#include "sdk/SocialShare.h"
#include "ui/collection/CollectionView.h"
#include "ui/controller/ActivityViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/view/Layer.h"

#include <cairo.h>

#include <cmath>
#include <set>

namespace {

const std::set<std::string> kAllFourApps = {"fb", "tg", "whatsapp", "instagram"};

class ShareSheetsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        savedSchemes_ = ui::Application::shared().openableSchemes();
        // An empty set leaves More as the one target, whatever the machine running the tests has
        // installed.
        ui::Application::shared().setOpenableSchemes({});
        social = sdk::SocialShareStandIn::install();
        album = std::make_shared<core::RecordingPhotoAlbum>();
        core::PhotoAlbum::setShared(album);
        core::Pasteboard::general().reset();
        root = std::make_shared<ui::ViewController>();
        window->setRootViewController(root);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        root.reset();
        core::PhotoAlbum::setShared(nullptr);
        sdk::SocialShare::install(nullptr);
        ui::Application::shared().setOpenableSchemes(savedSchemes_);
        KeyWindowTest::TearDown();
    }

    // Copies the types in the order the row holds them, so a comparison checks the order as well
    // as the content.
    static std::vector<uint64_t> listedTypes(const PXMPassOnVW& row) {
        std::vector<uint64_t> types;
        for (const auto& item : row.datas()) types.push_back(item.type());
        return types;
    }

    template <class Sheet>
    std::shared_ptr<Sheet> shownSheet() {
        window->layoutIfNeeded();
        // The result is null when nothing is presented or when the presented controller is of
        // another type, so callers assert it before use.
        return std::dynamic_pointer_cast<Sheet>(root->presentedViewController());
    }

    std::shared_ptr<PXMPassOnLinkVC> openLinkSheet(const std::optional<std::string>& title, const ui::ImagePtr& image,
                                                   const std::optional<std::string>& link) {
        // The callback counts into the fixture, so a test can tell how often and how early the
        // caller was told.
        shareWithTitle(*root, title, image, link, [this] { ++completions; });
        return shownSheet<PXMPassOnLinkVC>();
    }

    // A tap on the target with that title, where the person sees it.
    bool tapTarget(const std::string& title) {
        // The target is found by its visible title and tapped in the middle of the first match. A
        // title that is not on screen gives false, where a tap at a guessed place could hit
        // something else.
        const auto found = shownElements(host::FlowSelector(title));
        if (found.empty()) return false;
        const ui::Rect frame = found.front().frame;
        return driver->tapAt({frame.x() + frame.width() / 2, frame.y() + frame.height() / 2});
    }

    static ui::ImagePtr redPicture() {
        // At scale 1 this makes exactly 10 by 10 pixels, all opaque red.
        return ui::BitmapContext::render({10, 10}, 1, [](ui::GraphicsContext& context) {
            context.setFillColor(ui::Color::rgb255(255, 0, 0));
            context.fillRect({0, 0, 10, 10});
        });
    }

    std::shared_ptr<sdk::SocialShareStandIn> social;
    std::shared_ptr<core::RecordingPhotoAlbum> album;
    std::shared_ptr<ui::ViewController> root;
    int completions = 0;

private:
    std::set<std::string> savedSchemes_;
};

TEST_F(ShareSheetsTest, TheRowListsTheAppsThisMachineCanOpenInTypeOrderAndMoreAlways) {
    // Types in the lists: 0 is Facebook, 2 Telegram, 3 WhatsApp, 4 Instagram and 5 More. Type 1 is
    // in none of them.
    const struct {
        std::set<std::string> schemes;
        bool linkSheet;
        std::vector<uint64_t> listed;
    } cases[] = {
        {{}, false, {PXMShareTargetMore}},
        {kAllFourApps, false, {0, 2, 3, 4, 5}},
        // Twitter is never asked for, whatever is there.
        {{"twitter", "tg"}, false, {2, 5}},
        {kAllFourApps, true, {0, 2, 3, 5}},
    };
    for (const auto& c : cases) {
        ui::Application::shared().setOpenableSchemes(c.schemes);
        // The row is made after the schemes are set, because it picks its targets from them.
        const auto row = PXMPassOnVW::create();
        if (c.linkSheet) row->removeInstagram();
        EXPECT_EQ(listedTypes(*row), c.listed) << c.schemes.size() << " schemes";
        // This runs for rows without Instagram too, such as the one that lists just More, so the
        // call must cope with a missing entry.
        row->removeInstagram();
        if (c.linkSheet) EXPECT_EQ(listedTypes(*row), c.listed) << "removing Instagram twice changes nothing";
        EXPECT_EQ(row->frame().size.width, 375);
    }
}

TEST_F(ShareSheetsTest, TheLinkSheetSendsEachTargetItsContentAndTellsTheCallerOncePerTap) {
    ui::Application::shared().setOpenableSchemes(kAllFourApps);
    const auto sheet = openLinkSheet("Gold is live", redPicture(), "https://vexlin.test/live?id=7");
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(showsWhole("Share to"));
    EXPECT_FALSE(isShown("Instagram")) << "a link share takes no picture-only target";

    // Facebook takes the title and the link apart. Telegram and WhatsApp get both in one text, the
    // title first and the link on the next line, with no separate URL.
    const struct {
        const char* title;
        int platformCode;
        std::optional<std::string> text;
        std::optional<std::string> url;
    } cases[] = {
        {"Facebook", 10, "Gold is live", "https://vexlin.test/live?id=7"},
        {"Telegram", 47, "Gold is live\nhttps://vexlin.test/live?id=7", std::nullopt},
        {"WhatsAPP", 43, "Gold is live\nhttps://vexlin.test/live?id=7", std::nullopt},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        ASSERT_TRUE(tapTarget(c.title)) << c.title;
        // The count is asserted before back() is read, so a tap that sent nothing cannot pass on
        // the previous target's share.
        ASSERT_EQ(social->shares().size(), i + 1) << c.title;
        const auto& sent = social->shares().back();
        EXPECT_EQ(sent.platformCode, c.platformCode) << c.title;
        EXPECT_EQ(sent.contentType, sdk::kShareContentWebPage) << c.title;
        EXPECT_EQ(sent.text, c.text) << c.title;
        EXPECT_EQ(sent.url, c.url) << c.title;
        EXPECT_TRUE(sent.hasPicture) << c.title;
        EXPECT_EQ(completions, static_cast<int>(i + 1)) << c.title;
        EXPECT_EQ(root->presentedViewController(), sheet) << "the sheet stays open for the next target";
    }

    ASSERT_TRUE(driver->tap(*sheet->shareView()->cancelButton()));
    EXPECT_EQ(completions, 3) << "cancel tells the caller nothing";
    EXPECT_FALSE(root->presentedViewController());
}

TEST_F(ShareSheetsTest, AMissingTitleOrAnUnusableLinkNeverDropsWhatIsThere) {
    ui::Application::shared().setOpenableSchemes(kAllFourApps);
    auto sheet = openLinkSheet(std::nullopt, nullptr, "https://vexlin.test/e/1");
    ASSERT_TRUE(tapTarget("Telegram"));
    // Without a title the text is the bare link, with no empty first line before it.
    EXPECT_EQ(social->shares().back().text, "https://vexlin.test/e/1");
    EXPECT_FALSE(social->shares().back().hasPicture);
    ASSERT_TRUE(driver->tap(*sheet->linkView()->imageView()));
    EXPECT_EQ(core::Pasteboard::general().string(), "https://vexlin.test/e/1");
    EXPECT_TRUE(isShown("Copied"));
    // The first sheet has to go before root can present the next one.
    sheet->dismissViewController(false);

    // The spaces keep this text from being a URL. Facebook then gets no URL at all, while the
    // targets that take plain text still get the words as they were given.
    sheet = openLinkSheet("Rates", nullptr, "not a link");
    ASSERT_TRUE(tapTarget("Facebook"));
    EXPECT_FALSE(social->shares().back().url.has_value()) << "a link that is no URL is left out where one is needed";
    ASSERT_TRUE(tapTarget("WhatsAPP"));
    EXPECT_EQ(social->shares().back().text, "Rates\nnot a link");
}

TEST_F(ShareSheetsTest, MoreOpensTheSystemSheetWithOnlyTheItemsThatArePresent) {
    const auto sheet = openLinkSheet("Gold is live", nullptr, "https://vexlin.test/live");
    ASSERT_TRUE(tapTarget("More"));
    // The count is read before the clock moves; the system sheet comes up in the step after it.
    EXPECT_EQ(completions, 1) << "the caller hears of the tap before the system sheet shows";
    advance(1);
    window->layoutIfNeeded();
    const auto system = std::dynamic_pointer_cast<ui::ActivityViewController>(sheet->presentedViewController());
    ASSERT_TRUE(system);
    ASSERT_EQ(system->activityItems().size(), 2u) << "no picture, no picture item";
    EXPECT_EQ(system->activityItems()[0].text, "Gold is live");
    EXPECT_EQ(system->activityItems()[1].kind, ui::ActivityItem::Kind::url);
    advance(1000);
    // The first action is copy, as the chosen activity confirms below. It joins the items with a
    // line break, the title before the link.
    ASSERT_TRUE(driver->tap(*system->buttonForAction(*system->actions().front())));
    advance(1000);
    EXPECT_EQ(core::Pasteboard::general().string(), "Gold is live\nhttps://vexlin.test/live");
    EXPECT_EQ(system->chosenActivity(), ui::ActivityViewController::Activity::copy);
}

TEST_F(ShareSheetsTest, TheSnapshotSheetSharesASquareCornerPictureOfTheCardAndSavesIt) {
    ui::Application::shared().setOpenableSchemes(kAllFourApps);
    auto card = std::make_shared<ui::View>(ui::Rect{0, 0, 200, 100});
    card->setBackgroundColor(ui::Color::rgb255(255, 0, 0));
    card->layer()->setCornerRadius(20);
    showShareWithSnapView(*root, card);
    const auto sheet = shownSheet<PXMPassOnSnapVC>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(isShown("Instagram")) << "a picture share offers every installed app";
    // With no margin given, the save button ends 27 short of the 375 wide screen, at 348.
    EXPECT_NEAR(sheet->saveButton()->frame().maxX(), 375 - 27, 1e-6);

    const auto picture = sheet->p_snapshot();
    ASSERT_TRUE(picture);
    // Three pixels to a point here: a card of 200 by 100 gives 600 by 300.
    EXPECT_EQ(picture->pixelWidth(), 600);
    EXPECT_EQ(picture->pixelHeight(), 300);
    cairo_surface_t* surface = picture->surface();
    // Cairo may still hold pending drawing, so the surface is flushed before its memory is read
    // directly.
    cairo_surface_flush(surface);
    const auto* corner = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    // The mask drops the top byte, which holds the alpha, and leaves red as FF0000. With a radius
    // of 20 the first pixel would lie outside the curve and not be red, so this shows that the
    // rounding is off while the picture is drawn.
    EXPECT_EQ(*corner & 0xFFFFFFu, 0xFF0000u) << "the picture's corner is the card's, not cut round";
    // The same view is on screen, so its radius must be back once the picture has been taken.
    EXPECT_EQ(card->layer()->cornerRadius(), 20) << "the card keeps its rounding on screen";

    ASSERT_TRUE(tapTarget("Instagram"));
    ASSERT_EQ(social->shares().size(), 1u);
    EXPECT_EQ(social->shares()[0].platformCode, 15);
    EXPECT_EQ(social->shares()[0].pictureWidth, 600);
    ASSERT_TRUE(tapTarget("Facebook"));
    EXPECT_EQ(social->shares()[1].contentType, sdk::kShareContentImage);
    // A snapshot share carries the picture alone; no text goes with it.
    EXPECT_FALSE(social->shares()[1].text.has_value());

    ASSERT_TRUE(driver->tap(*sheet->saveButton()));
    EXPECT_FALSE(isShown("Successful")) << "success waits for the album's answer";
    advance(1);
    EXPECT_EQ(album->saved().size(), 1u);
    EXPECT_TRUE(isShown("Successful"));
    EXPECT_EQ(root->presentedViewController(), sheet);
}

TEST_F(ShareSheetsTest, AFailedSaveSaysSoInsteadOfSuccess) {
    album->setFailing(true);
    // The last argument is the save button's distance from the right edge, so the button ends at
    // 375 - 40 = 335.
    showShareWithSnapView(*root, std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100}), 40);
    const auto sheet = shownSheet<PXMPassOnSnapVC>();
    ASSERT_TRUE(sheet);
    EXPECT_NEAR(sheet->saveButton()->frame().maxX(), 375 - 40, 1e-6);
    ASSERT_TRUE(driver->tap(*sheet->saveButton()));
    advance(1);
    EXPECT_TRUE(isShown("The picture could not be saved. Please try again."));
    EXPECT_FALSE(isShown("Successful"));
}

// The cards the screens share, at the sizes they come in: the quote detail's
// picture of its upper page (a 325 x 606 card) and the closed deal's four
// strips. Each shows whole between the status bar and the target row, its
// title readable, and is still shared at its own size.
TEST_F(ShareSheetsTest, EveryRealCardShowsWholeAboveTheRowAndIsSharedAtItsOwnSize) {
    auto symbol = std::make_shared<PXMMetaTraderSymbolInfoDTO>();
    symbol->symbolCode = "EURUSD";
    auto deal = std::make_shared<PXMMetaTraderClosePositionDTO>();
    deal->openDirection = "BUY";
    deal->symbol = "GBPUSD";
    deal->symbolDesc = "British Pound / US Dollar";
    // A blank picture 375 points wide at two pixels a point; a height of 579 gives 750 by 1158
    // pixels. The tests need its size, not its content.
    const auto picture = [](double height) { return ui::BitmapContext::render({375, height}, 2, [](ui::GraphicsContext&) {}); };
    const struct {
        const char* name;
        std::shared_ptr<PXMShareCardVW> card;
        const char* title;
    } cases[] = {
        {"quote detail", PXMMarketPassOnVW::viewWithImage(picture(579), symbol, "https://vexlin.test/i/7"), "EURUSD"},
        {"closed deal", PXMMarketOrderPassOnVW::viewWithImage(picture(275), deal, "https://vexlin.test/i/7"),
         "Buy GBPUSD\nBritish Pound / US Dollar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The card's own size is taken before the sheet shows it, as the sheet may scale the card
        // down to fit.
        const ui::Size own = c.card->bounds().size;
        showShareWithSnapView(*root, c.card);
        const auto sheet = shownSheet<PXMPassOnSnapVC>();
        ASSERT_TRUE(sheet);
        // Converting to nullptr gives window coordinates with the scaling applied, so this is the
        // area the card covers on screen and not its own bounds.
        const ui::Rect shown = c.card->convertRectTo(c.card->bounds(), nullptr);
        const double rowTop = sheet->shareView()->frame().minY();
        EXPECT_GE(shown.minY(), window->safeAreaInsets().top - 1e-6) << "below the status bar";
        EXPECT_LE(shown.maxY(), rowTop - 60 + 1e-6) << "60 above the target row";
        EXPECT_GE(shown.minX(), -1e-6);
        EXPECT_LE(shown.maxX(), 375 + 1e-6);
        EXPECT_NEAR(shown.midX(), 375.0 / 2, 1e-6);
        // Equal ratios mean one factor for both sides. A card of 325 by 606 shown at 0.8 would
        // measure 260 by 484.8, and both give about 0.536.
        EXPECT_NEAR(shown.width() / shown.height(), own.width / own.height, 1e-6) << "scaled, not squeezed";
        EXPECT_TRUE(showsWhole(c.title));
        EXPECT_LE(shown.maxY(), sheet->saveButton()->frame().minY()) << "clear of the save button";
        const auto shared = sheet->p_snapshot();
        ASSERT_TRUE(shared);
        const double scale = ui::Screen::main().scale();
        // The shared picture follows the card's own size and not the scaled one: at three pixels a
        // point, 325 by 606 gives 975 by 1818. The tolerance of one pixel allows for rounding.
        EXPECT_NEAR(shared->pixelWidth(), own.width * scale, 1);
        EXPECT_NEAR(shared->pixelHeight(), own.height * scale, 1);
        // Root must be free again before the next card's sheet can be presented.
        sheet->dismissViewController(false);
        window->layoutIfNeeded();
    }
}

}  // namespace
