#include "Util/QuotePrices.h"

#include "Extension/NSString+Decimal.h"

QuotePrices::QuotePrices(std::string_view ask, std::string_view bid)
    : ask_(ask), bid_(bid), askValue_(plainDecimalValue(ask)), bidValue_(plainDecimalValue(bid)) {}
