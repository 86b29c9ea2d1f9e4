#pragma once

#include <optional>
#include <string>

// Whether a typed text holds only the characters its kind allows. An absent
// or empty text passes, and so does every text for a type not listed:
//   0 decimal digits (indicator parameters)
//   1 Latin letters
//   2 Latin letters and digits
//   3 Latin letters and white space (first, middle and last names)
//   4 Latin letters, digits and white space (bank branch names)
//   5 Latin letters, digits, white space and ASCII punctuation (cities,
//     addresses, chat texts)
bool isValidString(const std::optional<std::string>& text, long type);
