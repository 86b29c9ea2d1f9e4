#pragma once

#include "Extension/ValueText.h"

#include <initializer_list>
#include <string>

// The system's one way to glue pieces into a text (addresses, keys, display
// texts): the pieces' texts in order, without a separator, up to but not
// including the first absent piece; everything after it is ignored. An absent
// first piece gives "". It never fails.
//   SafeStringsJoin({"a", 12, std::nullopt}) == "a12"
std::string SafeStringsJoin(std::initializer_list<ValueText> pieces);
