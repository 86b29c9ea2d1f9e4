/*
 * Checks that a picture kept from frame to frame, with just the changed parts repainted, matches
 * one drawn whole. The tests wrap a view tree in a RootViewSurface, bring a RetainedFrame up to
 * date, change views or move the clock, update again and compare the kept image with a new
 * SurfaceRenderer snapshot. Named changes and covers sit in tables and run at several scales.
 * Other tests bound how much is repainted, and how many layer pictures are held and how many bytes
 * they take. Comparison is byte for byte, except while layers are painted from pictures, where one
 * step of difference is allowed.
 */
#include "host/RetainedFrame.h"
#include "host/RootViewSurface.h"
#include "host/SurfaceRenderer.h"
#include "support/ManualClockTest.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/controls/Label.h"
#include "ui/graphics/AffineTransform.h"
#include "ui/graphics/BezierPath.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/scroll/ScrollView.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/view/Layer.h"
#include "ui/view/View.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ui::Color;
using ui::Rect;
using ui::View;

// The parent gets the view as a subview and the caller may keep the result to change it later. Six
// hex digits give an opaque colour; with eight, the last two are alpha, as in FFFFFF99.
std::shared_ptr<View> addBox(View& parent, Rect frame, const char* hex) {
    auto view = std::make_shared<View>(frame);
    view->setBackgroundColor(Color::fromHex(hex));
    parent.addSubview(view);
    return view;
}

class PriceRows final : public ui::TableViewDataSource {
public:
    // 40 rows of 28 points make 1120 in a table 140 high, so most rows lie out of sight.
    int numberOfRowsInSection(ui::TableView&, int) override { return 40; }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                            const ui::IndexPath& indexPath) override {
        auto cell = table.dequeueReusableCellWithIdentifier("row");
        if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::standard, "row");
        // Set for new and reused cells alike, since a reused one still holds another row's text.
        // to_string writes six decimals: row 3 reads "EURUSD 1.083000".
        cell->textLabel()->setText("EURUSD " + std::to_string(1.08 + indexPath.row * 0.001));
        return cell;
    }
};

// A small screen with one of each thing a frame can change: texts, plain
// and shadowed boxes, a rounded clip, a turned view, a scroll view and a
// table of texts.
struct ChangingScreen {
    ChangingScreen() {
        root->setBackgroundColor(Color::fromHex("F2F3F5"));
        label->setText("1.08012");
        label->setTextColor(*Color::fromHex("1F2329"));
        root->addSubview(label);
        colored = addBox(*root, {100, 8, 40, 20}, "2F80ED");
        moving = addBox(*root, {150, 8, 30, 20}, "00B578");
        hideable = addBox(*root, {10, 40, 30, 30}, "FF3B30");
        removable = addBox(*root, {50, 40, 30, 30}, "8F959E");
        card = addBox(*root, {95, 40, 90, 40}, "FFFFFF");
        card->layer()->setCornerRadius(8);
        card->layer()->setShadowColor(Color::black());
        // The shadow falls outside the card's frame, 3 points lower and blurred, so a repaint of
        // the frame alone would leave traces of it when the card moves.
        card->layer()->setShadowOpacity(0.3);
        card->layer()->setShadowOffset({0, 3});
        card->layer()->setShadowRadius(4);
        cardText->setText("Gold");
        card->addSubview(cardText);
        clip = addBox(*root, {10, 95, 60, 60}, "E8F0FE");
        clip->layer()->setCornerRadius(14);
        clip->setClipsToBounds(true);
        // Reaches from 30 to 70 in a clip 60 wide and high, so the clip's rounded corner cuts it.
        clipped = addBox(*clip, {30, 30, 40, 40}, "FF7A45");
        turned = addBox(*root, {110, 100, 40, 24}, "FFEDE8");
        turned->layer()->setBorderWidth(1);
        turned->layer()->setBorderColor(*Color::fromHex("DBDADA"));
        scroll->setContentSize({80, 300});
        // The last box ends at 5 + 270 + 24 = 299, inside the content's 300. With 140 in view
        // there is 160 to scroll, enough for the 37 of the scroll change.
        for (int i = 0; i < 10; ++i) addBox(*scroll, {5, 5 + i * 30.0, 70, 24}, i % 2 ? "C9CDD4" : "00B578");
        root->addSubview(scroll);
        table->setRowHeight(28);
        table->setDataSource(rows);
        root->addSubview(table);
        root->layoutIfNeeded();
    }

