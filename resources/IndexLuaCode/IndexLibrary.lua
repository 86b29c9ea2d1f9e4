-- Shared helpers of the indicator scripts. Every script receives its rows
-- (one table per candle, prices as decimal strings), the names of the fields
-- to read and its parameters, and returns one table of numbers per row.
-- A value of GAP means "no value for this candle yet" (the warm-up rows).

GAP = 1.1754943508222875e-38

-- The numbers of one field of every row; prices arrive as strings.
function column(rows, field)
  local values = {}
  for i = 1, #rows do
    values[i] = tonumber(rows[i][field]) or 0
  end
  return values
end

-- A list of n gap markers.
function gaps(n)
  local values = {}
  for i = 1, n do
    values[i] = GAP
  end
  return values
end

-- Simple moving average over a running sum; rows before the first full
-- window are gaps. Values before `first` (gaps of an earlier series) are
-- not part of any window.
function sma(values, period, first)
  first = first or 1
  local result = gaps(#values)
  local sum = 0
  for i = first, #values do
    sum = sum + values[i]
    if i - first >= period then
      sum = sum - values[i - period]
    end
    if i - first + 1 >= period then
      result[i] = sum / period
    end
  end
  return result
end

-- A running average seeded with the simple average of its first full
-- window starting at `first`; every later value moves it by step(last, value).
local function seeded(values, period, first, step)
  first = first or 1
  local result = gaps(#values)
  local seedEnd = first + period - 1
  if seedEnd > #values then
    return result
  end
  local sum = 0
  for i = first, seedEnd do
    sum = sum + values[i]
  end
  local last = sum / period
  result[seedEnd] = last
  for i = seedEnd + 1, #values do
    last = step(last, values[i])
    result[i] = last
  end
  return result
end

-- Exponential moving average with the factor 2 / (period + 1).
function ema(values, period, first)
  local k = 2 / (period + 1)
  return seeded(values, period, first, function(last, value) return (value - last) * k + last end)
end

-- Wilder's smoothing, the factor 1 / period.
function wilder(values, period, first)
  return seeded(values, period, first, function(last, value) return (last * (period - 1) + value) / period end)
end

-- Population standard deviation of the window ending at i.
function stddev(values, i, period, mean)
  local sum = 0
  for j = i - period + 1, i do
    local d = values[j] - mean
    sum = sum + d * d
  end
  return math.sqrt(sum / period)
end

-- Rows of named series: rows[i][name] = series[name][i].
function rowsOf(count, names, series)
  local rows = {}
  for i = 1, count do
    local row = {}
    for n = 1, #names do
      row[names[n]] = series[n][i]
    end
    rows[i] = row
  end
  return rows
end

-- One moving-average series per period, named prefix .. period.
function periodSeries(values, periods, prefix, average)
  local names, series = {}, {}
  for p = 1, #periods do
    names[p] = prefix .. math.tointeger(periods[p])
    series[p] = average(values, periods[p])
  end
  return rowsOf(#values, names, series)
end
