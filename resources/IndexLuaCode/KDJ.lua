-- KDJ: the raw stochastic value of the last n rows smoothed into K and D
-- with the factors 1/m1 and 1/m2 from a start of 50; J = 3K - 2D. A window
-- without any range counts as 50.
function KDJIndex(rows, lowField, highField, closeField, param)
  local low, high, close = column(rows, lowField), column(rows, highField), column(rows, closeField)
  local n, m1, m2 = param.n, param.m1, param.m2
  local k, d, j = leadingGaps(#rows, n), leadingGaps(#rows, n), leadingGaps(#rows, n)
  local lastK, lastD = 50, 50
  for i = n, #rows do
    local lowest, highest = low[i], high[i]
    for w = i - n + 1, i do
      lowest = math.min(lowest, low[w])
      highest = math.max(highest, high[w])
    end
    local rsv = 50
    if highest > lowest then
      rsv = (close[i] - lowest) / (highest - lowest) * 100
    end
    lastK = (lastK * (m1 - 1) + rsv) / m1
    lastD = (lastD * (m2 - 1) + lastK) / m2
    k[i], d[i], j[i] = lastK, lastD, 3 * lastK - 2 * lastD
  end
  return rowsOf(#rows, {"k", "d", "j"}, {k, d, j})
end
