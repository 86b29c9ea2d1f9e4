#include "core/Log.h"

#include <cstdio>
#include <mutex>

namespace core {

namespace {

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
    return "?";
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
        sink()(level, tag, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(message.size()), message.data());
}

void Log::request(std::string_view method, std::string_view url, std::string_view outcome) {
    std::string line(method);
    line += ' ';
    line += redactedUrl(url);
    line += " -> ";
    line += outcome;
    write(LogLevel::Info, "net", line);
}

std::string Log::redactedUrl(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return std::string(url);
    const auto authorityStart = schemeEnd + 3;
    const auto pathStart = std::min(url.find('/', authorityStart), url.size());
    const auto at = url.substr(authorityStart, pathStart - authorityStart).rfind('@');
    if (at == std::string_view::npos) return std::string(url);
    return std::string(url.substr(0, authorityStart)) + std::string(url.substr(authorityStart + at + 1));
}

void Log::setMinimumLevel(LogLevel level) {
    std::lock_guard lock(logMutex());
    minimumLevel() = level;
}

void Log::setSink(Sink newSink) {
    std::lock_guard lock(logMutex());
    sink() = std::move(newSink);
}

}  // namespace core