    std::shared_ptr<View> root = std::make_shared<View>(Rect{0, 0, 200, 320});
    std::shared_ptr<ui::Label> label = std::make_shared<ui::Label>(Rect{8, 8, 80, 20});
    std::shared_ptr<View> colored, moving, hideable, removable, card, clip, clipped, turned;
    std::shared_ptr<ui::Label> cardText = std::make_shared<ui::Label>(Rect{10, 10, 60, 20});
    std::shared_ptr<ui::ScrollView> scroll = std::make_shared<ui::ScrollView>(Rect{10, 170, 80, 140});
    std::shared_ptr<ui::TableView> table = std::make_shared<ui::TableView>(Rect{100, 170, 95, 140}, ui::TableViewStyle::plain);
    // Held by the screen, so the rows stay alive for as long as the screen is used, however the
    // table refers to them.
    std::shared_ptr<PriceRows> rows = std::make_shared<PriceRows>();
};

// Whether two pictures hold the same bytes, pixel for pixel.
bool samePixels(const ui::ImagePtr& kept, const ui::ImagePtr& whole) {
    cairo_surface_t* a = kept->surface();
    cairo_surface_t* b = whole->surface();
    // Cairo may still hold drawing back, so it has to be flushed before the bytes are read
    // directly.
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int width = cairo_image_surface_get_width(a), height = cairo_image_surface_get_height(a);
    if (width != cairo_image_surface_get_width(b) || height != cairo_image_surface_get_height(b)) return false;
    for (int y = 0; y < height; ++y) {
        // Each row is found by its own surface's stride, as the rows of the two may be padded
        // differently.
        const unsigned char* rowA = cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a);
        const unsigned char* rowB = cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b);
        // Compares 4 bytes a pixel and leaves out any padding after the last one, which is not
        // part of the picture.
        if (std::memcmp(rowA, rowB, static_cast<std::size_t>(width) * 4) != 0) return false;
    }
    return true;
}

// The largest difference of any channel of any pixel, in steps of 1/255.
int largestDifference(const ui::ImagePtr& kept, const ui::ImagePtr& whole) {
    cairo_surface_t* a = kept->surface();
    cairo_surface_t* b = whole->surface();
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int width = cairo_image_surface_get_width(a), height = cairo_image_surface_get_height(a);
    // Pictures of different sizes count as the largest possible difference, so a caller's limit
    // fails and no row is read past its end.
    if (width != cairo_image_surface_get_width(b) || height != cairo_image_surface_get_height(b)) return 255;
    int largest = 0;
    for (int y = 0; y < height; ++y) {
        const unsigned char* rowA = cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a);
        const unsigned char* rowB = cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b);
        // The difference is taken as int, so it can go below zero before abs: 200 against 202
        // gives 2 either way round.
        for (int i = 0; i < width * 4; ++i) largest = std::max(largest, std::abs(int(rowA[i]) - int(rowB[i])));
    }
    return largest;
}

struct ScreenChange {
    const char* name;
    std::function<void(ChangingScreen&)> apply;
    // What a frame before the change shows, if not the sample as made.
    std::function<void(ChangingScreen&)> before = {};
};

