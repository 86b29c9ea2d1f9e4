/*
 * Takes URLs apart into percent-encoded components, changes them and joins them into text again.
 * Parsing eats the input from left to right, through scheme, authority, path, query and fragment,
 * and gives up at the first piece that is not valid. Plain setters encode their text and the
 * percent-encoded ones check it, so a stored component can be written out as it stands. Writing
 * adds the delimiters back, after a check that the path cannot be misread next to the other parts.
 * The character sets are built once, on first use, and shared by these steps.
 */
#include "core/Url.h"

#include <arpa/inet.h>
#include <glib.h>

#include <algorithm>
#include <array>

namespace core {

namespace {

constexpr std::string_view kSubDelimiters = "!$&'()*+,;=";

// Letters, digits and "-._~" are in each set; extra adds to them. The characters in extra must be
// ASCII, because bitset::set throws for a position past 127.
UrlAllowedCharacters charactersOf(std::string_view extra) {
    UrlAllowedCharacters set;
    for (char c = 'a'; c <= 'z'; ++c) set.set(static_cast<std::size_t>(c));
    for (char c = 'A'; c <= 'Z'; ++c) set.set(static_cast<std::size_t>(c));
    for (char c = '0'; c <= '9'; ++c) set.set(static_cast<std::size_t>(c));
    for (char c : std::string_view("-._~")) set.set(static_cast<std::size_t>(c));
    for (char c : extra) set.set(static_cast<std::size_t>(c));
    return set;
}

std::string concat(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

// What may stand unencoded in each component when parsing.
const UrlAllowedCharacters& userCharacters() {
    static const UrlAllowedCharacters set = charactersOf(kSubDelimiters);
    return set;
}
// ":" is allowed here but not in a user, because the first ":" splits the two: "a:b:c@h" has user
// "a" and password "b:c".
const UrlAllowedCharacters& passwordCharacters() {
    static const UrlAllowedCharacters set = charactersOf(concat(kSubDelimiters, ":"));
    return set;
}
// There is no ":" in this set, so an IPv6 address can only be taken through its own check, not as
// a name.
const UrlAllowedCharacters& hostCharacters() { return userCharacters(); }
const UrlAllowedCharacters& pathCharacters() {
    static const UrlAllowedCharacters set = charactersOf(concat(kSubDelimiters, ":@/"));
    return set;
}
const UrlAllowedCharacters& queryCharacters() {
    static const UrlAllowedCharacters set = charactersOf(concat(kSubDelimiters, ":@/?"));
    return set;
}

bool allowed(const UrlAllowedCharacters& set, char c) {
    // A plain char may be negative for bytes from 0x80 up; the cast turns them into 128 to 255,
    // which the size check refuses before test() could throw.
    const auto code = static_cast<unsigned char>(c);
    return code < set.size() && set.test(code);
}

// Returns -1 for a character that is no hexadecimal digit, which percentDecode uses to refuse the
// text.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Every character allowed or part of a %XX whose bytes decode to UTF-8 text.
bool validComponent(std::string_view text, const UrlAllowedCharacters& set) {
    for (char c : text) {
        // A "%" passes here whatever follows it; the decoding below checks its two digits.
        if (c != '%' && !allowed(set, c)) return false;
    }
    // Decoding the whole text at once lets a character span several escapes: "%C3%A9" is valid,
    // "%C3" alone is not.
    return Url::percentDecode(text).has_value();
}

bool validOptionalComponent(const std::optional<std::string>& text, const UrlAllowedCharacters& set) {
    return !text || validComponent(*text, set);
}

// An absent component stays absent and an empty one stays empty. A present argument therefore
// gives a present result, which queryItems() relies on.
std::optional<std::string> percentDecoded(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    // Parsed components always decode; one set from bytes that are not UTF-8 reads back encoded.
    return Url::percentDecode(*text).value_or(*text);
}

std::optional<std::string> encoded(const std::optional<std::string>& text, const UrlAllowedCharacters& set) {
    if (!text) return std::nullopt;
    return Url::percentEncode(*text, set);
}

bool validScheme(std::string_view scheme) {
    // The emptiness check must come first, since the next test reads scheme[0]. The g_ascii
    // functions ignore the locale, so only ASCII letters count.
    if (scheme.empty() || !g_ascii_isalpha(scheme[0])) return false;
    for (char c : scheme) {
        if (!g_ascii_isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

bool isIpv6Address(const std::string& text) {
    std::array<unsigned char, 16> address{};
    // Only the verdict is used; the parsed bytes are dropped, so the host keeps the spelling it
    // came with.
    return inet_pton(AF_INET6, text.c_str(), address.data()) == 1;
}

// Only non-ASCII characters may be encoded in a host name, so that its decoded
// form cannot carry "/", "@" or ":" into code that puts addresses together.
bool validHostName(const std::string& host) {
    if (!validComponent(host, hostCharacters())) return false;
    // The first check lets "a%2Fb" through, as its escape is well formed; looking at the decoded
    // bytes finds the "/" and refuses it. "%C3%A9" passes, since bytes from 0x80 up are accepted.
    const auto plain = Url::percentDecode(host);
    return plain && std::all_of(plain->begin(), plain->end(), [](char c) {
               return static_cast<unsigned char>(c) >= 0x80 || allowed(hostCharacters(), c);
           });
}

// An empty port is no port; anything but one to five digits up to 65535 is refused.
bool readPort(std::string_view digits, std::optional<uint16_t>& port) {
    port.reset();
    if (digits.empty()) return true;
    // The length limit also keeps stoul from overflowing and throwing. "00080" is read as 80,
    // "000080" is refused for its length, and "99999" gets past here but not past the limit below.
    if (digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), [](char c) { return g_ascii_isdigit(c); })) {
        return false;
    }
    const unsigned long value = std::stoul(std::string(digits));
    if (value > UINT16_MAX) return false;
    port = static_cast<uint16_t>(value);
    return true;
}

struct Authority {
    std::optional<std::string> user;
    std::optional<std::string> password;
    std::string host;
    std::optional<uint16_t> port;
};

// userinfo "@" host ":" port, each part optional but the host; an IPv6 host in brackets.
std::optional<Authority> parseAuthority(std::string_view text) {
    Authority authority;
    // The first "@" ends the user information. A second one lands in the host or port text and is
    // refused there.
    if (const auto at = text.find('@'); at != std::string_view::npos) {
        const std::string_view userInfo = text.substr(0, at);
        const auto colon = userInfo.find(':');
        // Without a colon the position is npos, and substr then takes the whole text as the user.
        authority.user = std::string(userInfo.substr(0, colon));
        if (colon != std::string_view::npos) authority.password = std::string(userInfo.substr(colon + 1));
        if (!validComponent(*authority.user, userCharacters()) ||
            !validOptionalComponent(authority.password, passwordCharacters())) {
            return std::nullopt;
        }
        text.remove_prefix(at + 1);
    }
    std::string_view portText;
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        // For "[::1]:80" the bracket closes at 4, so three characters, "::1", become the host;
        // ":80" is left and the port text is "80".
        authority.host = std::string(text.substr(1, close - 1));
        if (!isIpv6Address(authority.host)) return std::nullopt;
        const std::string_view after = text.substr(close + 1);
        if (!after.empty() && after.front() != ':') return std::nullopt;
        portText = after.empty() ? after : after.substr(1);
    } else {
        const auto colon = text.find(':');
        authority.host = std::string(text.substr(0, colon));
        if (!validHostName(authority.host)) return std::nullopt;
        portText = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    }
    if (!readPort(portText, authority.port)) return std::nullopt;
    return authority;
}

// Splits off the text up to the first of the stop characters; the rest starts at that character.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    // find_first_of gives npos when no stop character occurs; as the largest size_t it loses to
    // the size, and the whole text is taken.
    const auto end = std::min(text.find_first_of(stops), text.size());
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(end);
    return taken;
}

// Only a colon before the first "/" counts: true for "a:b", which would read as scheme "a", and
// false for "a/b:c".
bool firstSegmentHasColon(std::string_view path) {
    const auto colon = path.find(':');
    return colon != std::string_view::npos && colon < std::min(path.find('/'), path.size());
}

}  // namespace

const UrlAllowedCharacters& Url::unreservedCharacters() {
    static const UrlAllowedCharacters set = charactersOf("");
    return set;
}

const UrlAllowedCharacters& Url::queryAllowedCharacters() { return queryCharacters(); }

// Used when a plain path is set. It is narrower than the set for parsing, so a parsed ";" stays as
// it is while setPath writes "%3B".
const UrlAllowedCharacters& Url::pathAllowedCharacters() {
    // As the platform's set: ";" is encoded in a path, "?" always.
    static const UrlAllowedCharacters set = charactersOf("!$&'()*+,=:@/");
    return set;
}

const UrlAllowedCharacters& Url::fragmentAllowedCharacters() { return queryCharacters(); }

const UrlAllowedCharacters& Url::queryItemAllowedCharacters() {
    static const UrlAllowedCharacters set = [] {
        UrlAllowedCharacters value = queryCharacters();
        // queryItems() splits at "&" and "=", so these must be encoded inside a name or value:
        // "a&b" becomes "a%26b".
        for (char c : std::string_view("&=+")) value.reset(static_cast<std::size_t>(c));
        return value;
    }();
    return set;
}

// Works byte by byte, so a two-byte character becomes two escapes. "%" is in none of the sets
// built here, so text that is already encoded gets encoded again: "%20" becomes "%2520".
std::string Url::percentEncode(std::string_view text, const UrlAllowedCharacters& set) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (allowed(set, c)) {
            result += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        result += '%';
        result += kDigits[byte >> 4];
        result += kDigits[byte & 0x0f];
    }
    return result;
}

