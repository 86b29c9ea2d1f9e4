/*
 * Builds a fixed set of sample pictures as SVG text and turns single ones into PNG bytes on
 * request. Small helpers wrap a glyph or some words in a badge, card or banner frame and pair the
 * result with its path and scale. The list is put together once, on first use, and shared from
 * then on; rendering is a separate step that keeps nothing, so a caller who needs the same PNG
 * often has to store it. The drawing constants use the coordinates of the frame they are placed
 * in, so frame and art have to change together.
 */
#include "support/TestBrokerPictures.h"

#include "ui/graphics/ImageCodec.h"

#include <cstdint>
#include <span>

namespace {

// A whole attribute, ready to be placed inside a text element; sans-serif steps in where Noto Sans
// is not installed.
constexpr const char* kPicturesFont = "font-family=\"Noto Sans, sans-serif\"";

// The viewBox equals the size, so one unit in the body is one unit of the picture and only the
// scale decides the pixels: 48 × 48 at scale 3 gives 144 × 144. The body is inserted as it stands
// and must be well-formed XML.
std::string svgOf(int width, int height, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
           "\">" + body + "</svg>";
}

// A function tile's icon: a white glyph on a rounded square of the entry's colour.
TestBrokerPictures::Picture menuIcon(const char* name, const char* colour, const char* glyph) {
    // The group sets stroke, width and round ends for the whole glyph, so a glyph is bare geometry
    // in a 48-unit square and names an attribute only to override it, as the coupon's dashed line
    // does. The first literal is made a std::string because two char pointers cannot be added.
    const std::string body = std::string("<rect width=\"48\" height=\"48\" rx=\"14\" fill=\"") + colour +
                             "\"/><g fill=\"none\" stroke=\"#fff\" stroke-width=\"3\" stroke-linecap=\"round\" "
                             "stroke-linejoin=\"round\">" +
                             glyph + "</g>";
    // "deposit" becomes "/static/menu-deposit.png". Path and SVG are both strings, so swapping
    // them would still compile.
    return {std::string("/static/menu-") + name + ".png", svgOf(48, 48, body), 3};
}

// A white glyph on a round badge of the colour.
TestBrokerPictures::Picture roundBadge(const std::string& path, const char* colour, const char* glyph) {
    // The circle touches all four edges of the 36-unit square and leaves the corners transparent.
    // Glyphs are drawn around its centre at 18, 18.
    const std::string body = std::string("<circle cx=\"18\" cy=\"18\" r=\"18\" fill=\"") + colour +
                             "\"/><g fill=\"none\" stroke=\"#fff\" stroke-width=\"2.2\" stroke-linecap=\"round\" "
                             "stroke-linejoin=\"round\">" +
                             glyph + "</g>";
    // The path arrives complete, since payment logos and service icons differ in their prefix; at
    // scale 3 the badge is 108 pixels wide.
    return {path, svgOf(36, 36, body), 3};
}

// A payment method's logo, on a badge of the method's colour.
TestBrokerPictures::Picture payLogo(const char* name, const char* colour, const char* glyph) {
    return roundBadge(std::string("/static/pay-") + name + ".png", colour, glyph);
}

// A customer-service channel's icon, on a badge of the channel's colour.
TestBrokerPictures::Picture serviceIcon(const char* name, const char* colour, const char* glyph) {
    return roundBadge(std::string("/static/service-") + name + ".png", colour, glyph);
}

// Runs from the top left to the bottom right corner of the shape that uses it. The id "g" is
// fixed, so a picture can hold one such gradient, and its background must refer to it as url(#g)
// within the same SVG.
std::string gradient(const char* from, const char* to) {
    return std::string("<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"><stop offset=\"0\" "
                       "stop-color=\"") +
           from + "\"/><stop offset=\"1\" stop-color=\"" + to + "\"/></linearGradient></defs>";
}

// y is the baseline, not the top of the letters. The words enter the XML unescaped, so an
// ampersand has to be passed as "&amp;amp;", and they neither wrap nor shrink, so they have to fit
// the frame.
std::string text(int x, int y, int size, const char* weight, const char* colour, const char* words) {
    return "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" font-size=\"" +
           std::to_string(size) + "\" font-weight=\"" + weight + "\" fill=\"" + colour + "\" " + kPicturesFont + ">" +
           words + "</text>";
}

// One of Home's activity cards (120 × 140): its title, a line of what it
// offers, a button and a picture of what it is about.
TestBrokerPictures::Picture activityCard(const char* name, const char* from, const char* to, const char* title,
                                         const char* line, const char* button, const char* art) {
    // SVG paints in document order: the background must come first and the button's label after
    // its white pill, or they would cover what belongs on top. The label takes the gradient's end
    // colour to stand out on white. Art has the space between the line at y 43 and the button at y
    // 110.
    const std::string body = gradient(from, to) + "<rect width=\"120\" height=\"140\" rx=\"10\" fill=\"url(#g)\"/>" +
                             art + text(10, 26, 17, "700", "#fff", title) + text(10, 43, 10, "400", "#fff", line) +
                             "<rect x=\"10\" y=\"110\" width=\"76\" height=\"20\" rx=\"10\" fill=\"#fff\"/>" +
                             text(17, 124, 10, "700", to, button);
    return {std::string("/static/activity-") + name + ".png", svgOf(120, 140, body), 3};
}

// One of the Me tab's banners (347 × 92): a headline, a line under it and a
// picture at the right.
TestBrokerPictures::Picture banner(const char* name, const char* from, const char* to, const char* headline,
                                   const char* line, const char* art) {
    // The words start at x 18 and the pictures passed in begin at x 250 or further right, so a
    // longer headline may run into them. At scale 3 the banner is 1041 × 276 pixels.
    const std::string body = gradient(from, to) + "<rect width=\"347\" height=\"92\" rx=\"8\" fill=\"url(#g)\"/>" +
                             art + text(18, 42, 18, "700", "#fff", headline) + text(18, 64, 12, "400", "#fff", line);
    return {std::string("/static/banner-") + name + ".png", svgOf(347, 92, body), 3};
}

// Each bar is 24 wide at its foot, 16 at its top and 10 high. The third sits at x 75, over the gap
// between the lower two.
constexpr const char* kGoldBars =
    "<g stroke=\"#8a6200\" stroke-width=\"1\"><path d=\"M62 96 h24 l-4 -10 h-16 z\" fill=\"#ffd95a\"/>"
    "<path d=\"M88 96 h24 l-4 -10 h-16 z\" fill=\"#ffd95a\"/><path d=\"M75 85 h24 l-4 -10 h-16 z\" "
    "fill=\"#ffe98f\"/></g>";
// The coins are listed from the bottom up, at y 94, 87, 80 and 73, so that each one overlaps the
// coin below it. The arrow's shaft ends at 55, 84, which is also the tip of its head.
constexpr const char* kCoinStack =
    "<g stroke=\"#0b6b3a\" stroke-width=\"1\" fill=\"#b9f5d0\"><ellipse cx=\"92\" cy=\"94\" rx=\"16\" ry=\"5\"/>"
    "<ellipse cx=\"92\" cy=\"87\" rx=\"16\" ry=\"5\"/><ellipse cx=\"92\" cy=\"80\" rx=\"16\" ry=\"5\"/>"
    "<ellipse cx=\"92\" cy=\"73\" rx=\"16\" ry=\"5\"/></g><path d=\"M55 62 v22 M48 77 l7 7 l7 -7\" fill=\"none\" "
    "stroke=\"#fff\" stroke-width=\"3\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
// The connecting lines begin and end about 6.7 units from the circles' centres, just inside their
// radius of 7, so no gap shows.
constexpr const char* kShareArt =
    "<g fill=\"#fff\"><circle cx=\"94\" cy=\"64\" r=\"7\"/><circle cx=\"66\" cy=\"80\" r=\"7\"/>"
    "<circle cx=\"94\" cy=\"96\" r=\"7\"/></g><path d=\"M88 67 L72 77 M72 83 L88 93\" stroke=\"#fff\" "
    "stroke-width=\"3\"/>";
// Drawn in a box 64 wide and 66 high, then shrunk to 0.85 and moved: it covers x 276 to about 330
// and ends near y 74, inside the banner's 347 × 92.
constexpr const char* kGift =
    "<g transform=\"translate(276 18) scale(0.85)\"><rect x=\"4\" y=\"26\" width=\"56\" height=\"40\" rx=\"4\" fill=\"#ffd34d\"/>"
    "<rect y=\"16\" width=\"64\" height=\"14\" rx=\"3\" fill=\"#ffe27a\"/><rect x=\"27\" y=\"16\" width=\"10\" "
    "height=\"50\" fill=\"#e0483d\"/><path d=\"M32 16 c-10 -16 -24 -8 -14 0 z M32 16 c10 -16 24 -8 14 0 z\" "
    "fill=\"#e0483d\"/></g>";
// After the shift by 250, 10 the arrow's corner lies at 332, 22, which leaves 15 units to the
// banner's right edge.
constexpr const char* kGoldChart =
    "<g transform=\"translate(250 10)\"><path d=\"M0 66 L20 46 L36 54 L60 24 L80 30\" fill=\"none\" stroke=\"#fff\" "
    "stroke-width=\"4\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/><path d=\"M66 12 h16 v16\" fill=\"none\" "
    "stroke=\"#fff\" stroke-width=\"4\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/></g>";
// The shift puts the coin's centre at 302, 46, halfway down the banner. The font is spelled out
// again because a constant pointer cannot be joined into a string literal.
constexpr const char* kBonusCoin =
    "<g transform=\"translate(268 12)\"><circle cx=\"34\" cy=\"34\" r=\"32\" fill=\"#ffd34d\" stroke=\"#b8860b\" "
    "stroke-width=\"3\"/><text x=\"34\" y=\"47\" font-size=\"38\" font-weight=\"700\" text-anchor=\"middle\" "
    "fill=\"#b8860b\" font-family=\"Noto Sans, sans-serif\">$</text></g>";

// Names need to be unique only within one helper, as the prefix keeps the paths apart: "gold" is
// both an activity card and a banner, "card" both a tile and a payment logo. Very short strokes,
// such as the "h0.5" pieces of the live chat icon, show as dots because of the round line ends.
std::vector<TestBrokerPictures::Picture> drawAll() {
    return {
        menuIcon("deposit", "#21a35a", "<path d=\"M12 28 v8 h24 v-8\"/><path d=\"M24 10 v18 M17 21 l7 7 l7 -7\"/>"),
        menuIcon("withdraw", "#d9593a", "<path d=\"M12 28 v8 h24 v-8\"/><path d=\"M24 28 V10 M17 17 l7 -7 l7 7\"/>"),
        menuIcon("history", "#5a5ab3", "<circle cx=\"24\" cy=\"24\" r=\"12\"/><path d=\"M24 17 v7 l5 4\"/>"),
        menuIcon("card", "#1a9999",
                 "<rect x=\"10\" y=\"14\" width=\"28\" height=\"20\" rx=\"3\"/><path d=\"M10 20 h28 M15 28 h7\"/>"),
        menuIcon("markets", "#9933a0", "<path d=\"M10 33 l8 -8 l6 5 l12 -13\"/><path d=\"M30 17 h6 v6\"/>"),
        menuIcon("trade", "#2f9e4a",
                 "<path d=\"M18 34 V14 M12 20 l6 -6 l6 6\"/><path d=\"M30 14 v20 M24 28 l6 6 l6 -6\"/>"),
        menuIcon("live", "#5c6b80",
                 "<rect x=\"12\" y=\"10\" width=\"24\" height=\"28\" rx=\"3\"/><circle cx=\"24\" cy=\"21\" r=\"4\"/>"
                 "<path d=\"M17 32 q7 -7 14 0\"/>"),
        menuIcon("verify", "#c9a227",
                 "<path d=\"M24 10 l11 4 v9 c0 8 -5 12 -11 15 c-6 -3 -11 -7 -11 -15 v-9 z\"/>"
                 "<path d=\"M19 24 l4 4 l7 -8\"/>"),
        menuIcon("copy", "#4066d9",
                 "<circle cx=\"19\" cy=\"19\" r=\"4.5\"/><path d=\"M10 35 q9 -12 18 0\"/><circle cx=\"31\" cy=\"18\" "
                 "r=\"3.5\"/><path d=\"M30 26 q6 -1 8 7\"/>"),
        menuIcon("coupon", "#e6801a",
                 "<path d=\"M10 16 h28 v5 a3 3 0 0 0 0 6 v5 h-28 v-5 a3 3 0 0 0 0 -6 z\"/>"
                 "<path d=\"M28 17 v14\" stroke-dasharray=\"2 3\"/>"),
        menuIcon("help", "#7a7f87",
                 "<circle cx=\"24\" cy=\"24\" r=\"13\"/><path d=\"M20 20 a4 4 0 1 1 6 3.5 c-1.5 1 -2 2 -2 3.5\"/>"
                 "<circle cx=\"24\" cy=\"32\" r=\"0.8\" stroke-width=\"2.5\"/>"),
        activityCard("gold", "#f2b632", "#b07a00", "Gold", "XAU/USD, live prices", "Trade now", kGoldBars),
        activityCard("deposit", "#34c77b", "#128048", "Deposit", "Fund your account", "Deposit now", kCoinStack),
        activityCard("share", "#8d5cf6", "#5b2fc9", "Share &amp; win", "Tell friends, get cash", "Share now",
                     kShareArt),
        banner("invite", "#4b7bf0", "#1f4fc4", "Invite friends, earn cash", "Rewards for every friend who trades",
               kGift),
        banner("gold", "#f2b632", "#b07a00", "Trade gold", "XAU/USD with live prices", kGoldChart),
        banner("bonus", "#f0574a", "#b8241a", "Cash bonus", "Trade more to unlock your bonus", kBonusCoin),
        payLogo("card", "#2563eb",
                "<rect x=\"8\" y=\"11\" width=\"20\" height=\"14\" rx=\"2\"/><path d=\"M8 16 h20 M11 21 h5\"/>"),
        payLogo("bank", "#475569",
                "<path d=\"M8 14 l10 -5 l10 5 z M10 16 v8 M15 16 v8 M21 16 v8 M26 16 v8 M8 27 h20\"/>"),
        payLogo("usdt", "#26a17b",
                "<path d=\"M10 10 h16 M18 10 v17\"/><ellipse cx=\"18\" cy=\"16\" rx=\"8\" ry=\"2.5\"/>"),
        payLogo("naira", "#008751", "<path d=\"M12 27 V9 l12 18 V9 M9 16 h18 M9 20 h18\"/>"),
        payLogo("online", "#0e7490",
                "<circle cx=\"18\" cy=\"18\" r=\"9\"/><ellipse cx=\"18\" cy=\"18\" rx=\"4\" ry=\"9\"/>"
                "<path d=\"M9 18 h18\"/>"),
        payLogo("usdc", "#2775ca",
                "<circle cx=\"18\" cy=\"18\" r=\"10\"/><path d=\"M21 14 c-1 -1.5 -6 -2 -6 1 c0 3 6 2 6 5 c0 3 -5 "
                "2.5 -6 1 M18 11 v14\"/>"),
        payLogo("payout", "#d97706",
                "<rect x=\"6\" y=\"12\" width=\"17\" height=\"12\" rx=\"2\"/><circle cx=\"14.5\" cy=\"18\" "
                "r=\"2.5\"/><path d=\"M23 18 h7 M27 15 l3 3 l-3 3\"/>"),
        serviceIcon("phone", "#2e7d32",
                    "<path d=\"M13 9 l3 0 l2 5 l-2.5 2 a10 10 0 0 0 5 5 l2 -2.5 l5 2 v3 a2 2 0 0 1 -2 2 "
                    "c-8 0 -14.5 -6.5 -14.5 -14.5 a2 2 0 0 1 2 -2 z\"/>"),
        serviceIcon("live-chat", "#1e88e5",
                    "<path d=\"M9 11 h18 v12 h-10 l-5 4 v-4 h-3 z\"/><path d=\"M13 17 h0.5 M18 17 h0.5 M23 17 "
                    "h0.5\" stroke-width=\"2.6\"/>"),
        serviceIcon("agent", "#8e24aa",
                    "<circle cx=\"18\" cy=\"15\" r=\"4.5\"/><path d=\"M10 28 q8 -9 16 0\"/>"
                    "<path d=\"M11 16 v-1 a7 7 0 0 1 14 0 v1\"/>"),
        serviceIcon("group", "#0288d1",
                    "<circle cx=\"14\" cy=\"15\" r=\"3.5\"/><path d=\"M8 26 q6 -8 12 0\"/><circle cx=\"23\" "
                    "cy=\"14\" r=\"3\"/><path d=\"M21 20 q5 -1 7 6\"/>"),
        serviceIcon("line", "#06c755",
                    "<path d=\"M18 9 c-6 0 -10 3.5 -10 8 c0 4 3.5 7 8 7.8 l-0.5 3.2 l5 -3.3 c4 -1.2 7.5 -4 7.5 -7.7 "
                    "c0 -4.5 -4 -8 -10 -8 z\"/><path d=\"M13 14.5 v4.5 h2.5 M18 14.5 v4.5 M21 19 v-4.5 l3 4.5 "
                    "v-4.5\" stroke-width=\"1.6\"/>"),
        serviceIcon("whatsapp", "#128c7e",
                    "<path d=\"M10 27 l1.6 -4.6 a8.5 8.5 0 1 1 3.2 3.1 z\"/><path d=\"M15.5 14.5 l1.5 -0.5 l1.2 "
                    "2.4 l-1 1 a5 5 0 0 0 2.4 2.4 l1 -1 l2.4 1.2 l-0.5 1.5 c-3.5 0.5 -7.5 -3.5 -7 -7 z\" "
                    "stroke-width=\"1.4\"/>"),
    };
}

}  // namespace

// The local static is filled on the first call, safely even when threads race for it, and the
// returned reference stays valid until the program ends. Only SVG text is made here, nothing is
// rendered.
const std::vector<TestBrokerPictures::Picture>& TestBrokerPictures::drawn() {
    static const std::vector<Picture> pictures = drawAll();
    return pictures;
}

// Renders anew on every call.
std::string TestBrokerPictures::png(const Picture& picture) {
    // The span only views the SVG's bytes, so the picture has to stay alive until decoding is
    // done.
    const auto* bytes = reinterpret_cast<const uint8_t*>(picture.svg.data());
    // The scale is applied while the vector drawing is decoded, so lines and letters are drawn at
    // the final size instead of being enlarged afterwards.
    const auto decoded = ui::ImageCodec::decode(std::span<const uint8_t>(bytes, picture.svg.size()), picture.scale);
    // Covers both a failed decode and a result without frames, which also makes front() below
    // valid. Callers recognise failure by the empty string.
    if (!decoded || decoded->frames.empty()) return {};
    const std::vector<uint8_t> png = ui::ImageCodec::encodePng(decoded->frames.front().get());
    // Built from iterators because PNG data contains zero bytes, at which a C string would end.
    return std::string(png.begin(), png.end());
}