const std::vector<ScreenChange>& screenChanges() {
    // The moving view lands between pixels: at scale 3, 152.5 and 9.25 become 457.5 and 27.75, so
    // its edges are blended. The last entry first scrolls the table by 61, which leaves the top
    // row, row 2 (56 to 84), partly cut off; the repaint has to allow for the scroll and stay
    // inside the table.
    static const std::vector<ScreenChange> table = {
        {"a label's text", [](ChangingScreen& s) { s.label->setText("1.08107"); }},
        {"a colour", [](ChangingScreen& s) { s.colored->setBackgroundColor(Color::fromHex("FF3B30")); }},
        {"a moving view", [](ChangingScreen& s) { s.moving->setFrame({152.5, 9.25, 30, 20}); }},
        {"a view hidden", [](ChangingScreen& s) { s.hideable->setHidden(true); }},
        {"a view removed", [](ChangingScreen& s) { s.removable->removeFromSuperview(); }},
        {"a shadowed card's text", [](ChangingScreen& s) { s.cardText->setText("Silver"); }},
        {"a shadowed card moved", [](ChangingScreen& s) { s.card->setFrame({97, 43, 90, 40}); }},
        {"inside a rounded clip", [](ChangingScreen& s) { s.clipped->setFrame({25, 28, 40, 40}); }},
        {"a transform", [](ChangingScreen& s) { s.turned->setTransform(ui::AffineTransform::makeRotation(0.3)); }},
        {"a scroll", [](ChangingScreen& s) { s.scroll->setContentOffset({0, 37}); }},
        {"a text inside a scrolled table",
         [](ChangingScreen& s) { s.table->visibleCells().front()->textLabel()->setText("GBPUSD 1.27001"); },
         [](ChangingScreen& s) { s.table->setContentOffset({0, 61}); }},
    };
    return table;
}

// A screen to draw over a picture of something else: what its tree paints
// opaque, if anything, decides whether the black under it is filled first.
struct CoverCase {
    const char* name;
    // Makes a new tree at each call, so no case or scale sees what another left behind.
    std::function<std::shared_ptr<View>()> make;
};

// Things drawn over whatever covers the screen: text, a translucent box and a
// shadowed rounded card.
void addCoverContent(View& root) {
    // Text edges, the half clear box and the shadow all blend with what is under them, so a wrong
    // backdrop shows up in their pixels too.
    auto label = std::make_shared<ui::Label>(Rect{8, 8, 120, 20});
    label->setText("1.08012");
    root.addSubview(label);
    auto glass = addBox(root, {20, 60, 80, 40}, "2F80ED");
    glass->setAlpha(0.5);
    auto card = addBox(root, {110, 120, 70, 50}, "FFFFFF");
    card->layer()->setCornerRadius(10);
    card->layer()->setShadowColor(Color::black());
    card->layer()->setShadowOpacity(0.3);
    card->layer()->setShadowRadius(4);
}

// A clear root holding one more view over the whole screen, set up as asked.
std::shared_ptr<View> clearRootWith(Rect frame, const char* hex, const std::function<void(View&)>& setUp = {}) {
    auto root = std::make_shared<View>(Rect{0, 0, 200, 320});
    // Added before the content, so it lies under it and is the root's first subview; the fade test
    // below finds it that way.
    auto cover = addBox(*root, frame, hex);
    // Without a setUp the cover stays a plain box; calling an empty std::function would throw.
    if (setUp) setUp(*cover);
    addCoverContent(*root);
    return root;
}

