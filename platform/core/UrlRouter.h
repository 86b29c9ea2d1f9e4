#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// A small table of link patterns. A pattern is a link written out in full
// ("vexlin://qzr/app/login"); a link matches it when its scheme, host and
// path components are the same, whatever query or fragment either carries.
// Scheme and host compare as written: the caller decides which spellings it
// accepts. A repeated or trailing "/" adds no component. Registering a
// pattern a second time replaces the first handler. Main thread only.
class UrlRouter {
public:
    // What a handler is called with: the link as it was opened and the
    // caller's own information, untouched.
    struct Parameters {
        std::string url;
        std::any userInfo;
    };
    // Answers whether it took the link.
    using Handler = std::function<bool(const Parameters& parameters)>;

    void registerPattern(std::string_view pattern, Handler handler);
    bool canOpen(std::string_view url) const;
    // Calls the matching pattern's handler before returning and answers what
    // it answered; false when no pattern matches.
    bool open(std::string_view url, std::any userInfo = {}) const;

    // The key a link matches under: scheme, "://", host and each path
    // component after a "/"; empty for text with no "scheme://".
    static std::string matchKey(std::string_view url);

private:
    std::map<std::string, Handler> handlers_;
};

}  // namespace core
