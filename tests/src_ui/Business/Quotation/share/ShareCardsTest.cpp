/*
 * Builds the two share cards, one for a market page and one for an order, and checks their size,
 * titles and QR code. A card is made from a picture, a record and an optional link, put in the
 * window and laid out; only then are its frames read or a snapshot drawn. The QR tests work on the
 * drawn pixels, so they cover the whole way from the link to a code that can be read back. Title
 * and picture shrink with the card while the footer keeps its 66 points, which is why the height
 * formulas add 66 after scaling.
 */
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/VW/share/PXMMarketOrderPassOnVW.h"
#include "Business/Quotation/VW/share/PXMMarketPassOnVW.h"
#include "Business/Quotation/VW/share/PXMShareCardBody.h"
#include "Business/Quotation/VW/share/PXMShareLogoAndQrCodeView.h"
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDTO.h"
#include "Extension/UIView+Snapshot.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "src_ui/KeyWindowTest.h"
#include "src_ui/QRCodesIn.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/GraphicsContext.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr const char* kLink = "https://invite.example.com/r/AB12cd?lang=en&ch=share";

// A plain picture of the size a snapshot of the page would have.
ui::ImagePtr picture(double width, double height) {
    // One flat, opaque colour, so a code found in a snapshot cannot come from the picture.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width),
                                                          static_cast<int>(height));
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.9, 0.95, 1);
    cairo_paint(cr);
    // The context is released before the surface is wrapped, as drawing is finished by then. The
    // surface reference taken here is dropped afterwards, so the returned image must not depend on
    // it.
    cairo_destroy(cr);
    auto image = ui::Image::fromSurface(surface, 1);
    cairo_surface_destroy(surface);
    return image;
}

class ShareCardsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // A template because the two cards are different types; it needs only a view that can be added
    // and laid out.
    template <class Card>
    void layOut(const std::shared_ptr<Card>& card) {
        window->view()->addSubview(card);
        card->layoutIfNeeded();
    }
    static std::shared_ptr<PXMMetaTraderSymbolInfoDTO> info(const std::string& code) {
        auto made = std::make_shared<PXMMetaTraderSymbolInfoDTO>();
        made->symbolCode = code;
        return made;
    }
};

TEST_F(ShareCardsTest, TheCardIsTheShorterSideLess50AndScalesAllButTheFooter) {
    struct Case {
        double shorter;
        double longer;
        bool landscape;
    };
    // The second case turns the device without changing the expected size: the card goes by the
    // shorter side, not by the current width.
    for (const Case& c : {Case{375, 812, false}, Case{375, 812, true}, Case{414, 896, false}}) {
        SCOPED_TRACE(c.shorter);
        ui::Screen::main().setPortraitSize({c.shorter, c.longer});
        ui::Application::shared().setInterfaceOrientation(c.landscape ? ui::InterfaceOrientation::landscapeRight
                                                                      : ui::InterfaceOrientation::portrait);
        // For a shorter side of 375 the scale is 325 / 375, about 0.867, so a 44 title and a 600
        // picture give 558.13, and the footer brings the card to 624.13.
        const double s = (c.shorter - 50) / c.shorter;
        const auto card = PXMMarketPassOnVW::viewWithImage(picture(c.shorter, 600), info("EURUSD"), kLink);
        layOut(card);
        EXPECT_NEAR(card->frame().size.width, c.shorter - 50, 1e-9);
        EXPECT_NEAR(card->frame().size.height, (44 + 600) * s + 66, 1e-9);
        EXPECT_NEAR(card->body().pictureView()->frame().size.height, 600 * s, 1e-6);
        EXPECT_NEAR(card->body().footer()->frame().size.height, 66, 1e-9);
        EXPECT_NEAR(card->titleLabel()->frame().size.height, 44 * s, 1e-6);
        card->removeFromSuperview();
    }
}

TEST_F(ShareCardsTest, TheQrCodeInTheDrawnCardIsTheInvitationLink) {
    const auto card = PXMMarketPassOnVW::viewWithImage(picture(375, 300), info("XAUUSD"), std::string(kLink));
    layOut(card);
    EXPECT_EQ(card->titleLabel()->text(), "XAUUSD");
    const auto drawn = zt_snapshot(*card);
    ASSERT_NE(drawn, nullptr);
    // Comparing with a list of one also rules out a second code in the card, and the query part of
    // the link has to come back unchanged.
    EXPECT_EQ(qrCodesIn(*drawn), std::vector<std::string>{kLink});
}

TEST_F(ShareCardsTest, WithoutALinkTheFooterShowsTheNameAndNoCode) {
    // A missing link and an empty one must look the same: the code view hidden and the app's name
    // in the footer.
    for (const std::optional<std::string>& link : {std::optional<std::string>(), std::optional<std::string>("")}) {
        const auto card = PXMMarketPassOnVW::viewWithImage(picture(375, 300), info("XAUUSD"), link);
        layOut(card);
        EXPECT_TRUE(card->body().footer()->codeView()->isHidden());
        EXPECT_EQ(card->body().footer()->nameLabel()->text(), CommonKit::appName());
        // Checks the drawing as well as the hidden flag, so no readable code is left anywhere in
        // the card.
        EXPECT_TRUE(qrCodesIn(*zt_snapshot(*card)).empty());
        card->removeFromSuperview();
    }
}

TEST_F(ShareCardsTest, TheOrderCardNamesSideSymbolAndDescription) {
    struct Case {
        const char* direction;
        const char* desc;
        std::string title;
    };
    // "HOLD" shows that any direction tried here other than "BUY" takes the sell title. An empty
    // description still leaves the line break after the symbol.
    const Case cases[] = {
        {"BUY", "Euro / US Dollar", BundleEx::localized("Deal_Buy") + " EURUSD\nEuro / US Dollar"},
        {"SELL", "", BundleEx::localized("Deal_Sell") + " EURUSD\n"},
        {"HOLD", "", BundleEx::localized("Deal_Sell") + " EURUSD\n"},
    };
    // The default screen is 375 wide, so a 400 picture gives 444 × 325 / 375 = 384.8, and 450.8
    // with the footer.
    const double s = 325.0 / 375;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        auto deal = std::make_shared<PXMMetaTraderClosePositionDTO>();
        deal->openDirection = c.direction;
        deal->symbol = "EURUSD";
        deal->symbolDesc = c.desc;
        const auto card = PXMMarketOrderPassOnVW::viewWithImage(picture(375, 400), deal, std::string(kLink));
        layOut(card);
        EXPECT_EQ(card->titleLabel()->attributedText().string(), c.title);
        EXPECT_NEAR(card->frame().size.height, (44 + 400) * s + 66, 1e-9);
        card->removeFromSuperview();
    }
}

}  // namespace