const std::vector<CoverCase>& coverCases() {
    // The cases fall on both sides of "covers every pixel opaque". The overhanging view spans -0.4
    // to 200.6 and -0.3 to 320.7, so it fills the screen despite its fractional edges. The one
    // that starts at 0.4 leaves part of the first pixel column bare at scale 1, and the whole of
    // it at scale 3.
    static const std::vector<CoverCase> table = {
        {"an opaque root",
         [] {
             auto root = std::make_shared<View>(Rect{0, 0, 200, 320});
             root->setBackgroundColor(Color::fromHex("F2F3F5"));
             addCoverContent(*root);
             return root;
         }},
        {"a translucent root",
         [] {
             auto root = std::make_shared<View>(Rect{0, 0, 200, 320});
             // The alpha is hex 80, 128 of 255, so about half of what lies underneath shows.
             root->setBackgroundColor(Color::fromHex("F2F3F580"));
             addCoverContent(*root);
             return root;
         }},
        {"a faded root",
         [] {
             auto root = std::make_shared<View>(Rect{0, 0, 200, 320});
             root->setBackgroundColor(Color::fromHex("F2F3F5"));
             // Nearly opaque is not enough: 3 percent of a full channel is still about 8 steps of
             // 255, which tells magenta from black.
             root->setAlpha(0.97);
             addCoverContent(*root);
             return root;
         }},
        {"a root with rounded corners",
         [] {
             auto root = std::make_shared<View>(Rect{0, 0, 200, 320});
             root->setBackgroundColor(Color::fromHex("F2F3F5"));
             // The colour is opaque, but the four corners outside the curve are left unpainted.
             root->layer()->setCornerRadius(20);
             addCoverContent(*root);
             return root;
         }},
        {"a clear root under an opaque view", [] { return clearRootWith({0, 0, 200, 320}, "FFFFFF"); }},
        {"an opaque view between pixels, overhanging",
         [] { return clearRootWith({-0.4, -0.3, 201, 321}, "FFFFFF"); }},
        {"an opaque view between pixels, a sliver short",
         [] { return clearRootWith({0.4, 0, 200, 320}, "FFFFFF"); }},
        {"a translucent view", [] { return clearRootWith({0, 0, 200, 320}, "FFFFFF99"); }},
        {"a hidden opaque view",
         [] { return clearRootWith({0, 0, 200, 320}, "FFFFFF", [](View& v) { v.setHidden(true); }); }},
        {"an opaque view enlarged",
         [] {
             // 204 x 326.4 points, large enough to cover the screen.
             return clearRootWith({0, 0, 200, 320}, "FFFFFF",
                                  [](View& v) { v.setTransform(ui::AffineTransform::makeScale(1.02, 1.02)); });
         }},
        {"an opaque view shrunk",
         [] {
             // 196 x 313.6 points, too small to cover 200 x 320 wherever it sits.
             return clearRootWith({0, 0, 200, 320}, "FFFFFF",
                                  [](View& v) { v.setTransform(ui::AffineTransform::makeScale(0.98, 0.98)); });
         }},
        {"an opaque view with a rounded mask",
         [] {
             return clearRootWith({0, 0, 200, 320}, "FFFFFF", [](View& v) {
                 // Frame and colour say the screen is covered; the mask still cuts the corners
                 // away.
                 v.layer()->setMaskPath(ui::BezierPath::roundedRect({0, 0, 200, 320}, 24));
             });
         }},
        {"an opaque view kept as a picture, between pixels",
         [] {
             // The same fractional frame as the overhanging case, but drawn by way of a picture,
             // whose edges may come out differently.
             return clearRootWith({-0.4, -0.3, 201, 321}, "FFFFFF",
                                  [](View& v) { v.layer()->setShouldRasterize(true); });
         }},
        {"an opaque view inside a rounded clip",
         [] {
             auto root = std::make_shared<View>(Rect{0, 0, 200, 320});
             // Fully clear, so the clip paints nothing itself; its curve just cuts the corners off
             // the white view inside.
             auto clip = addBox(*root, {0, 0, 200, 320}, "00000000");
             clip->setClipsToBounds(true);
             clip->layer()->setCornerRadius(16);
             addBox(*clip, {0, 0, 200, 320}, "FFFFFF");
             addCoverContent(*root);
             return root;
         }},
        {"an opaque view inside a clip short of the screen",
         [] {
             auto root = std::make_shared<View>(Rect{0, 0, 200, 320});
             // Ends at 300, so the last 20 points of the white view do not show although its frame
             // fills the screen.
             auto clip = addBox(*root, {0, 0, 200, 300}, "00000000");
             clip->setClipsToBounds(true);
             addBox(*clip, {0, 0, 200, 320}, "FFFFFF");
             addCoverContent(*root);
             return root;
         }},
        {"scrolled content that covers the screen",
         [] {
             auto root = std::make_shared<View>(Rect{0, 0, 200, 320});
             auto scroll = std::make_shared<ui::ScrollView>(Rect{0, 0, 200, 320});
             scroll->setContentSize({200, 1000});
             addBox(*scroll, {0, 0, 200, 1000}, "FFFFFF");
             // Shows the content from 37.3 to 357.3, well inside its 1000, so no edge of it comes
             // into view.
             scroll->setContentOffset({0, 37.3});
             root->addSubview(scroll);
             addCoverContent(*root);
             return root;
         }},
        {"scrolled content that ends above the bottom",
         [] {
             auto root = std::make_shared<View>(Rect{0, 0, 200, 320});
             auto scroll = std::make_shared<ui::ScrollView>(Rect{0, 0, 200, 320});
             scroll->setContentSize({200, 1000});
             addBox(*scroll, {0, 0, 200, 340}, "FFFFFF");
             // The content now ends at 340 - 37.3 = 302.7, which leaves 17.3 points at the bottom
             // uncovered.
             scroll->setContentOffset({0, 37.3});
             root->addSubview(scroll);
             addCoverContent(*root);
             return root;
         }},
    };
    return table;
}

