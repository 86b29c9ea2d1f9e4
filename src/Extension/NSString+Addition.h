#pragma once

#include <optional>
#include <string>
#include <string_view>

// Checks and small transforms of texts. Lengths, counts and indexes count
// UTF-16 units; white space means white space and line ends.

// Whether a text is absent or has no characters; a text of spaces is not empty.
bool isNilOrEmptyForString(const std::optional<std::string>& value);
// The text without white space at either end; "" for an absent text.
std::string stringByReplaceNullString(const std::optional<std::string>& value);
std::string stringNotNil(std::string_view receiver);
// Whether nothing is left once white space is removed at both ends.
bool isBlankString(std::string_view receiver);

// An e-mail address: letters, digits and % _ . + - before one "@", a domain
// of letters, digits, "." and "-" whose last label has 2 to 6 letters.
bool isValidateEmail(std::string_view receiver);
// A valid address without its "@domain" (the part before the "@"); any other
// text unchanged.
std::string removeSufferEmail(std::string_view receiver);

// Whether the pattern matches anywhere in the text, ignoring case; an invalid
// pattern never matches.
bool predicate(const std::string& pattern, std::string_view text);
// Eleven digits beginning with 1.
bool isValidatePhoneNum(std::string_view receiver);
// Latin letters, digits, underscores and CJK ideographs U+4E00 ... U+9FA5.
bool isValidateNickname(std::string_view receiver);
// Whether every character is a decimal digit of any script; "" passes.
bool isVailidAllNumbers(std::string_view receiver);
// An http or https address with a host of letters, digits, "-" and ".", an
// optional port and optional path; "www." without a scheme counts as http.
bool isValidUrl(const std::optional<std::string>& receiver);

// Weights of texts mixing Latin and CJK characters:
// units strictly between U+4E00 and U+9FFF weigh 2, others 1;
long numberOfStringInByte(std::string_view receiver);
// ASCII units weigh 1, others 2;
long stringCharLength(std::string_view receiver);
// non-ASCII units count 1, ASCII units and blanks half (rounded up at the
// end); 0 when there is nothing but blanks.
long integerNumberConvertByMixString(std::string_view receiver);
// The shortest start of the text whose weight (units above U+00FF weigh 2,
// others 1) reaches the index; the whole text when it never does. A character
// outside the basic plane is never cut in two.
std::string subStringByByteWithIndex(std::string_view receiver, long index);

// White space removed at both ends, then every "\r" and "\n" made a space.
std::string replaceLineFeedCharacter(std::string_view receiver);
