#include "Extension/SafeStringsJoin.h"

std::string SafeStringsJoin(std::initializer_list<ValueText> pieces) {
    std::string joined;
    for (const ValueText& piece : pieces) {
        if (piece.isAbsent()) break;
        joined += *piece.text();
    }
    return joined;
}
