/*
 * Keeps a UTF-8 text, its length in UTF-16 units and a sorted list of attribute runs in step with
 * each other. Attribute changes all pass through changeRange, which splits runs at the range's
 * edges, changes those between and merges equal neighbours again. Lookups rely on the runs being
 * sorted and free of gaps. Text is stored in bytes but addressed in UTF-16 units, so searching and
 * cutting convert offsets both ways.
 */
#include "ui/text/AttributedString.h"

#include <algorithm>
#include <stdexcept>

#include <glib.h>

#include "ui/text/Utf16.h"

namespace ui {

namespace {

// Three bytes but a single UTF-16 unit, so an attachment has length 1.
constexpr std::string_view kObjectReplacementCharacter = "\xEF\xBF\xBC";

// Given an explicit length, g_utf8_validate also fails on an embedded zero byte, so such a text is
// repaired too. The repaired copy belongs to the caller and is released with g_free.
std::string validUtf8(std::string text) {
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return text;
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result(valid);
    g_free(valid);
    return result;
}

}  // namespace

// length_ measures the repaired text, which works because text_ is declared before it and so
// initialized first. An empty text gets no run, and its attributes are dropped.
AttributedString::AttributedString(std::string text, TextAttributes attributes)
    : text_(validUtf8(std::move(text))), length_(utf16::length(text_)) {
    if (length_ > 0) runs_.push_back({{0, length_}, std::move(attributes)});
}

AttributedString AttributedString::attachment(std::shared_ptr<const TextAttachment> attachment,
                                              TextAttributes attributes) {
    attributes.attachment = std::move(attachment);
    return AttributedString(std::string(kObjectReplacementCharacter), std::move(attributes));
}

void AttributedString::append(const AttributedString& other) {
    for (const Run& run : other.runs_) {
        runs_.push_back({{run.range.location + length_, run.range.length}, run.attributes});
    }
    text_ += other.text_;
    // Grown only after the loop, whose shift needs the old length: a run {0, 3} appended to 5
    // units lands at {5, 3}.
    length_ += other.length_;
    mergeRuns();
}

void AttributedString::setAttributes(const TextAttributes& attributes, TextRange range) {
    changeRange(range, [&](TextAttributes& current) { current = attributes; });
}

void AttributedString::addAttributes(const TextAttributes& attributes, TextRange range) {
    changeRange(range, [&](TextAttributes& current) { current.merge(attributes); });
}

void AttributedString::removeAttribute(TextAttributeKey key, TextRange range) {
    changeRange(range, [key](TextAttributes& current) { current.remove(key); });
}

// Finds the first run ending after index: with runs {0, 3} and {3, 2}, index 3 gives the second.
// The bounds check guarantees there is one. The returned reference points into runs_, so changing
// the string can invalidate it.
const TextAttributes& AttributedString::attributesAt(std::size_t index, TextRange* effectiveRange) const {
    if (index >= length_) throw std::out_of_range("attributed string index past the end");
    const auto run = std::upper_bound(runs_.begin(), runs_.end(), index,
                                      [](std::size_t i, const Run& r) { return i < r.range.end(); });
    if (effectiveRange) *effectiveRange = run->range;
    return run->attributes;
}

AttributedString AttributedString::substring(TextRange range) const {
    checkRange(range);
    const std::size_t startByte = utf16::toUtf8Offset(text_, range.location);
    const std::size_t endByte = utf16::toUtf8Offset(text_, range.end());
    // Converting back from bytes gives the edges actually cut. In "a", a surrogate pair and "b",
    // the range {2, 2} starts inside the pair; its start moves to 1 and the result has 3 units.
    const std::size_t start = utf16::toUtf16Offset(text_, startByte);
    const std::size_t end = utf16::toUtf16Offset(text_, endByte);

    AttributedString result;
    result.text_ = text_.substr(startByte, endByte - startByte);
    result.length_ = end - start;
    // Needs no merge afterwards: neighbouring pieces come from neighbouring runs, which already
    // differ.
    enumerateRuns({start, end - start}, [&](const TextAttributes& attributes, TextRange part) {
        result.runs_.push_back({{part.location - start, part.length}, attributes});
    });
    return result;
}

// Searches bytes, then converts the hit to UTF-16 units: in "éa", "a" is found at byte 2 and
// reported at location 1. A from equal to the length is allowed and finds nothing.
std::optional<TextRange> AttributedString::rangeOf(std::string_view text, std::size_t from) const {
    if (text.empty() || from > length_) return std::nullopt;
    const std::size_t found = text_.find(text, utf16::toUtf8Offset(text_, from));
    if (found == std::string::npos) return std::nullopt;
    const std::size_t location = utf16::toUtf16Offset(text_, found);
    return TextRange{location, utf16::length(text)};
}

void AttributedString::enumerateRuns(TextRange range,
                                     const std::function<void(const TextAttributes&, TextRange)>& visit) const {
    checkRange(range);
    for (const Run& run : runs_) {
        const std::size_t start = std::max(run.range.location, range.location);
        const std::size_t end = std::min(run.range.end(), range.end());
        if (start < end) visit(run.attributes, {start, end - start});
    }
}

void AttributedString::checkRange(TextRange range) const {
    // Subtracts instead of adding location and length, as their sum could wrap around for huge
    // values. The first test keeps the subtraction from going below zero. An empty range at the
    // very end passes.
    if (range.location > length_ || range.length > length_ - range.location) {
        throw std::out_of_range("attributed string range past the end");
    }
}

// Splitting {0, 10} at 4 leaves {0, 4} and {4, 6} and returns 1. An index at the end of the text
// returns the number of runs, which serves changeRange as its end bound.
std::size_t AttributedString::splitAt(std::size_t index) {
    const auto run = std::find_if(runs_.begin(), runs_.end(), [index](const Run& r) { return r.range.end() > index; });
    if (run == runs_.end()) return runs_.size();
    const auto position = static_cast<std::size_t>(run - runs_.begin());
    if (run->range.location == index) return position;
    Run tail{{index, run->range.end() - index}, run->attributes};
    run->range.length = index - run->range.location;
    // The insertion invalidates the iterator run, so the position was taken beforehand and run
    // isn't used again.
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(position) + 1, std::move(tail));
    return position + 1;
}

// Without this, strings that look the same could compare unequal, since operator== compares the
// runs too. Only lengths are added up, so the runs must be in order and adjoining.
void AttributedString::mergeRuns() {
    std::vector<Run> merged;
    merged.reserve(runs_.size());
    for (Run& run : runs_) {
        if (run.range.length == 0) continue;
        if (!merged.empty() && merged.back().attributes == run.attributes) {
            merged.back().range.length += run.range.length;
        } else {
            merged.push_back(std::move(run));
        }
    }
    runs_ = std::move(merged);
}

// The start is split first: splitting at the end inserts only behind first, which stays valid,
// while the opposite order could shift last. For a run {0, 10} and the range {3, 4}, first is 1
// and last is 2, so only {3, 4} changes.
template <typename Change>
void AttributedString::changeRange(TextRange range, Change change) {
    checkRange(range);
    if (range.length == 0) return;
    const std::size_t first = splitAt(range.location);
    const std::size_t last = splitAt(range.end());
    for (std::size_t i = first; i < last; ++i) change(runs_[i].attributes);
    mergeRuns();
}

}  // namespace ui