std::optional<std::string> Url::percentDecode(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result += text[i];
            continue;
        }
        // Both digits must exist before they are read: in "%4" the size is 2 and i + 2 is 2, so it
        // is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        result += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step skips the "%".
        i += 2;
    }
    if (!g_utf8_validate_len(result.data(), result.size(), nullptr)) return std::nullopt;
    return result;
}

std::optional<Url> Url::parse(std::string_view text) {
    Url url;
    std::string_view rest = text;
    // The first delimiter decides: "a:b" has the scheme "a", while in "a/b:c" the "/" comes first
    // and the colon belongs to the path.
    if (const auto stop = rest.find_first_of(":/?#"); stop != std::string_view::npos && rest[stop] == ':') {
        // A ":" before any "/", "?" or "#" ends a scheme; a relative path may not have one there.
        if (!validScheme(rest.substr(0, stop))) return std::nullopt;
        url.scheme_ = std::string(rest.substr(0, stop));
        rest.remove_prefix(stop + 1);
    }
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        // takeUntil stops at "/", "?" or "#" and leaves it in rest, so a path after an authority
        // is either empty or starts with "/".
        auto authority = parseAuthority(takeUntil(rest, "/?#"));
        if (!authority) return std::nullopt;
        url.user_ = std::move(authority->user);
        url.password_ = std::move(authority->password);
        url.host_ = std::move(authority->host);
        url.port_ = authority->port;
    }
    if (!url.setPercentEncodedPath(std::string(takeUntil(rest, "?#")))) return std::nullopt;
    // A "?" with nothing after it gives an empty query, not an absent one, so "a?" is written back
    // as "a?".
    if (rest.starts_with('?')) {
        rest.remove_prefix(1);
        if (!url.setPercentEncodedQuery(std::string(takeUntil(rest, "#")))) return std::nullopt;
    }
    if (rest.starts_with('#')) {
        rest.remove_prefix(1);
        // The fragment takes all that is left; a second "#" is not in its set and fails the whole
        // parse.
        if (!url.setPercentEncodedFragment(std::string(rest))) return std::nullopt;
    }
    return url;
}

