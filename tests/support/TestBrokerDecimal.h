#pragma once

#include <optional>
#include <string>
#include <string_view>

// The test broker's own money arithmetic, kept apart from the client's so
// that a fault in the client's decimals cannot hide behind the same fault
// here: a fixed point of eight decimal places in 128 bits. Results beyond
// eight places round half away from zero, as the broker's books do.
class TestBrokerDecimal {
public:
    static constexpr int kPlaces = 8;

    TestBrokerDecimal() = default;
    // A plain decimal text (optional "-", digits, at most one ".", at most
    // eight places); nothing for anything else.
    static std::optional<TestBrokerDecimal> parse(std::string_view text);
    // parse(), with "0" for what is no plain decimal.
    static TestBrokerDecimal orZero(std::string_view text);

    TestBrokerDecimal operator+(const TestBrokerDecimal& other) const;
    TestBrokerDecimal operator-(const TestBrokerDecimal& other) const;
    TestBrokerDecimal operator*(const TestBrokerDecimal& other) const;
    // A zero divisor gives zero.
    TestBrokerDecimal operator/(const TestBrokerDecimal& other) const;
    auto operator<=>(const TestBrokerDecimal& other) const = default;

    bool isPositive() const { return units_ > 0; }
    bool isZero() const { return units_ == 0; }
    // Rounded half away from zero to places (at most eight).
    TestBrokerDecimal rounded(int places) const;

    // Plain text without trailing zeros: 110.5, -2, 0.
    std::string text() const;
    // Exactly places decimals: 530.13.
    std::string fixed(int places) const;

private:
    __extension__ typedef __int128 Units;
    explicit TestBrokerDecimal(Units units) : units_(units) {}
    static Units divideRounded(Units numerator, Units denominator);

    Units units_ = 0;  // the value times 10^8
};
