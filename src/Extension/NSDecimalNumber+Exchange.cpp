#include "Extension/NSDecimalNumber+Exchange.h"

Decimal decimalNumberWithString(const std::optional<std::string>& text) {
    return text ? Decimal::fromString(*text) : Decimal();
}
