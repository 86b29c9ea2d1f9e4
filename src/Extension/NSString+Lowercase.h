#pragma once

#include <string>

// The text in lower case by the Unicode rules; text that is not UTF-8 comes
// back as it is. The counterpart of uppercaseString (NSString+Kelvaro.h).
std::string lowercaseString(const std::string& text);
