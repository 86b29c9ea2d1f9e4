/*
 * Parses HTML with libxml2 and flattens its tree into runs of text that share one colour and link.
 * readHtmlText owns the parsed document and starts the collector at the root; collect and element
 * then call each other down the tree, passing colour, link and preformatted state by value, so a
 * change made by an element ends with it. Text passes through addText, which collapses whitespace,
 * into append, which joins equal neighbours. The pending space and the line-start flag carry over
 * between elements, and finish comes last because it moves the runs out.
 */
#include "ui/text/HtmlText.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <memory>
#include <mutex>

namespace ui {

namespace {

// Elements whose content is never shown: what would run, load or draw
// something other than text, and the document's head.
constexpr std::array kHtmlDroppedElements = {
    "script", "style",  "img",     "iframe", "frame",    "frameset", "noframes", "object", "embed",
    "applet", "video",  "audio",   "source", "track",    "picture",  "svg",      "math",   "canvas",
    "noscript", "template", "head", "title",  "meta",     "link",     "base",     "input",  "select",
    "textarea", "button", "map",   "area",
};

// Elements that stand on lines of their own.
constexpr std::array kHtmlBlockElements = {
    "p",  "div", "h1", "h2",         "h3",    "h4",     "h5",      "h6",     "ul",     "ol",  "li",
    "dl", "dt",  "dd", "blockquote", "pre",   "table",  "tr",      "hr",     "section", "article",
    "header", "footer", "nav", "aside", "address", "figure", "figcaption", "main", "center", "form",
};

// Each level of the tree takes two nested calls, so this bounds the stack. An element nested
// deeper is skipped with its content.
constexpr std::size_t kHtmlMaxDepth = 512;

template <std::size_t N>
bool htmlNameIn(const std::array<const char*, N>& names, std::string_view name) {
    return std::any_of(names.begin(), names.end(), [name](const char* entry) { return name == entry; });
}

std::string htmlLower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: UTF-8 bytes above 127 are negative where char is
    // signed, and std::tolower is undefined for those.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The result points into the caller's text and must not outlive it.
std::string_view htmlTrimmed(std::string_view text) {
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// xmlGetProp returns an allocated copy, so the value is copied once more into a string and freed
// here.
std::optional<std::string> htmlAttribute(xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value) return std::nullopt;
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

// One decimal channel from 0 to 255. Signs, percentages and fractions are refused, and the limit
// of three digits keeps value at 999 or less before the range check.
std::optional<int> htmlChannel(std::string_view text) {
    text = htmlTrimmed(text);
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value <= 255 ? std::optional<int>(value) : std::nullopt;
}

// "#rgb", "#rrggbb" (also without "#"), "rgb(r, g, b)" and the basic names.
std::optional<Color> htmlColor(std::string_view value) {
    const std::string text = htmlLower(htmlTrimmed(value));
    static const std::array<std::pair<const char*, const char*>, 12> named = {{
        {"black", "000000"}, {"white", "ffffff"}, {"red", "ff0000"}, {"green", "008000"},
        {"blue", "0000ff"}, {"yellow", "ffff00"}, {"orange", "ffa500"}, {"gray", "808080"},
        {"grey", "808080"}, {"purple", "800080"}, {"silver", "c0c0c0"}, {"navy", "000080"},
    }};
    for (const auto& [name, hex] : named)
        if (text == name) return Color::fromHex(hex);
    if (text.rfind("rgb(", 0) == 0 && text.back() == ')') {
        // Cuts off "rgb(" and ")": "rgb(1, 2, 3)" has 12 characters, so 7 are taken from position
        // 4, giving "1, 2, 3".
        const std::string_view inner = std::string_view(text).substr(4, text.size() - 5);
        std::array<int, 3> channels{};
        std::size_t start = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            // The last channel runs to the end, so a fourth value is refused: "1,2,3,4" leaves
            // "3,4" for it, and htmlChannel rejects the comma.
            const std::size_t comma = i < 2 ? inner.find(',', start) : inner.size();
            if (comma == std::string_view::npos) return std::nullopt;
            const auto channel = htmlChannel(inner.substr(start, comma - start));
            if (!channel) return std::nullopt;
            channels[i] = *channel;
            start = comma + 1;
        }
        return Color::rgb255(channels[0], channels[1], channels[2]);
    }
    std::string_view hex = text;
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    // Each digit of the short form counts twice: "#f80" becomes "ff8800".
    if (hex.size() == 3) {
        const std::string doubled{hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
        return Color::fromHex(doubled);
    }
    return hex.size() == 6 ? Color::fromHex(hex) : std::nullopt;
}

// The "color" declaration of a style attribute, the last one winning.
std::optional<Color> htmlStyleColor(std::string_view style) {
    std::optional<Color> color;
    while (!style.empty()) {
        // Without a further semicolon find returns npos, which min turns into the rest of the
        // text; the min below likewise keeps remove_prefix within bounds.
        const std::size_t end = std::min(style.find(';'), style.size());
        const std::string_view declaration = style.substr(0, end);
        const std::size_t colon = declaration.find(':');
        // The whole property name is compared, so "background-color" does not count.
        if (colon != std::string_view::npos && htmlLower(htmlTrimmed(declaration.substr(0, colon))) == "color") {
            // A value that cannot be read leaves the earlier one in force: "color: red; color:
            // inherit" stays red.
            if (const auto parsed = htmlColor(declaration.substr(colon + 1))) color = parsed;
        }
        style.remove_prefix(std::min(end + 1, style.size()));
    }
    return color;
}

// Nothing for a missing href, another scheme, or a scheme with no address behind it. The scheme is
// compared in lower case, but the address is returned in its own case.
std::optional<std::string> htmlWebLink(const std::optional<std::string>& href) {
    if (!href) return std::nullopt;
    const std::string_view address = htmlTrimmed(*href);
    const std::string lower = htmlLower(address);
    if (lower.rfind("http://", 0) != 0 && lower.rfind("https://", 0) != 0) return std::nullopt;
    if (address.size() <= (lower[4] == 's' ? 8u : 7u)) return std::nullopt;
    return std::string(address);
}

// xmlFreeDoc frees the whole tree, so node pointers are valid only while readHtmlText runs; the
// collected runs hold copies.
struct HtmlDocumentCloser {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

// Walks the tree, collecting runs; whitespace is collapsed across elements.
class HtmlTextCollector {
public:
    // Siblings are walked in a loop and only children recurse, so a long flat document does not
    // deepen the stack. Comments and other node types are passed over.
    void collect(xmlNode* node, std::optional<Color> color, std::optional<std::string> link, std::size_t depth,
                 bool preformatted) {
        for (xmlNode* child = node; child; child = child->next) {
            if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
                if (child->content) addText(reinterpret_cast<const char*>(child->content), color, link, preformatted);
            } else if (child->type == XML_ELEMENT_NODE && depth < kHtmlMaxDepth) {
                element(child, color, link, depth, preformatted);
            }
        }
    }

    // Removes line breaks from the end, going back a run whenever one becomes empty. A space still
    // pending is never written, so collapsed space at the end disappears too.
    std::vector<HtmlTextRun> finish() {
        while (!runs_.empty()) {
            std::string& text = runs_.back().text;
            while (!text.empty() && text.back() == '\n') text.pop_back();
            if (!text.empty()) break;
            runs_.pop_back();
        }
        return std::move(runs_);
    }

private:
    void element(xmlNode* node, std::optional<Color> color, std::optional<std::string> link, std::size_t depth,
                 bool preformatted) {
        const std::string name = htmlLower(reinterpret_cast<const char*>(node->name));
        if (htmlNameIn(kHtmlDroppedElements, name)) return;
        if (name == "br") {
            lineBreak();
            return;
        }
        if (const auto style = htmlAttribute(node, "style"))
            if (const auto styled = htmlStyleColor(*style)) color = styled;
        if (name == "font")
            if (const auto attribute = htmlAttribute(node, "color"))
                if (const auto parsed = htmlColor(*attribute)) color = parsed;
        // An anchor replaces the inherited link even when it has no web address, so the text of a
        // mailto link carries none.
        if (name == "a") link = htmlWebLink(htmlAttribute(node, "href"));
        const bool block = htmlNameIn(kHtmlBlockElements, name);
        // Both ends of a block ask for a line end, yet neighbours share one break: for
        // "<p>a</p><p>b</p>" the close of the first writes it, and the opening of the second finds
        // the line already ended.
        if (block) endLine();
        if (name == "li") append("• ", color, link);
        collect(node->children, color, link, depth + 1, preformatted || name == "pre");
        if (block) endLine();
    }

    void addText(std::string_view text, const std::optional<Color>& color, const std::optional<std::string>& link,
                 bool preformatted) {
        // Collects characters of the same look; it is flushed before anything else is appended, so
        // the runs keep the order of the text.
        std::string out;
        for (const char c : text) {
            // A no-break space is not in this list, so it is kept as ordinary text.
            const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
            if (preformatted && (c == '\n' || c == '\r')) {
                // A carriage return is dropped, so "\r\n" gives one break in preformatted text.
                if (c == '\n') {
                    append(out, color, link);
                    out.clear();
                    lineBreak();
                }
                continue;
            }
            if (space && !preformatted) {
                // The space is held back because a line break or the end of the text may follow,
                // and then it must vanish. Further spaces add nothing, and those at a line start
                // are ignored.
                if (!atLineStart_ && !pendingSpace_) pendingSpace_ = PendingSpace{color, link};
                continue;
            }
            if (pendingSpace_) {
                // The collapsed space keeps the look of the text it stood in.
                append(out, color, link);
                out.clear();
                // In "<a href=...>one </a>two" the space belongs to the link, so it joins "one"
                // although it is written only when "two" is reached.
                append(" ", pendingSpace_->color, pendingSpace_->link);
                pendingSpace_.reset();
            }
            atLineStart_ = false;
            out += c;
        }
        append(out, color, link);
    }

    void append(std::string_view text, const std::optional<Color>& color, const std::optional<std::string>& link) {
        if (text.empty()) return;
        if (text.back() != '\n') atLineStart_ = false;
        // Joining equal neighbours here keeps the promise that adjacent runs differ in colour or
        // link.
        if (!runs_.empty() && runs_.back().color == color && runs_.back().link == link) {
            runs_.back().text += text;
        } else {
            runs_.push_back({std::string(text), color, link});
        }
    }

    // A line break, unless the text is empty so far or a line has just ended.
    void endLine() {
        pendingSpace_.reset();
        if (atLineStart_) return;
        lineBreakText();
    }

    // Unlike endLine this does not look at atLineStart_, so two <br> in a row leave a blank line.
    // Breaks before any text are dropped.
    void lineBreak() {
        pendingSpace_.reset();
        if (runs_.empty()) return;
        lineBreakText();
    }

    // Line breaks carry no link: a tap beside a link's line does not open it.
    void lineBreakText() {
        if (!runs_.empty() && !runs_.back().link) {
            runs_.back().text += '\n';
        } else {
            // Taking over the last colour lets unlinked text of that colour join this run instead
            // of starting another.
            runs_.push_back({"\n", runs_.empty() ? std::nullopt : runs_.back().color, std::nullopt});
        }
        atLineStart_ = true;
    }

    // The look in force where the first of the collapsed spaces stood.
    struct PendingSpace {
        std::optional<Color> color;
        std::optional<std::string> link;
    };

    std::vector<HtmlTextRun> runs_;
    // True before any text and after each break, which is where spaces are dropped and endLine
    // adds nothing.
    bool atLineStart_ = true;
    std::optional<PendingSpace> pendingSpace_;
};

}  // namespace

std::optional<std::vector<HtmlTextRun>> readHtmlText(std::string_view html) {
    // The parser takes the length as an int, so a longer text would not survive the cast below.
    if (html.empty() || html.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    static std::once_flag initialised;
    std::call_once(initialised, [] { xmlInitParser(); });
    // Recovery makes the parser build a tree from malformed markup instead of giving up on it.
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING;
    const std::unique_ptr<xmlDoc, HtmlDocumentCloser> document(
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", options));
    if (!document) return std::nullopt;
    xmlNode* root = xmlDocGetRootElement(document.get());
    // A document without a root element counts as unreadable, while one whose elements show no
    // text gives an empty list.
    if (!root) return std::nullopt;
    HtmlTextCollector collector;
    collector.collect(root, std::nullopt, std::nullopt, 0, false);
    return collector.finish();
}

}  // namespace ui