std::optional<std::string> Url::user() const { return percentDecoded(user_); }

std::optional<std::string> Url::password() const { return percentDecoded(password_); }

std::optional<std::string> Url::host() const { return percentDecoded(host_); }

std::string Url::path() const { return percentDecoded(path_).value_or(std::string()); }

std::optional<std::string> Url::query() const { return percentDecoded(query_); }

std::optional<std::string> Url::fragment() const { return percentDecoded(fragment_); }

std::vector<UrlQueryItem> Url::queryItems() const {
    std::vector<UrlQueryItem> items;
    if (!query_ || query_->empty()) return items;
    std::string_view rest = *query_;
    // Each turn adds one item, even for an empty piece: "a=1&&b" gives "a" with value "1", an
    // empty name without a value, and "b" without a value. A trailing "&" adds a last empty name.
    for (;;) {
        const std::string_view piece = takeUntil(rest, "&");
        // Only the first "=" splits, so "a=b=c" has the value "b=c". The split comes before
        // decoding, so an encoded "%26" or "%3D" stays part of its name or value.
        const auto equals = piece.find('=');
        UrlQueryItem item;
        item.name = *percentDecoded(std::string(piece.substr(0, equals)));
        if (equals != std::string_view::npos) item.value = percentDecoded(std::string(piece.substr(equals + 1)));
        items.push_back(std::move(item));
        if (rest.empty()) break;
        rest.remove_prefix(1);  // the "&"
    }
    return items;
}

bool Url::setScheme(std::optional<std::string> scheme) {
    if (scheme && !validScheme(*scheme)) return false;
    scheme_ = std::move(scheme);
    return true;
}

void Url::setUser(const std::optional<std::string>& user) { user_ = encoded(user, userCharacters()); }

void Url::setPassword(const std::optional<std::string>& password) {
    // The narrower user set is used here, so a ":" in the password is written as "%3A", though
    // parsing also takes it unencoded.
    password_ = encoded(password, userCharacters());
}

