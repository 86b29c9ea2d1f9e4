-- Average true range: Wilder's average over n rows of the largest of the
-- row's range and its distances from the previous close. The first row has
-- no previous close and so no true range.
function ATRIndex(rows, lowField, highField, closeField, param)
  local low, high, close = column(rows, lowField), column(rows, highField), column(rows, closeField)
  local ranges = {GAP}
  for i = 2, #rows do
    ranges[i] = math.max(high[i] - low[i], math.abs(high[i] - close[i - 1]), math.abs(low[i] - close[i - 1]))
  end
  return rowsOf(#rows, {"ATR"}, {wilder(ranges, param.n, 2)})
end
