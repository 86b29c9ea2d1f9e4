#include "core/Pasteboard.h"

namespace core {

Pasteboard& Pasteboard::general() {
    static Pasteboard pasteboard;
    return pasteboard;
}

std::optional<std::string> Pasteboard::string() const {
    std::lock_guard lock(mutex_);
    return string_;
}

void Pasteboard::setString(std::string text) {
    std::lock_guard lock(mutex_);
    written_.push_back(text);
    string_ = std::move(text);
}

std::vector<std::string> Pasteboard::written() const {
    std::lock_guard lock(mutex_);
    return written_;
}

void Pasteboard::reset() {
    std::lock_guard lock(mutex_);
    string_.reset();
    written_.clear();
}

}  // namespace core
