#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace core {

enum class LogLevel { Debug, Info, Warning, Error };

// The console log. Nothing that a person typed or the broker sent about them
// (parameters, passwords, tokens, card or payer data) belongs in a log line:
// describe requests through request(), which keeps only method, host and path.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

    static void debug(std::string_view tag, std::string_view message);
    static void info(std::string_view tag, std::string_view message);
    static void warning(std::string_view tag, std::string_view message);
    static void error(std::string_view tag, std::string_view message);
    static void write(LogLevel level, std::string_view tag, std::string_view message);

    // Logs a request by method, address without query, fragment or user info,
    // and its outcome; the parameters never reach the line.
    static void request(std::string_view method, std::string_view url, std::string_view outcome);
    // The address as request() logs it.
    static std::string redactedUrl(std::string_view url);

    static void setMinimumLevel(LogLevel level);
    // Replaces the standard-error output, e.g. to read the log in a test; an empty sink restores it.
    static void setSink(Sink sink);
};

}  // namespace core
