-- Bollinger bands: the middle line m is the SD-row average, the top t and
-- the bottom b lie WIDTH population standard deviations above and below it.
function BOLLIndex(rows, field, param)
  local values = column(rows, field)
  local period, width = param.SD, param.WIDTH
  local middle = sma(values, period)
  local top, bottom = gaps(#values), gaps(#values)
  for i = period, #values do
    local deviation = stddev(values, i, period, middle[i])
    top[i] = middle[i] + width * deviation
    bottom[i] = middle[i] - width * deviation
  end
  return rowsOf(#values, {"m", "t", "b"}, {middle, top, bottom})
end