// Whether the surface drawn whole over an old picture (magenta, where a kept
// picture holds what its last frames left) gives the pixels of drawing it
// over black.
bool drawsOverAnOldPictureAsOverBlack(host::HostSurface& surface, double scale) {
    surface.layoutIfNeeded();
    const ui::Size size = surface.size();
    // Fills a new bitmap with the given colour and draws the surface over it. The draw is not told
    // what the bitmap held, so it has to see to the backdrop itself.
    const auto drawnOver = [&surface, size, scale](const char* hex) {
        ui::BitmapContext bitmap(size, scale);
        bitmap.context().setFillColor(*Color::fromHex(hex));
        bitmap.context().fillRect({0, 0, size.width, size.height});
        host::SurfaceRenderer::draw(surface, bitmap.context());
        return bitmap.makeImage();
    };
    // A pixel left bare, or painted partly clear, keeps some red and blue from the magenta and
    // none from the black, so the two pictures would differ.
    return samePixels(drawnOver("FF00FF"), drawnOver("000000"));
}

// Animations follow a clock that the tests move with advance(), in milliseconds, so each frame
// falls at a known moment.
class RetainedFrameTest : public ManualClockTest {};

TEST_F(RetainedFrameTest, RepaintingWhatChangedGivesThePixelsOfAWholeRepaint) {
    for (const double scale : {1.0, 3.0}) {
        for (const ScreenChange& change : screenChanges()) {
            SCOPED_TRACE(std::string(change.name) + " at scale " + std::to_string(scale));
            ChangingScreen screen;
            host::RootViewSurface surface(screen.root);
            host::RetainedFrame frame(surface.size(), scale);
            // There is no earlier picture to build on, so the first update has to repaint
            // everything.
            ASSERT_TRUE(frame.update(surface).whole);
            if (change.before) {
                // Gets a frame of its own, so that its damage is not counted with that of the
                // change under test.
                change.before(screen);
                surface.layoutIfNeeded();
                frame.update(surface);
            }
            change.apply(screen);
            surface.layoutIfNeeded();
            const host::DamageTracker::Damage& damage = frame.update(surface);
            // A change of a few views repaints a part of the screen, not all of it.
            EXPECT_FALSE(damage.isEmpty());
            EXPECT_FALSE(damage.whole);
            // Equality with a picture drawn from nothing catches a spot left stale as well as an
            // edge blended twice over its old pixels.
            EXPECT_TRUE(samePixels(frame.image(), host::SurfaceRenderer::snapshot(surface, scale)));
            // Nothing more changed: the next frame repaints nothing.
            EXPECT_TRUE(frame.update(surface).isEmpty());
        }
    }
}

// Changes under a dialog that covers the top of the screen: what the dialog
// hides whole is not repainted (the picture shows the dialog there
// already); what shows past it, or over it, is.
struct CoveredChange {
    const char* name;
    // Gets the dialog as well, since some cases alter the dialog in the same frame.
    std::function<void(ChangingScreen&, View& sheet)> apply;
    // True where the update must report no damage at all.
    bool hidden;
};

