#pragma once

namespace ui {

// How the two sides of a layout constraint compare.
enum class LayoutRelation { lessThanOrEqual, equal, greaterThanOrEqual };

inline const char* layoutRelationSymbol(LayoutRelation relation) {
    switch (relation) {
    case LayoutRelation::lessThanOrEqual: return "<=";
    case LayoutRelation::equal: return "==";
    case LayoutRelation::greaterThanOrEqual: return ">=";
    }
    return "?";
}

}  // namespace ui
