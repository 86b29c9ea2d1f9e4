#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace core {

// Stand-in for the system's general pasteboard: it holds text within this
// process only and records every text put on it, in order.
class Pasteboard {
public:
    static Pasteboard& general();

    // nullopt while the pasteboard holds no text.
    std::optional<std::string> string() const;
    void setString(std::string text);

    std::vector<std::string> written() const;
    // Empties the pasteboard and forgets what was written.
    void reset();

private:
    mutable std::mutex mutex_;
    std::optional<std::string> string_;
    std::vector<std::string> written_;
};

}  // namespace core