const std::vector<CoveredChange>& coveredChanges() {
    // The label and the coloured box span y 8 to 28, inside the dialog's 90.5, so their changes
    // cannot show. The moved view ends up at 150 to 180, below the dialog's edge, and does.
    static const std::vector<CoveredChange> table = {
        {"a label's text", [](ChangingScreen& s, View&) { s.label->setText("1.08107"); }, true},
        {"a colour", [](ChangingScreen& s, View&) { s.colored->setBackgroundColor(Color::fromHex("FF3B30")); }, true},
        // Nothing tells what lay above a view that went away.
        {"a view removed", [](ChangingScreen& s, View&) { s.hideable->removeFromSuperview(); }, false},
        {"a view moved past the dialog's edge", [](ChangingScreen& s, View&) { s.moving->setFrame({150, 150, 30, 20}); },
         false},
        {"a view brought over the dialog",
         [](ChangingScreen& s, View&) { s.root->bringSubviewToFront(s.colored.get()); }, false},
        {"a colour under a fading dialog",
         [](ChangingScreen& s, View& sheet) {
             // At half alpha the dialog hides nothing any more, so the new colour under it counts
             // in this very frame.
             sheet.setAlpha(0.5);
             s.colored->setBackgroundColor(Color::fromHex("FF3B30"));
         },
         false},
        {"a colour under a moving dialog",
         [](ChangingScreen& s, View& sheet) {
             // Spanning 2 to 162, the dialog still covers the coloured box; the damage expected
             // here comes from the dialog's own move.
             sheet.setFrame({0, 2, 200, 160});
             s.colored->setBackgroundColor(Color::fromHex("FF3B30"));
         },
         false},
    };
    return table;
}

TEST_F(RetainedFrameTest, ChangesADialogHidesWholeAreNotRepainted) {
    for (const double scale : {1.0, 3.0}) {
        for (const CoveredChange& change : coveredChanges()) {
            SCOPED_TRACE(std::string(change.name) + " at scale " + std::to_string(scale));
            ChangingScreen screen;
            // Rounded: only what lies away from its corners is hidden.
            const auto sheet = addBox(*screen.root, {0, 0, 200, 90.5}, "FFFFFF");
            // The dialog's lower edge falls between pixels at both scales, at 90.5 and 271.5, so
            // the last pixel row it touches is just half covered.
            sheet->layer()->setCornerRadius(6);
            host::RootViewSurface surface(screen.root);
            host::RetainedFrame frame(surface.size(), scale);
            frame.update(surface);
            change.apply(screen, *sheet);
            surface.layoutIfNeeded();
            EXPECT_EQ(frame.update(surface).isEmpty(), change.hidden);
            // Checked in the hidden cases too: a frame that repaints nothing must still match the
            // screen.
            EXPECT_TRUE(samePixels(frame.image(), host::SurfaceRenderer::snapshot(surface, scale)));
            // What was hidden still shows once the dialog goes.
            sheet->removeFromSuperview();
            // A hidden change was never painted, so this update has to draw it from the tree,
            // along with the area the dialog uncovers.
            frame.update(surface);
            EXPECT_TRUE(samePixels(frame.image(), host::SurfaceRenderer::snapshot(surface, scale)));
        }
    }
}

