#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the trade records take the decimal texts the server sends. A field
// that arrived as something other than a decimal (a word, an object, a
// number in exponent form that is no number) is made empty, so that every
// figure needing it shows "--" instead of a sum over a made-up zero.

// text as a plain decimal: as sent when it already is one, a number the
// mapper wrote in exponent form (1e-05) written out plainly; "" otherwise.
std::string tradeDecimalText(const std::string& text);

// A price the records normalise on decode: its decimal text without
// trailing zeros (1.234500 gives 1.2345, every digit kept), "0" when no
// price came at all, "" when something that is no decimal came.
std::string normalisedTradePrice(const std::string& text);

// A price or level padded to the symbol's digits, never rounded, as the
// trader typed it and as the broker filled it: a price above zero with fewer
// decimals than scale gets its zeros back (1.26 at 5 gives 1.26000, so that
// an open price reads beside the five-digit quotes); one with as many or more
// keeps every digit, and anything else (none, "0", no decimal, a scale beyond
// what a decimal holds) stays as it is.
std::string pricePaddedToScale(const std::string& text, int64_t scale);

// The same padding for a figure of any sign, such as a price change: a plain
// decimal with fewer decimals than scale gets its zeros (-0.0001 at 5 gives
// -0.00010, 0 gives 0.00000), one with as many or more keeps every digit, and
// any other text, or a scale beyond what a decimal holds, stays as it is.
std::string decimalPaddedToScale(const std::string& text, int64_t scale);

// A quoted figure written exactly at the symbol's digits, as every quote
// screen shows the feed's prices: rounded to the nearest (a tie away from
// zero) when written past them (1.0845999999999 at 5 gives 1.08460, 33464.98
// at 0 gives 33465), padded with zeros when written short (1.0946 at 5 gives
// 1.09460). Digits not known (none), a scale no symbol is quoted at, or a
// text that is no plain decimal: the text stays as it came.
std::string quotedAtDigits(std::string_view text, const std::optional<int64_t>& digits);

// The digits a tick size gives (0.001: 3; 1: 0); none for a tick that is no
// plain decimal above zero.
std::optional<int64_t> digitsOfTickSize(std::string_view tickSize);
