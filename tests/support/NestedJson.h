#pragma once

#include <string>
#include <string_view>

// A JSON value nested `levels` deep, arrays and objects in turn from the
// outside in ([{"k":[{"k":...}]}]), around the innermost value; levels 0 is
// that value alone. Cases of deep nesting from outside: 80,000 levels once
// overflowed the stack in every copy of the tree.
inline std::string nestedJson(int levels, std::string_view innermost = "1") {
    std::string opening;
    std::string closing;
    for (int level = 0; level < levels; ++level) {
        const bool object = level % 2 == 1;
        opening += object ? "{\"k\":" : "[";
        closing += object ? '}' : ']';
    }
    return opening + std::string(innermost) + std::string(closing.rbegin(), closing.rend());
}
