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

// A price or level at the symbol's digits, as the trader typed it and as
// the symbol is quoted: a price above zero with fewer decimals than scale
// gets its zeros back (1.26 at 5 gives 1.26000, so that an open price reads
// beside the five-digit quotes as the broker filled it); one with as many or
// more keeps every digit, and anything else (none, "0", no decimal, a scale
// beyond what a decimal holds) stays as it is.
std::string tradePriceAtScale(const std::string& text, int64_t scale);

// The same for a figure of any sign, such as a price change: a plain decimal
// with fewer decimals than scale gets its zeros (-0.0001 at 5 gives -0.00010,
// 0 gives 0.00000), one with as many or more keeps every digit, and any other
// text, or a scale beyond what a decimal holds, stays as it is.
std::string tradeDecimalAtScale(const std::string& text, int64_t scale);

// A quoted price written with more decimals than the symbol's digits (a
// number printed with its binary noise, 1.0845999999999999999 at 5) at
// those digits, to the nearest, a tie away from zero: 1.08460. Nothing for
// a price within its digits, for a text that is no plain decimal, or for a
// scale no symbol is quoted at: such a price stays as it came. A scale of 0
// rounds nothing either: it is also what a record holds whose digits the
// server left out, and a price must never lose its decimals to that.
std::optional<std::string> quotedPriceAtScale(std::string_view text, int64_t scale);