bool Url::setHost(const std::optional<std::string>& host) {
    if (!host) {
        host_.reset();
        return true;
    }
    // The size must exceed 2 so that "[]" is not taken for a bracketed address.
    const bool bracketed = host->size() > 2 && host->front() == '[' && host->back() == ']';
    std::string address = bracketed ? host->substr(1, host->size() - 2) : *host;
    if (isIpv6Address(address)) {
        host_ = std::move(address);
        return true;
    }
    // Encodes the host as given, brackets included. A forbidden ASCII character such as "/"
    // becomes a valid escape here, and validHostName refuses it after decoding.
    std::string name = percentEncode(*host, hostCharacters());
    if (!validHostName(name)) return false;
    host_ = std::move(name);
    return true;
}

void Url::setPath(std::string_view path) { path_ = percentEncode(path, pathAllowedCharacters()); }

void Url::setQuery(const std::optional<std::string>& query) { query_ = encoded(query, queryAllowedCharacters()); }

void Url::setQueryItems(const std::vector<UrlQueryItem>& items) {
    std::string query;
    for (const auto& item : items) {
        // Comparing addresses puts "&" before every item but the first. An empty list never gets
        // here and leaves an empty query, not an absent one, so the text ends its query part with
        // a bare "?".
        if (&item != &items.front()) query += '&';
        query += percentEncode(item.name, queryItemAllowedCharacters());
        if (item.value) query += '=' + percentEncode(*item.value, queryItemAllowedCharacters());
    }
    query_ = std::move(query);
}

void Url::setFragment(const std::optional<std::string>& fragment) {
    fragment_ = encoded(fragment, fragmentAllowedCharacters());
}

bool Url::setPercentEncodedPath(std::string path) {
    if (!validComponent(path, pathCharacters())) return false;
    path_ = std::move(path);
    return true;
}

bool Url::setPercentEncodedQuery(std::optional<std::string> query) {
    if (!validOptionalComponent(query, queryCharacters())) return false;
    query_ = std::move(query);
    return true;
}

bool Url::setPercentEncodedFragment(std::optional<std::string> fragment) {
    if (!validOptionalComponent(fragment, queryCharacters())) return false;
    fragment_ = std::move(fragment);
    return true;
}

// Presence counts, not content: an empty host or port 0 is enough for the "//" to be written.
bool Url::hasAuthority() const { return host_ || user_ || password_ || port_; }

std::string Url::authority() const {
    std::string text;
    if (user_ || password_) {
        // A password without a user still needs its colon, which gives ":secret@" with nothing
        // before it.
        text += user_.value_or(std::string());
        if (password_) text += ':' + *password_;
        text += '@';
    }
    const std::string host = host_.value_or(std::string());
    // A stored name cannot hold ":", so a colon means an IPv6 address, whose brackets were taken
    // off when it was stored.
    text += host.find(':') == std::string::npos ? host : '[' + host + ']';
    if (port_) text += ':' + std::to_string(*port_);
    return text;
}

bool Url::pathFitsTheOtherParts() const {
    // Without this, host "h" and path "x" would be joined to "//hx" and read back as another host.
    if (hasAuthority()) return path_.empty() || path_.front() == '/';
    return !path_.starts_with("//") && (scheme_ || !firstSegmentHasColon(path_));
}

std::optional<std::string> Url::string() const {
    if (!pathFitsTheOtherParts()) return std::nullopt;
    std::string text;
    if (scheme_) text += *scheme_ + ':';
    if (hasAuthority()) text += "//" + authority();
    text += path_;
    if (query_) text += '?' + *query_;
    if (fragment_) text += '#' + *fragment_;
    return text;
}

bool Url::isLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "::1") return true;
    // An IPv4 address in 127.0.0.0/8: four parts of one to three digits, each up to 255.
    int count = 0;
    bool first127 = false;
    std::size_t start = 0;
    // The loop also runs when start equals the size, so an empty host or the end of "127.0.0.1."
    // gives an empty part and is refused. After the last part start is size + 1, which ends the
    // loop.
    while (start <= host.size()) {
        const std::size_t end = std::min(host.find('.', start), host.size());
        const std::string_view part = host.substr(start, end - start);
        if (part.empty() || part.size() > 3) return false;
        int value = 0;
        for (const char c : part) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255) return false;
        if (count == 0) first127 = part == "127";
        ++count;
        start = end + 1;
    }
    // The number of parts is checked only here, so the short form "127.1" is refused although each
    // of its parts is valid.
    return count == 4 && first127;
}

}  // namespace core
