#!/usr/bin/env python3
"""Writes decimal_oracle.inc: decimal price operations with their results as
Python's decimal module computes them, at 38 significant digits and the
matching rounding, to check the app's own decimal type against.

The table is committed; run this again only to change the cases:
    python3 tests/data/make_decimal_oracle.py > tests/data/decimal_oracle.inc
The seed is fixed, so the same cases come out every time.
"""

import random
from decimal import (ROUND_CEILING, ROUND_FLOOR, ROUND_HALF_EVEN, ROUND_HALF_UP,
                     Context, Decimal)

SEED = 20240501
EXACT_CASES = 260
ROUNDED_CASES = 400
PRECISION = 38
# The app's decimal keeps exponents from -128 to 127 (38-digit mantissa); the
# cases stay well inside so that the range never decides a result.
SMALLEST_EXPONENT = -128
LARGEST_ADJUSTED = 127 + PRECISION - 1

# Rounding modes by the number the app uses for them.
MODES = {0: ROUND_HALF_UP, 1: ROUND_FLOOR, 2: ROUND_CEILING, 3: ROUND_HALF_EVEN}
OPERATIONS = {
    0: lambda ctx, a, b: ctx.add(a, b),
    1: lambda ctx, a, b: ctx.subtract(a, b),
    2: lambda ctx, a, b: ctx.multiply(a, b),
    3: lambda ctx, a, b: ctx.divide(a, b),
}


def context(rounding, precision=PRECISION):
    return Context(prec=precision, rounding=rounding, Emax=999999, Emin=-999999)


def digits(rng, count):
    first = str(rng.randint(1, 9))
    return first + "".join(str(rng.randint(0, 9)) for _ in range(count - 1))


def signed(rng, text):
    return ("-" if rng.random() < 0.35 else "") + text


def with_point(rng, text, places):
    """Puts the decimal point `places` digits from the right, padding with zeros."""
    if places <= 0:
        return text
    text = text.rjust(places + 1, "0")
    return text[:-places] + "." + text[-places:]


def price(rng):
    """A price or amount as the server sends them: a few digits, a few places."""
    return signed(rng, with_point(rng, digits(rng, rng.randint(1, 9)), rng.randint(0, 6)))


def long_number(rng):
    """Up to 38 significant digits with the point anywhere."""
    count = rng.randint(15, 38)
    return signed(rng, with_point(rng, digits(rng, count), rng.randint(0, count + 5)))


def tiny_long(rng):
    """38 digits well below 1: beside a price, the two line up 38 or more
    places apart, where a sum has to round on the smaller one."""
    return signed(rng, with_point(rng, digits(rng, 38), 38 + rng.randint(0, 8)))


def scientific(rng):
    """Digits with an exponent, far from 1 in either direction."""
    return signed(rng, digits(rng, rng.randint(1, 20)) + "e" + str(rng.randint(-25, 20)))


def tie(rng):
    """Ends in 5 just below a small scale, so that the rounding modes differ."""
    return signed(rng, with_point(rng, digits(rng, rng.randint(1, 6)) + "5", rng.randint(1, 4)))


def operand(rng):
    kind = rng.random()
    if kind < 0.35:
        return price(rng)
    if kind < 0.55:
        return long_number(rng)
    if kind < 0.65:
        return tiny_long(rng)
    if kind < 0.80:
        return scientific(rng)
    if kind < 0.95:
        return tie(rng)
    return "0"


def in_range(value):
    if value.is_zero():
        return True
    value = value.normalize(context(ROUND_HALF_UP))
    return value.as_tuple().exponent >= SMALLEST_EXPONENT and value.adjusted() <= LARGEST_ADJUSTED


def plain(value):
    """No exponent, no trailing zeros, no negative zero."""
    if value.is_zero():
        return "0"
    return format(value.normalize(context(ROUND_HALF_UP)), "f")


def fixed(value, scale, rounding):
    quantum = Decimal(1).scaleb(-scale)
    text = format(value.quantize(quantum, rounding=rounding, context=context(rounding, 400)), "f")
    return text[1:] if text.startswith("-") and Decimal(text).is_zero() else text


def cases(rng, count, make):
    made = []
    while len(made) < count:
        operation = rng.randint(0, 3)
        first, second = operand(rng), operand(rng)
        if operation == 3 and Decimal(second).is_zero():
            continue  # a zero divisor has its own tests
        row = make(operation, first, second)
        if row is not None:
            made.append(row)
    return made


def exact_case(operation, first, second):
    result = OPERATIONS[operation](context(ROUND_HALF_UP), Decimal(first), Decimal(second))
    if not in_range(result):
        return None
    return f'{{{operation}, "{first}", "{second}", "{plain(result)}"}}'


def rounded_case_maker(rng):
    def make(operation, first, second):
        mode = rng.randint(0, 3)
        scale = rng.randint(0, 8)
        if rng.random() < 0.25:
            # The first operand itself, rounded at its last place, so that its
            # ties reach the rounding.
            second = "0" if operation in (0, 1) else "1"
            places = len(first.partition(".")[2]) if "e" not in first else 0
            scale = max(places - 1, 0)
        rounding = MODES[mode]
        result = OPERATIONS[operation](context(rounding), Decimal(first), Decimal(second))
        if not in_range(result):
            return None
        return f'{{{operation}, "{first}", "{second}", {scale}, {mode}, "{fixed(result, scale, rounding)}"}}'

    return make


def main():
    rng = random.Random(SEED)
    exact = cases(rng, EXACT_CASES, exact_case)
    rounded = cases(rng, ROUNDED_CASES, rounded_case_maker(rng))
    print("// Generated by make_decimal_oracle.py from Python's decimal module; do not edit.")
    print("// {operation, first, second, plain result}: 38 digits, ties away from zero.")
    print("const ExactOracleCase kExactOracle[] = {")
    for row in exact:
        print(f"    {row},")
    print("};")
    print("// {operation, first, second, scale, rounding mode, result with `scale` places}.")
    print("const RoundedOracleCase kRoundedOracle[] = {")
    for row in rounded:
        print(f"    {row},")
    print("};")


if __name__ == "__main__":
    main()
