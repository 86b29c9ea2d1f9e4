// The HTML reader of the referral programme's rules texts (ui::readHtmlText).
#include "FuzzCheck.h"
#include "ui/text/HtmlText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool isWebLink(const std::string& link) {
    std::string lower;
    for (const char c : link.substr(0, 8)) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    const std::size_t scheme = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
    return scheme != 0 && link.size() > scheme;
}

void checkRuns(const std::vector<ui::HtmlTextRun>& runs) {
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const ui::HtmlTextRun& run = runs[i];
        FUZZ_CHECK(!run.text.empty());
        // Carriage returns never survive; whitespace is collapsed or a line break.
        FUZZ_CHECK(run.text.find('\r') == std::string::npos);
        // Only web links are kept, never script, app or file links.
        FUZZ_CHECK(!run.link || isWebLink(*run.link));
        if (i > 0) FUZZ_CHECK(runs[i - 1].color != run.color || runs[i - 1].link != run.link);
    }
    if (!runs.empty()) {
        FUZZ_CHECK(runs.front().text.front() != '\n');
        FUZZ_CHECK(runs.back().text.back() != '\n');
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string html(reinterpret_cast<const char*>(data), size);
    const auto runs = ui::readHtmlText(html);
    // An input with no element at all is the only one that cannot be read.
    if (html.empty()) FUZZ_CHECK(!runs);
    if (runs) {
        checkRuns(*runs);
        // Reading is deterministic: nothing outside the text decides it.
        FUZZ_CHECK(ui::readHtmlText(html) == runs);
    }

    // The text of scripts, styles, images, frames and embedded things never
    // shows, whatever document follows them. (Whatever comes before them
    // cannot be promised: an unfinished tag such as "<e" swallows the next
    // tag, in a browser too.) The input is stripped of the marker and of "&"
    // (no character reference can write the marker), so a marker in the text
    // could only come from the content that must be dropped.
    std::string dropped =
        "<script>~s</script><style>~t</style><img alt=\"~i\" src=\"http://127.0.0.1:9/~\"><iframe>~f</iframe>"
        "<noscript>~n</noscript><object>~o</object><svg><text>~v</text></svg><p>";
    for (const char c : html)
        if (c != '~' && c != '&') dropped += c;
    if (const auto withDropped = ui::readHtmlText(dropped)) {
        checkRuns(*withDropped);
        for (const ui::HtmlTextRun& run : *withDropped) FUZZ_CHECK(run.text.find('~') == std::string::npos);
    }
    return 0;
}
