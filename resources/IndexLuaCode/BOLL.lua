-- Bollinger bands: the middle line m is the SD-row average, the top t and
-- the bottom b lie WIDTH population standard deviations above and below it.
function BOLLIndex(rows, field, param)
  local values = column(rows, field)
  local period, width = param.SD, param.WIDTH
  local middle = sma(values, period)
  local top, bottom = leadingGaps(#values, period), leadingGaps(#values, period)
  local sqrt = math.sqrt
  for i = period, #values do
    -- The deviation of the window ending at i from its own average.
    local mean = middle[i]
    local sum = 0
    for j = i - period + 1, i do
      local d = values[j] - mean
      sum = sum + d * d
    end
    local deviation = sqrt(sum / period)
    top[i] = mean + width * deviation
    bottom[i] = mean - width * deviation
  end
  return rowsOf(#values, {"m", "t", "b"}, {middle, top, bottom})
end
