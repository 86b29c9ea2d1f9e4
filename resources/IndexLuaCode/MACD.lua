-- MACD: DIFF is the short minus the long exponential average, DEA the
-- M-row exponential average of DIFF, and the stick twice their difference.
function MACDIndex(rows, field, param)
  local values = column(rows, field)
  local short = ema(values, param.SHORT)
  local long = ema(values, param.LONG)
  local first = math.max(param.SHORT, param.LONG)
  local diff, stick = leadingGaps(#values, first), gaps(#values)
  for i = first, #values do
    diff[i] = short[i] - long[i]
  end
  local dea = ema(diff, param.M, first)
  for i = first, #values do
    if dea[i] ~= GAP then
      stick[i] = 2 * (diff[i] - dea[i])
    end
  end
  return rowsOf(#values, {"DIFF", "DEA", "STICK"}, {diff, dea, stick})
end