// Twenty countdowns ticking down a tall list at once: each label is
// repainted on its own (or with a neighbour), never the box around the
// column with the rows between them.
TEST_F(RetainedFrameTest, ManyLabelsChangingDownAColumnRepaintLittleMoreThanTheLabels) {
    constexpr int kLabels = 20;
    constexpr double kRowHeight = 137;
    constexpr ui::Size kLabelSize{120, 20};
    auto root = std::make_shared<View>(Rect{0, 0, 375, kLabels * kRowHeight});
    root->setBackgroundColor(Color::fromHex("F2F3F5"));
    std::vector<std::shared_ptr<ui::Label>> labels;
    for (int i = 0; i < kLabels; ++i) {
        addBox(*root, {15, 15 + i * kRowHeight, 345, kRowHeight - 15}, "FFFFFF");
        auto label = std::make_shared<ui::Label>(Rect{30, 60 + i * kRowHeight, kLabelSize.width, kLabelSize.height});
        label->setText("00:59:59");
        root->addSubview(label);
        labels.push_back(label);
    }
    host::RootViewSurface surface(root);
    const double scale = 3;
    host::RetainedFrame frame(surface.size(), scale);
    frame.update(surface);
    // All twenty change before a single update, so their damage has to be kept apart within one
    // frame.
    for (const auto& label : labels) label->setText("00:59:58");
    surface.layoutIfNeeded();
    const host::DamageTracker::Damage& damage = frame.update(surface);
    double repainted = 0;
    // Adds up areas in pixels. Rects that overlapped would be counted twice, which just makes the
    // limit stricter.
    for (const Rect& rect : damage.pixels) repainted += rect.width() * rect.height();
    // Each label with the pixel around it for smoothing, and a little slack
    // for the labels joined with a neighbour.
    const double labelPixels = kLabels * (kLabelSize.width * scale + 2) * (kLabelSize.height * scale + 2);
    // 20 labels of 362 x 62 pixels make 448880, so at most 673320 may be repainted. One box around
    // the column would be 360 x 7869, about 2.8 million, and would fail.
    EXPECT_LE(repainted, 1.5 * labelPixels);
    EXPECT_TRUE(samePixels(frame.image(), host::SurfaceRenderer::snapshot(surface, scale)));
}

// A whole repaint leaves out the black fill under a tree that paints every
// pixel opaque; over an old picture it must give what it gives over black.
TEST_F(RetainedFrameTest, AWholeRepaintOverAnOldPictureGivesThePixelsOfOneOverBlack) {
    // 2.25 keeps the screen at whole pixels, 450 x 720, but puts content between them: the card at
    // 110 starts at pixel 247.5.
    for (const double scale : {1.0, 2.25, 3.0}) {
        for (const CoverCase& c : coverCases()) {
            SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(scale));
            host::RootViewSurface surface(c.make());
            EXPECT_TRUE(drawsOverAnOldPictureAsOverBlack(surface, scale));
        }
    }
}

TEST_F(RetainedFrameTest, AnOpaqueViewFadingInIsDrawnOverAnOldPictureAsOverBlack) {
    const std::shared_ptr<View> root = clearRootWith({0, 0, 200, 320}, "FFFFFF");
    ui::BasicAnimation fade("opacity");
    fade.fromValue = 0.2;
    fade.duration = 1;
    // The first subview is the white cover, which would hide the whole screen if it were not
    // fading.
    root->subviews().front()->layer()->addAnimation(fade, "fade");
    // 300 ms into a fade of one second the cover is still translucent, though nothing set the
    // view's own alpha below 1. The draw has to go by the animated value.
    advance(300);
    host::RootViewSurface surface(root);
    EXPECT_TRUE(drawsOverAnOldPictureAsOverBlack(surface, 3));
}

TEST_F(RetainedFrameTest, AnAnimationRepaintsWhereItsLayerWasAndIs) {
    ChangingScreen screen;
    host::RootViewSurface surface(screen.root);
    host::RetainedFrame frame(surface.size(), 3);
    ui::BasicAnimation slide("position.x");
    // A relative move: 40 points from wherever the box stands, over one second.
    slide.byValue = 40.0;
    slide.duration = 1;
    screen.moving->layer()->addAnimation(slide, "slide");
    // Its shape changes as it goes, so it is drawn, not painted from a picture.
    ui::BasicAnimation round("cornerRadius");
    round.toValue = 10.0;
    round.duration = 1;
    screen.moving->layer()->addAnimation(round, "round");
    frame.update(surface);
    EXPECT_EQ(frame.pictures().count(), 0u);
    for (int step = 0; step < 3; ++step) {
        advance(137);
        // No view is touched between steps, so the damage comes from the clock alone. It must be
        // found, and must not grow to the whole screen.
        EXPECT_FALSE(frame.update(surface).whole);
        EXPECT_TRUE(samePixels(frame.image(), host::SurfaceRenderer::snapshot(surface, 3)));
    }
}

