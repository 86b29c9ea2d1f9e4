/*
 * Filters log messages by level and hands them to a replaceable sink or to standard error, and
 * strips the secret-bearing parts from addresses before they are logged. The level shortcuts and
 * request() all end in write(), the one place that emits. One process-wide mutex guards the level
 * and the sink and is held while a line goes out, so lines from several threads never mix.
 */
#include "core/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>

namespace core {

namespace {

// A local static is built on first use, so logging already works while other files' globals are
// being initialised. Callers of minimumLevel() and sink() must hold this mutex.
std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}

LogLevel& minimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

Log::Sink& sink() {
    static Log::Sink current;
    return current;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value cast from outside the enum.
    return "?";
}

// Where the authority begins: after the scheme and its slashes, or at the
// start of an address without scheme. A "scheme" directly followed by user
// info ("bob:pw@host") is no scheme.
std::size_t authorityStartOf(std::string_view url) {
    std::size_t position = 0;
    if (!url.empty() && std::isalpha(static_cast<unsigned char>(url[0]))) {
        const auto schemeEnd = url.find_first_not_of(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+.-");
        if (schemeEnd != std::string_view::npos && url[schemeEnd] == ':') position = schemeEnd + 1;
    }
    const std::size_t slashesEnd = std::min(url.find_first_not_of("/\\", position), url.size());
    // Returning 4 for "bob:pw@host" would keep "bob:" in the log as if it were a scheme; 0 puts it
    // inside the authority, where it is cut.
    if (position > 0 && slashesEnd == position && url.find('@') != std::string_view::npos) return 0;
    return slashesEnd;
}

// A host name or address with an optional numeric port, nothing else.
bool isHostAndPort(std::string_view authority) {
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return false;
        // The port keeps its colon here and below: "[::1]:443" gives ":443".
        port = authority.substr(close + 1);
        if (!port.empty() && port.front() != ':') return false;
    } else {
        const auto colon = authority.find(':');
        const std::string_view host = authority.substr(0, colon);
        const bool plainHost = std::all_of(host.begin(), host.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) ||
                   std::string_view("-._~%").find(c) != std::string_view::npos;
        });
        if (!plainHost) return false;
        if (colon != std::string_view::npos) port = authority.substr(colon);
    }
    if (port.empty()) return true;
    return std::all_of(port.begin() + 1, port.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The path without the ";name=value" parameters of its segments, which can
// carry session identifiers.
std::string withoutPathParameters(std::string_view path) {
    std::string result;
    bool inParameter = false;
    for (const char c : path) {
        // Tested before the character is copied, so the slash ending a parameter stays:
        // "/a;sid=1/b" becomes "/a/b".
        if (c == '/' || c == '\\') inParameter = false;
        if (c == ';') inParameter = true;
        if (!inParameter) result += c;
    }
    return result;
}

}  // namespace

void Log::debug(std::string_view tag, std::string_view message) { write(LogLevel::Debug, tag, message); }
void Log::info(std::string_view tag, std::string_view message) { write(LogLevel::Info, tag, message); }
void Log::warning(std::string_view tag, std::string_view message) { write(LogLevel::Warning, tag, message); }
void Log::error(std::string_view tag, std::string_view message) { write(LogLevel::Error, tag, message); }

void Log::write(LogLevel level, std::string_view tag, std::string_view message) {
    std::lock_guard lock(logMutex());
    if (level < minimumLevel()) return;
    if (sink()) {
        // Runs under the lock, which is not recursive: a sink must not log or call the setters.
        sink()(level, tag, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(message.size()), message.data());
}

void Log::request(std::string_view method, std::string_view url, std::string_view outcome) {
    // Only the address is redacted; method and outcome are logged as given.
    std::string line(method);
    line += ' ';
    line += redactedUrl(url);
    line += " -> ";
    line += outcome;
    write(LogLevel::Info, "net", line);
}

std::string Log::redactedUrl(std::string_view url) {
    // Cut first, so that an "@" or "/" in the query cannot be taken for part of the authority.
    url = url.substr(0, url.find_first_of("?#"));
    const std::size_t authorityStart = authorityStartOf(url);
    const std::size_t authorityEnd = std::min(url.find_first_of("/\\", authorityStart), url.size());
    const std::string_view authority = url.substr(authorityStart, authorityEnd - authorityStart);
    std::size_t hostStart = authorityStart;
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        hostStart = authorityStart + at + 1;
    } else if (!isHostAndPort(authority)) {
        // A password holding "/" makes the user info reach into what parses
        // as the path; whatever stands before the last "@" may be a secret.
        if (const auto lastAt = url.rfind('@'); lastAt != std::string_view::npos) hostStart = lastAt + 1;
    }
    std::string redacted(url.substr(0, authorityStart));
    redacted += withoutPathParameters(url.substr(hostStart));
    return redacted;
}

void Log::setMinimumLevel(LogLevel level) {
    std::lock_guard lock(logMutex());
    minimumLevel() = level;
}

void Log::setSink(Sink newSink) {
    std::lock_guard lock(logMutex());
    // Swapped under the lock, so the old sink is not called again once this returns.
    sink() = std::move(newSink);
}

}  // namespace core
