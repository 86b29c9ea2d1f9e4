#!/usr/bin/env python3
"""Writes sltp_oracle.csv: the figures of the stop-loss and take-profit rows
worked out with Python's decimal module, to check the app's own arithmetic
against: the allowed range (relation and limit price), the expected profit
at the row's price, the price that reaches a fixed amount, and the profit
rate of an amount on the margin.

The table is committed; run this again only to change the cases:
    python3 tests/data/make_sltp_oracle.py > tests/data/sltp_oracle.csv

Conventions the app follows and this script restates independently:
- a BUY closes at the bid and opens at the ask, a SELL the other way round;
  a pending order with a pending price above 0 uses that price for both;
- a BUY take profit and a SELL stop loss lie at or above closing + limit, the
  other two at or below closing - limit; a limit below the first price above
  0 at the symbol's places (0.01 at 2) is that price, as a level of 0 is
  read as no level at all;
- prices are rounded half away from zero to the symbol's places;
- quotients keep 38 significant digits, rounded half away from zero;
- a missing or empty operand of the profit makes no figure ("~").
"""

import itertools
from decimal import ROUND_HALF_UP, Context, Decimal

NONE = "~"
EXACT = Context(prec=200, rounding=ROUND_HALF_UP)
DIVISION = Context(prec=38, rounding=ROUND_HALF_UP)
SUM38 = Context(prec=38, rounding=ROUND_HALF_UP)

SIDES = (0, 1)
DIGITS = (2, 3, 5)
SPREAD_TICKS = (0, 1, 25)
CONTRACT_SIZES = ("1", "100", "100000")
LOTS = ("0.01", "1.5")
RATES = ("1", "0.9134", "")
# Base bids by price places, and the limit levels in ticks tried in turn.
BASE_BID = {2: "1987.65", 3: "151.237", 5: "1.08500"}
LIMIT_TICKS = (0, 50, 300000)
MARGINS = ("250.5", "0", "")
AMOUNTS = ("-50", "120.75", "0")


def plain(value):
    """The app's plain decimal text: no exponent, no trailing zeros."""
    if value.is_zero():
        return "0"
    text = format(value.normalize(EXACT), "f")
    return text


def fixed(value, places):
    quantum = Decimal(1).scaleb(-places)
    result = value.quantize(quantum, rounding=ROUND_HALF_UP, context=EXACT)
    if result.is_zero():
        result = abs(result)
    return format(result, "f")


def number(text):
    return Decimal(text) if text else None


def case_rows():
    counter = itertools.count()
    for side, digits, spread, size, lots, rate in itertools.product(
            SIDES, DIGITS, SPREAD_TICKS, CONTRACT_SIZES, LOTS, RATES):
        n = next(counter)
        tick = Decimal(1).scaleb(-digits)
        bid = Decimal(BASE_BID[digits])
        ask = EXACT.add(bid, EXACT.multiply(tick, spread))
        limit_level = EXACT.multiply(tick, LIMIT_TICKS[n % len(LIMIT_TICKS)])
        is_tp = (n // 3) % 2 == 0
        # Every fourth case is a pending order; half of those have no price.
        is_pending = n % 4 == 1
        pending = ""
        if is_pending and n % 8 == 1:
            pending = format(EXACT.add(ask, EXACT.multiply(tick, 40)), "f")
        margin = MARGINS[n % len(MARGINS)]
        amount = AMOUNTS[(n // 3) % len(AMOUNTS)]
        # The row's price: some ticks away from the market on the profit side
        # for a take profit, on the loss side for a stop loss.
        away = EXACT.multiply(tick, 120)
        up = (side == 0) == is_tp
        setting = EXACT.add(bid, away) if up else EXACT.subtract(bid, away)
        yield dict(side=side, is_tp=is_tp, is_pending=is_pending, ask=format(ask, "f"), bid=format(bid, "f"),
                   pending=pending, setting=format(setting, "f"), limit=format(limit_level, "f"),
                   scale=digits, lots=lots, size=size, rate=rate, margin=margin, amount=amount)
    # The worked examples of the rows: a BUY and a SELL on one quote.
    for side, is_tp in itertools.product(SIDES, (False, True)):
        yield dict(side=side, is_tp=is_tp, is_pending=False, ask="1.08520", bid="1.08500", pending="",
                   setting="1.08400", limit="0.00050", scale=5, lots="0.1", size="100000", rate="1",
                   margin="217.04", amount="-50")
    # A limit that falls below 0, or to 0, is the first price above 0.
    yield dict(side=0, is_tp=False, is_pending=False, ask="0.00030", bid="0.00020", pending="",
               setting="0.00010", limit="0.00050", scale=5, lots="1", size="1", rate="1", margin="1", amount="0")
    yield dict(side=1, is_tp=True, is_pending=False, ask="0.00050", bid="0.00040", pending="",
               setting="0.00010", limit="0.00050", scale=5, lots="1", size="1", rate="1", margin="1", amount="0")


def figures(case):
    side = case["side"]
    bid, ask = Decimal(case["bid"]), Decimal(case["ask"])
    pending = number(case["pending"])
    uses_pending = case["is_pending"] and pending is not None and pending > 0
    closing = pending if uses_pending else (bid if side == 0 else ask)
    opening = pending if uses_pending else (ask if side == 0 else bid)

    at_least = (side == 0) == case["is_tp"]
    limit_level = Decimal(case["limit"])
    raw = EXACT.add(closing, limit_level) if at_least else EXACT.subtract(closing, limit_level)
    limit = fixed(raw, case["scale"])
    lowest = fixed(Decimal(1).scaleb(-case["scale"]), case["scale"])
    if Decimal(limit) < Decimal(lowest):
        limit = lowest

    lots, size, rate = number(case["lots"]), number(case["size"]), number(case["rate"])
    profit = NONE
    if not (case["is_pending"] and not uses_pending) and rate is not None:
        setting = Decimal(case["setting"])
        change = EXACT.subtract(setting, opening) if side == 0 else EXACT.subtract(opening, setting)
        profit = plain(EXACT.multiply(EXACT.multiply(EXACT.multiply(change, lots), size), rate))

    target = NONE
    per_point = EXACT.multiply(EXACT.multiply(lots, size), rate) if rate is not None else Decimal(0)
    if not per_point.is_zero():
        move = DIVISION.divide(Decimal(case["amount"]), per_point)
        price = SUM38.add(opening, move) if side == 0 else SUM38.subtract(opening, move)
        target = fixed(price, case["scale"])

    margin = number(case["margin"])
    rate_text = NONE
    if margin is not None and not margin.is_zero():
        ratio = DIVISION.divide(Decimal(case["amount"]), margin)
        rate_text = fixed(EXACT.multiply(ratio, 100), 2)
    return (">=" if at_least else "<="), limit, profit, target, rate_text


def main():
    print("# Generated by make_sltp_oracle.py from Python's decimal module; do not edit.")
    print("# side,isTakeProfit,isPending,ask,bid,pendingPrice,settingValue,limitLevel,priceScale,lots,"
          "contractSize,rate,margin,amount,relation,limit,profit,targetPrice,profitRate  (~ = no figure)")
    for case in case_rows():
        relation, limit, profit, target, rate_text = figures(case)
        fields = [case["side"], int(case["is_tp"]), int(case["is_pending"]), case["ask"], case["bid"],
                  case["pending"], case["setting"], case["limit"], case["scale"], case["lots"], case["size"],
                  case["rate"], case["margin"], case["amount"], relation, limit, profit, target, rate_text]
        print(",".join(str(field) for field in fields))


if __name__ == "__main__":
    main()