// The shadowed card and the moving box slide and fade, as a list's cards do
// when a screen comes in.
void animateCards(ChangingScreen& screen, double slideBy) {
    // Just position and opacity change, not shape or content, which is what lets both layers be
    // painted from pictures.
    for (const auto& view : {screen.card, screen.moving}) {
        ui::BasicAnimation slide("position.x");
        slide.byValue = slideBy;
        slide.duration = 1;
        view->layer()->addAnimation(slide, "slide");
        ui::BasicAnimation fade("opacity");
        fade.fromValue = 0.4;
        fade.duration = 1;
        view->layer()->addAnimation(fade, "fade");
    }
}

TEST_F(RetainedFrameTest, LayersThatOnlyMoveAndFadeArePaintedFromPicturesWithinAShade) {
    struct Case {
        const char* name;
        // Points the cards slide in the animation's second.
        double slideBy;
    };
    // 24 points a second at 125 ms a frame: whole points, whole pixels; 25
    // points lands between pixels, where layers on their way are placed on
    // the nearest whole pixel, drawn or painted from pictures alike.
    const Case cases[] = {{"on whole pixels", 24}, {"between pixels", 25}};
    // 24 * 0.125 = 3 points a frame, which is 3 or 9 pixels. 25 * 0.125 = 3.125 points, which is
    // 3.125 or 9.375 pixels and has to be rounded.
    for (const double scale : {1.0, 3.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(scale));
            ChangingScreen screen;
            host::RootViewSurface surface(screen.root);
            host::RetainedFrame frame(surface.size(), scale);
            // Added before the first update, so that frame already makes the two pictures, one for
            // the card and one for the box.
            animateCards(screen, c.slideBy);
            frame.update(surface);
            EXPECT_EQ(frame.pictures().count(), 2u);
            for (int step = 0; step < 4; ++step) {
                advance(125);
                // Changes what the card's picture shows while it is on its way. The picture must
                // be made again, or "Gold" would stay on the screen; the count of two shows that
                // the old one is not kept beside it.
                if (step == 2) screen.cardText->setText("Silver");
                frame.update(surface);
                EXPECT_EQ(frame.pictures().count(), 2u);
                // Painting by way of a picture can round a channel differently from drawing
                // straight to the screen, so one step is allowed.
                EXPECT_LE(largestDifference(frame.image(), host::SurfaceRenderer::snapshot(surface, scale)), 1)
                    << "frame " << step;
            }
            // Ended, the animations leave the layers drawn as any other.
            advance(1000);
            // Now 4 * 125 + 1000 = 1500 ms in, past the one second both animations last. The
            // pictures must be let go, and the match is exact again.
            frame.update(surface);
            EXPECT_EQ(frame.pictures().count(), 0u);
            EXPECT_TRUE(samePixels(frame.image(), host::SurfaceRenderer::snapshot(surface, scale)));
        }
    }
}

TEST_F(RetainedFrameTest, PicturesStayWithinTheirBytes) {
    ChangingScreen screen;
    host::RootViewSurface surface(screen.root);
    // Room at scale 3 for the moving box's picture (about 30 x 20 points and
    // its edge), not for the card's with its shadow as well.
    const std::size_t room = 120 * 90 * 4;
    // The room is 43200 bytes. The box takes 90 x 60 pixels, or 21600 bytes, before its edge; the
    // card takes 270 x 120, or 129600, even without its shadow.
    host::RetainedFrame frame(surface.size(), 3, room);
    animateCards(screen, 24);
    for (int step = 0; step < 3; ++step) {
        advance(125);
        frame.update(surface);
        // Checked after each frame, so the limit must hold throughout the animation and not just
        // at its end.
        EXPECT_LE(frame.pictures().bytes(), room);
        // The one picture is the box's. The card goes without and is drawn directly, which must
        // still look right.
        EXPECT_EQ(frame.pictures().count(), 1u);
        EXPECT_LE(largestDifference(frame.image(), host::SurfaceRenderer::snapshot(surface, 3)), 1);
    }
}

}  // namespace
