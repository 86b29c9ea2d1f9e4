#include "core/JsonParsing.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace core {

namespace {

// Thrown out of the parser's callback to stop at the first level too deep.
struct JsonNestingTooDeep {};

template <typename Json>
std::optional<Json> parseWithNestingLimit(std::string_view text, std::string* error) {
    // The depth is how many arrays and objects enclose the one starting: 0 at the top.
    const typename Json::parser_callback_t limitNesting = [](int depth, typename Json::parse_event_t event, Json&) {
        const bool starts = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (starts && depth >= kMaxJsonNesting) throw JsonNestingTooDeep();
        return true;
    };
    try {
        return Json::parse(text, limitNesting);
    } catch (const typename Json::exception& parseError) {
        // A syntax error, or a number too large for any number type.
        if (error != nullptr) *error = parseError.what();
    } catch (const JsonNestingTooDeep&) {
        if (error != nullptr) *error = "arrays and objects nest more than " + std::to_string(kMaxJsonNesting) + " deep";
    }
    return std::nullopt;
}

// Reads an object whose members hold only plain texts (printable ASCII, no
// escapes), whole numbers of up to 18 digits, true, false or null: what a
// feed body is. Anything else, valid JSON or not, is left to the full reader,
// so that every text still reads exactly as the full reader reads it; a
// repeated key keeps its first place and its last value, as there.
class PlainObjectScanner {
public:
    using Json = nlohmann::ordered_json;

    explicit PlainObjectScanner(std::string_view text) : text_(text) {}

    std::optional<Json> scan() {
        Json object = Json::object();
        skipSpace();
        if (!take('{')) return std::nullopt;
        skipSpace();
        if (!take('}')) {
            do {
                skipSpace();
                auto name = plainText();
                skipSpace();
                if (!name || !take(':')) return std::nullopt;
                skipSpace();
                auto value = plainValue();
                if (!value) return std::nullopt;
                object[*name] = std::move(*value);
                skipSpace();
            } while (take(','));
            if (!take('}')) return std::nullopt;
        }
        skipSpace();
        if (at_ != text_.size()) return std::nullopt;
        return object;
    }

private:
    static constexpr std::size_t kMostDigits = 18;

    bool take(char expected) {
        if (at_ >= text_.size() || text_[at_] != expected) return false;
        ++at_;
        return true;
    }
    void skipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
        }
    }
    bool takeWord(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }
    std::optional<std::string> plainText() {
        if (!take('"')) return std::nullopt;
        const std::size_t begin = at_;
        while (at_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return std::string(text_.substr(begin, at_ - 1 - begin));
            }
            if (c < 0x20 || c > 0x7e || c == '\\') return std::nullopt;
            ++at_;
        }
        return std::nullopt;
    }
    std::optional<Json> plainValue() {
        if (at_ >= text_.size()) return std::nullopt;
        const char c = text_[at_];
        if (c == '"') {
            auto text = plainText();
            if (!text) return std::nullopt;
            return Json(std::move(*text));
        }
        if (takeWord("true")) return Json(true);
        if (takeWord("false")) return Json(false);
        if (takeWord("null")) return Json(nullptr);
        return wholeNumber();
    }
    // As the full reader types them: a negative number signed, any other unsigned.
    std::optional<Json> wholeNumber() {
        const bool negative = take('-');
        const std::size_t begin = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        const std::size_t digits = at_ - begin;
        if (digits == 0 || digits > kMostDigits || (digits > 1 && text_[begin] == '0')) return std::nullopt;
        // A fraction or an exponent makes it a number of another kind.
        if (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E')) return std::nullopt;
        uint64_t value = 0;
        for (std::size_t i = begin; i < at_; ++i) value = value * 10 + static_cast<uint64_t>(text_[i] - '0');
        if (negative) return Json(-static_cast<Json::number_integer_t>(value));
        return Json(static_cast<Json::number_unsigned_t>(value));
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<nlohmann::json> parseJson(std::string_view text, std::string* error) {
    return parseWithNestingLimit<nlohmann::json>(text, error);
}

std::optional<nlohmann::ordered_json> parseOrderedJson(std::string_view text, std::string* error) {
    return parseWithNestingLimit<nlohmann::ordered_json>(text, error);
}

std::optional<nlohmann::ordered_json> parseFlatOrderedJson(std::string_view text, std::string* error) {
    if (auto object = PlainObjectScanner(text).scan()) return object;
    return parseOrderedJson(text, error);
}

}  // namespace core
