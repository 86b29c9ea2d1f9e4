-- Bull and bear index: the mean of four moving averages (3, 6, 12 and 24
-- rows unless other periods are given).
function BBIIndex(rows, field, periods)
  local values = column(rows, field)
  local averages = {}
  for p = 1, #periods do
    averages[p] = sma(values, periods[p])
  end
  local bbi = gaps(#values)
  for i = 1, #values do
    local sum, complete = 0, true
    for p = 1, #averages do
      if averages[p][i] == GAP then
        complete = false
      else
        sum = sum + averages[p][i]
      end
    end
    if complete then
      bbi[i] = sum / #averages
    end
  end
  return rowsOf(#values, {"BBI"}, {bbi})
end
