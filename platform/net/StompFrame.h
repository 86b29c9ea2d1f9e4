#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace net {

// One STOMP 1.2 frame: a command, headers in the order they came, and a body
// that may hold any bytes (NUL included, when a content-length carries it).
struct StompFrame {
    using Header = std::pair<std::string, std::string>;

    std::string command;
    std::vector<Header> headers;
    std::string body;

    // The first header of that name: a repeated header keeps its first value.
    std::optional<std::string> header(std::string_view name) const;

    // The frame as it goes on the wire: command, headers escaped (not in
    // CONNECT and CONNECTED, whose headers are never escaped), a content-length
    // for a non-empty body, the body and the closing NUL.
    std::string encode() const;

    // Whether the headers of frames with this command are escaped.
    static bool escapesHeaders(std::string_view command);
    // The escapes of header names and values: "\\" "\n" "\r" ":" as "\\\\" "\\n" "\\r" "\\c".
    static std::string escape(std::string_view text);
    // Undoes escape(); nothing for an escape STOMP does not define or a lone "\\" at the end.
    static std::optional<std::string> unescape(std::string_view text);

    bool operator==(const StompFrame&) const = default;
};

}  // namespace net
