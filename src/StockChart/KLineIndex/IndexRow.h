#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One candle's computed indicator values, by field name (MA5, DIFF, k ...).
// A row holds a few fields and a chart holds a row per candle, so the fields
// lie in one vector in the order they came, found by a short walk: one
// allocation a row where a tree takes one a field, which showed in every
// indicator computation. Two rows are equal with the same fields and values
// in any order.
class IndexRow {
public:
    using value_type = std::pair<std::string, double>;
    using const_iterator = std::vector<value_type>::const_iterator;

    IndexRow() = default;
    IndexRow(std::initializer_list<value_type> fields) {
        for (const auto& [field, value] : fields) emplace(field, value);
    }

    void reserve(std::size_t count) { fields_.reserve(count); }
    // Adds the field unless the row has it already; answers whether it did.
    bool emplace(std::string_view field, double value) {
        if (contains(field)) return false;
        appendNew(field, value);
        return true;
    }
    // Adds a field the row is known not to hold, such as the next key of a
    // table being read (a table's keys are distinct).
    void appendNew(std::string_view field, double value) { fields_.emplace_back(std::string(field), value); }

    const_iterator find(std::string_view field) const {
        return std::find_if(fields_.begin(), fields_.end(),
                            [field](const value_type& entry) { return entry.first == field; });
    }
    bool contains(std::string_view field) const { return find(field) != fields_.end(); }
    const_iterator begin() const { return fields_.begin(); }
    const_iterator end() const { return fields_.end(); }
    std::size_t size() const { return fields_.size(); }
    bool empty() const { return fields_.empty(); }

    bool operator==(const IndexRow& other) const {
        return size() == other.size() && std::all_of(begin(), end(), [&other](const value_type& entry) {
                   const auto found = other.find(entry.first);
                   return found != other.end() && found->second == entry.second;
               });
    }

private:
    std::vector<value_type> fields_;
};

using IndexRows = std::vector<IndexRow>;
