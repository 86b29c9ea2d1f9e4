#include "core/PlainNumberStyle.h"

#include <algorithm>
#include <cstddef>

namespace core {

namespace {

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Adds one to the last digit of a text of digits, carrying to the left; a
// carry out of the first digit puts a new "1" in front.
void incrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Whether cutting digits at keep rounds up, a tie going to the even digit
// (the last kept one, or the whole part's last when none is kept).
bool roundsUp(const std::string& whole, const std::string& fraction, std::size_t keep) {
    const char first = fraction[keep];
    if (first != '5') return first > '5';
    const bool beyondTie = std::any_of(fraction.begin() + static_cast<std::ptrdiff_t>(keep) + 1, fraction.end(),
                                       [](char c) { return c != '0'; });
    if (beyondTie) return true;
    const char last = keep > 0 ? fraction[keep - 1] : (whole.empty() ? '0' : whole.back());
    return (last - '0') % 2 == 1;
}

}  // namespace

std::optional<std::string> PlainNumberStyle::write(const std::string& decimalText) const {
    std::size_t at = 0;
    const bool negative = !decimalText.empty() && decimalText.front() == '-';
    if (negative) ++at;
    std::string whole;
    std::string fraction;
    while (at < decimalText.size() && isAsciiDigit(decimalText[at])) whole += decimalText[at++];
    if (at < decimalText.size() && decimalText[at] == '.') {
        ++at;
        while (at < decimalText.size() && isAsciiDigit(decimalText[at])) fraction += decimalText[at++];
    }
    if (at != decimalText.size() || (whole.empty() && fraction.empty())) return std::nullopt;

    // Moving the point: the first places of the fraction join the whole part.
    for (int place = 0; place < shift; ++place) {
        whole += fraction.empty() ? '0' : fraction.front();
        if (!fraction.empty()) fraction.erase(fraction.begin());
    }
    const auto keep = static_cast<std::size_t>(std::max(0, maxDecimals));
    if (fraction.size() > keep) {
        const bool up = roundsUp(whole, fraction, keep);
        fraction.resize(keep);
        if (up) {
            std::string digits = whole + fraction;
            incrementDigits(digits);
            whole = digits.substr(0, digits.size() - keep);
            fraction = digits.substr(digits.size() - keep);
        }
    }
    const auto least = static_cast<std::size_t>(std::max(0, minDecimals));
    while (fraction.size() > least && fraction.back() == '0') fraction.pop_back();
    fraction.resize(std::max(fraction.size(), least), '0');
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.empty()) whole = "0";

    std::string text = negative ? negativePrefix : positivePrefix;
    text += grouped(whole);
    if (!fraction.empty()) text += decimalSeparator + fraction;
    text += negative ? negativeSuffix : positiveSuffix;
    return text;
}

std::string PlainNumberStyle::grouped(const std::string& digits) const {
    const auto size = static_cast<int>(digits.size());
    if (groupingSize <= 0 || size - groupingSize < std::max(1, minimumGroupingDigits)) return digits;
    const int further = secondaryGroupingSize > 0 ? secondaryGroupingSize : groupingSize;
    // The leftmost group takes what the full groups to its right leave.
    int first = (size - groupingSize) % further;
    if (first == 0) first = further;
    std::string text = digits.substr(0, static_cast<std::size_t>(first));
    for (int at = first; at < size - groupingSize; at += further) {
        text += groupingSeparator;
        text += digits.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(further));
    }
    text += groupingSeparator;
    text += digits.substr(static_cast<std::size_t>(size - groupingSize));
    return text;
}

}  // namespace core
