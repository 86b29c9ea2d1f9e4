#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The ASCII characters that percent-encoding leaves as they are; every other
// byte, and every byte of a non-ASCII character, becomes %XX.
using UrlAllowedCharacters = std::bitset<128>;

// One name=value pair of a query. A pair written without "=" has no value,
// which is not the same as an empty value ("name=").
struct UrlQueryItem {
    std::string name;
    std::optional<std::string> value;

    bool operator==(const UrlQueryItem&) const = default;
};

// A URL or relative reference taken apart into its components, or built up from
// them. Parsing is strict: text that is not a well-formed reference (a space or
// other character that must be encoded, a bad %XX, a port that is no number up
// to 65535, a malformed authority, bytes that are not UTF-8 once decoded) is
// refused as a whole. Components are kept percent-encoded; the plain accessors
// decode them and the plain setters encode what they are given.
class Url {
public:
    static std::optional<Url> parse(std::string_view text);

    // The unreserved characters: letters, digits and "-._~".
    static const UrlAllowedCharacters& unreservedCharacters();
    // The platform's sets for a query, a path and a fragment.
    static const UrlAllowedCharacters& queryAllowedCharacters();
    static const UrlAllowedCharacters& pathAllowedCharacters();
    static const UrlAllowedCharacters& fragmentAllowedCharacters();
    // The query set without "&", "=" and "+", which would change what a name or value means.
    static const UrlAllowedCharacters& queryItemAllowedCharacters();

    static std::string percentEncode(std::string_view text, const UrlAllowedCharacters& allowed);
    // nullopt when a "%" is not followed by two hexadecimal digits or the bytes
    // are not UTF-8 text (a NUL byte included).
    static std::optional<std::string> percentDecode(std::string_view text);
    // Whether a host (as host() gives it) names this machine: "localhost",
    // "::1" or an IPv4 address in 127.0.0.0/8.
    static bool isLoopbackHost(std::string_view host);

    const std::optional<std::string>& scheme() const { return scheme_; }
    std::optional<std::string> user() const;
    std::optional<std::string> password() const;
    // An IPv6 address comes without its brackets.
    std::optional<std::string> host() const;
    std::optional<uint16_t> port() const { return port_; }
    std::string path() const;
    const std::string& percentEncodedPath() const { return path_; }
    std::optional<std::string> query() const;
    const std::optional<std::string>& percentEncodedQuery() const { return query_; }
    // Empty when there is no query or it is empty.
    std::vector<UrlQueryItem> queryItems() const;
    std::optional<std::string> fragment() const;
    const std::optional<std::string>& percentEncodedFragment() const { return fragment_; }

    // Refuses (returns false) a scheme that is not a letter followed by
    // letters, digits, "+", "-" or ".".
    bool setScheme(std::optional<std::string> scheme);
    void setUser(const std::optional<std::string>& user);
    void setPassword(const std::optional<std::string>& password);
    // Takes an IPv6 address with or without brackets, or a name; refuses a
    // name with an ASCII character that a host may not have ("/", "@", ":", a space).
    bool setHost(const std::optional<std::string>& host);
    void setPort(std::optional<uint16_t> port) { port_ = port; }
    void setPath(std::string_view path);
    void setQuery(const std::optional<std::string>& query);
    void setQueryItems(const std::vector<UrlQueryItem>& items);
    void setFragment(const std::optional<std::string>& fragment);
    // Take text that is already encoded; refuse (return false, change nothing)
    // text that is not valid for the component.
    bool setPercentEncodedPath(std::string path);
    bool setPercentEncodedQuery(std::optional<std::string> query);
    bool setPercentEncodedFragment(std::optional<std::string> fragment);

    // The reference as text, or nullopt when the parts do not make one: a
    // path that does not start with "/" after an authority, a path starting
    // with "//" without one, or a ":" in the first segment of a path with
    // neither scheme nor authority (it would read as a scheme).
    std::optional<std::string> string() const;

private:
    bool hasAuthority() const;
    std::string authority() const;
    bool pathFitsTheOtherParts() const;

    std::optional<std::string> scheme_;
    std::optional<std::string> user_;
    std::optional<std::string> password_;
    std::optional<std::string> host_;
    std::optional<uint16_t> port_;
    std::string path_;
    std::optional<std::string> query_;
    std::optional<std::string> fragment_;
};

}  // namespace core
