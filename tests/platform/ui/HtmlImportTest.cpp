/*
 * Checks what survives of markup on its way from HTML to styled text, in two stages. readHtmlText
 * turns a string into runs of text, each with an optional colour and link, and a table of cases
 * compares these runs exactly. attributedStringFromHtml goes on to an attributed string, in which
 * the caller's font and paragraph style take the place of the document's. In both stages empty
 * input gives a result that tests false, so the tests assert on a result before they dereference
 * it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/text/HtmlImport.h"
#include "ui/text/HtmlText.h"

namespace ui {

// googletest finds this overload by argument-dependent lookup, which does not look into unnamed
// namespaces. It therefore has to stand in ui itself, ahead of the unnamed namespace that holds
// the tests.
void PrintTo(const HtmlTextRun& run, std::ostream* out) {
    *out << '"' << run.text << '"';
    // Alpha is left out, so two runs that differ only there print alike.
    if (run.color) *out << " colour " << run.color->red << "," << run.color->green << "," << run.color->blue;
    if (run.link) *out << " link " << *run.link;
}

namespace {

const Color kHtmlRed = *Color::fromHex("FF0000");
// Also the value of the short form #0a0 in the cases below, where each digit counts twice: 0, a, 0
// becomes 00, aa, 00.
const Color kHtmlGreen = *Color::fromHex("00AA00");

// Joins the runs with nothing between them, so a line break shows up only where a run's own text
// holds it.
std::string htmlPlainText(const std::vector<HtmlTextRun>& runs) {
    std::string text;
    for (const HtmlTextRun& run : runs) text += run.text;
    return text;
}

// What the reader keeps of each kind of markup, and what it drops.
TEST(HtmlTextTest, KeepsTextBreaksColoursAndWebLinksAndDropsWhatRunsOrLoads) {
    struct Case {
        const char* name;
        const char* html;
        std::vector<HtmlTextRun> runs;
    };
    // Runs are compared whole, so a case also fixes where one run ends and the next begins. Bold
    // text inside a coloured block stays in one run with its surroundings, and two links that lose
    // their targets join to "xy". The spaces around the coloured "$10" stay with the uncoloured
    // neighbours, "get " and " now".
    const std::vector<Case> cases = {
        {"plain text", "<p>Invite friends</p>", {{"Invite friends", std::nullopt, std::nullopt}}},
        {"whitespace collapses", "<p>  one \n\t two  </p>", {{"one two", std::nullopt, std::nullopt}}},
        {"paragraphs on lines of their own", "<p>one</p><p>two</p><div>three</div>",
         {{"one\ntwo\nthree", std::nullopt, std::nullopt}}},
        {"line breaks", "a<br>b<br><br>c", {{"a\nb\n\nc", std::nullopt, std::nullopt}}},
        {"list items", "<ul><li>one</li><li>two</li></ul>", {{"• one\n• two", std::nullopt, std::nullopt}}},
        {"entities", "<p>5 &lt; 6 &amp; &quot;x&quot;</p>", {{"5 < 6 & \"x\"", std::nullopt, std::nullopt}}},
        {"span colour",
         "<p>get <span style=\"font-weight:bold; color: #ff0000\">$10</span> now</p>",
         {{"get ", std::nullopt, std::nullopt}, {"$10", kHtmlRed, std::nullopt}, {" now", std::nullopt, std::nullopt}}},
        {"background colour is no text colour", "<span style=\"background-color:#ff0000\">x</span>",
         {{"x", std::nullopt, std::nullopt}}},
        {"font colour, short and rgb forms",
         "<font color=\"red\">a</font><font color=\"#0a0\">b</font><span style=\"color:rgb(255,0,0)\">c</span>",
         {{"a", kHtmlRed, std::nullopt}, {"b", kHtmlGreen, std::nullopt}, {"c", kHtmlRed, std::nullopt}}},
        {"colour inherited", "<div style=\"color:#00aa00\"><p>in <b>bold</b></p></div>",
         {{"in bold", kHtmlGreen, std::nullopt}}},
        {"https link", "see <a href=\" https://example.com/rules \">rules</a>",
         {{"see ", std::nullopt, std::nullopt}, {"rules", std::nullopt, "https://example.com/rules"}}},
        {"http link in capitals", "<a href=\"HTTP://example.com\">x</a>",
         {{"x", std::nullopt, "HTTP://example.com"}}},
        {"script link keeps its text only", "<a href=\"javascript:alert(1)\">x</a>",
         {{"x", std::nullopt, std::nullopt}}},
        {"app link keeps its text only", "<a href=\"vexlin://qzr/app/service\">x</a><a href=\"//evil\">y</a>",
         {{"xy", std::nullopt, std::nullopt}}},
        {"script and style dropped", "<script>alert('x')</script><style>p{color:red}</style><p>kept</p>",
         {{"kept", std::nullopt, std::nullopt}}},
        {"images, frames and objects dropped",
         "a<img src=\"https://example.com/x.png\">b<iframe src=\"https://example.com\">in</iframe>"
         "<object data=\"x\">o</object><video src=\"v\">v</video>c",
         {{"abc", std::nullopt, std::nullopt}}},
        {"head and comments dropped", "<html><head><title>T</title></head><body><!-- c -->body</body></html>",
         {{"body", std::nullopt, std::nullopt}}},
        {"bold, size and alignment are not read", "<p style=\"text-align:center\"><b><font size=7>Big</font></b></p>",
         {{"Big", std::nullopt, std::nullopt}}},
        {"no trailing break", "<p>one</p><p></p><br>", {{"one", std::nullopt, std::nullopt}}},
    };
    for (const Case& c : cases) {
        // ASSERT leaves the whole test at the first case without a result, since the line after it
        // dereferences that result. A mere mismatch is reported and the loop goes on.
        const auto runs = readHtmlText(c.html);
        ASSERT_TRUE(runs) << c.name;
        EXPECT_EQ(*runs, c.runs) << c.name << ": " << htmlPlainText(*runs);
    }
}

TEST(HtmlTextTest, NothingForTextThatIsNoHtml) {
    // No result at all is expected, which differs from a result that holds an empty list of runs.
    EXPECT_FALSE(readHtmlText(""));
    EXPECT_FALSE(readHtmlText("   "));
}

TEST(HtmlTextTest, NeverReachesOutForExternalEntitiesOrDocuments) {
    // A document type pointing at a remote file and an entity declared from
    // one: the parser is told not to fetch, and the text is read as is.
    const auto runs = readHtmlText(
        "<!DOCTYPE html SYSTEM \"http://127.0.0.1:9/x.dtd\"><p>a<link rel=stylesheet href=\"http://127.0.0.1:9/s.css\">"
        "b</p>");
    ASSERT_TRUE(runs);
    // The stylesheet link inside the paragraph adds neither text nor a break, so the letters on
    // its two sides meet.
    EXPECT_EQ(htmlPlainText(*runs), "ab");
}

// The style replaces the document's fonts and paragraph layout everywhere;
// colours and links stay, links underlined.
TEST(HtmlImportTest, ReplacesFontAndParagraphStyleOverTheWholeText) {
    HtmlImportStyle style{Font::system(13), {}};
    style.paragraphStyle.lineSpacing = 3;
    const auto text = attributedStringFromHtml(
        "<p style=\"text-align:center\"><b style=\"font-size:30px\">Rules</b></p>"
        "<p><span style=\"color:#ff0000\">red</span> <a href=\"https://example.com\">more</a></p>",
        style);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->string(), "Rules\nred more");
    for (const AttributedString::Run& run : text->runs()) {
        EXPECT_EQ(run.attributes.font, Font::system(13));
        ASSERT_TRUE(run.attributes.paragraphStyle);
        EXPECT_EQ(run.attributes.paragraphStyle->lineSpacing, 3);
        // The first paragraph asks for centring, so this fails if the document's layout is merged
        // into the given style instead of being replaced by it.
        EXPECT_EQ(run.attributes.paragraphStyle->alignment, TextAlignment::natural);
    }
    // Offsets count into the string checked above: the line break is at 5, "red" starts at 6, the
    // space is at 9 and "more" starts at 10.
    EXPECT_EQ(text->attributesAt(6).foregroundColor, kHtmlRed);
    const TextAttributes& link = text->attributesAt(10);
    EXPECT_EQ(link.link, "https://example.com");
    EXPECT_EQ(link.underlineStyle, UnderlineStyle::single);
    // The markup gives this link no colour of its own, so the import's link colour is expected.
    EXPECT_EQ(link.foregroundColor, htmlLinkColor());
    // Text without a colour in the markup leaves the attribute unset; no default is filled in.
    EXPECT_FALSE(text->attributesAt(0).foregroundColor);
    EXPECT_FALSE(attributedStringFromHtml("", style));
}

}  // namespace
}  // namespace ui
