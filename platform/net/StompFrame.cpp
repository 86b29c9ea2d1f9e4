/*
 * Converts between a frame's plain strings and its wire form. encode() escapes names and values
 * where escapesHeaders() says so, and the decoder uses the same rule to decide whether to call
 * unescape(), so both directions agree.
 */
#include "net/StompFrame.h"

namespace net {

std::optional<std::string> StompFrame::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key == name) return value;
    }
    return std::nullopt;
}

bool StompFrame::escapesHeaders(std::string_view command) {
    return command != "CONNECT" && command != "CONNECTED";
}

std::string StompFrame::escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case ':': escaped += "\\c"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::optional<std::string> StompFrame::unescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        // Steps onto the character after the backslash; a backslash at the very end has none.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
        case '\\': plain += '\\'; break;
        case 'n': plain += '\n'; break;
        case 'r': plain += '\r'; break;
        case 'c': plain += ':'; break;
        default: return std::nullopt;
        }
    }
    return plain;
}

std::string StompFrame::encode() const {
    const bool escapes = escapesHeaders(command);
    std::string wire = command + "\n";
    for (const auto& [name, value] : headers) {
        // Left out because the length is written below from the body itself; a decoded frame
        // encoded again would otherwise carry two.
        if (name == "content-length") continue;
        wire += escapes ? escape(name) : name;
        wire += ':';
        wire += escapes ? escape(value) : value;
        wire += '\n';
    }
    // Counted in bytes, which lets a reader take a body containing NULs whole.
    if (!body.empty()) wire += "content-length:" + std::to_string(body.size()) + "\n";
    wire += '\n';
    wire += body;
    wire += '\0';
    return wire;
}

}  // namespace net
