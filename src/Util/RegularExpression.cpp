/*
 * Compiles a pattern with GLib in two forms, as given and anchored to the entire text, and runs
 * both through one matching helper. The object owns one reference to each form and drops it in the
 * destructor.
 */
#include "Util/RegularExpression.h"

#include <glib.h>

namespace {

GRegex* compile(const std::string& pattern, RegularExpression::Options options) {
    const int flags = G_REGEX_OPTIMIZE | (options == RegularExpression::Options::CaseInsensitive ? G_REGEX_CASELESS : 0);
    return g_regex_new(pattern.c_str(), static_cast<GRegexCompileFlags>(flags), static_cast<GRegexMatchFlags>(0), nullptr);
}

}  // namespace

// The bare pattern must compile first: "a)(?:b" is invalid alone but would become valid inside the
// wrapping group. The group keeps alternatives together, since "\Aa|b\z" would anchor each only at
// one end.
RegularExpression::RegularExpression(const std::string& pattern, Options options)
    : regex_(compile(pattern, options)) {
    // \A and \z, unlike ^ and $, never match before a final line end.
    if (regex_ != nullptr) wholeRegex_ = compile("\\A(?:" + pattern + ")\\z", options);
}

RegularExpression::~RegularExpression() {
    if (regex_ != nullptr) g_regex_unref(regex_);
    if (wholeRegex_ != nullptr) g_regex_unref(wholeRegex_);
}

bool RegularExpression::matchesWhole(std::string_view text) const { return matches(wholeRegex_, text); }

bool RegularExpression::hasMatch(std::string_view text) const { return matches(regex_, text); }

bool RegularExpression::matches(GRegex* regex, std::string_view text) {
    const char* data = text.empty() ? "" : text.data();  // GLib refuses a null pointer even for no text
    const auto size = static_cast<gssize>(text.size());
    // GLib expects valid UTF-8 from a regex compiled without the raw flag, so the text is checked
    // before matching.
    if (regex == nullptr || !g_utf8_validate(data, size, nullptr)) return false;
    return g_regex_match_full(regex, data, size, 0, static_cast<GRegexMatchFlags>(0), nullptr, nullptr) != FALSE;
}
