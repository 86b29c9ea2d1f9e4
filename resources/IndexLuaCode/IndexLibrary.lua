-- Shared helpers of the indicator scripts. Every script receives its rows
-- (one table per candle, prices as decimal strings), the names of the fields
-- to read and its parameters, and returns one table of numbers per row.
-- A value of GAP means "no value for this candle yet" (the warm-up rows).

GAP = 1.1754943508222875e-38

-- Globals read in every loop, held as locals of the library.
local GAP, tonumber = GAP, tonumber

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

-- The gap markers of the rows before `first` of a list of n, the start of a
-- series whose later rows get their values in order.
function leadingGaps(n, first)
  local values = {}
  for i = 1, n do
    if i >= first then
      break
    end
    values[i] = GAP
  end
  return values
end

-- Simple moving average over a running sum; rows before the first full
-- window are gaps. Values before `first` (gaps of an earlier series) are
-- not part of any window. The result is filled in row order, so the table
-- grows once. Once the window is full (never, with a period below 1), a
-- step only adds the newest value and takes the oldest out, in that order.
function sma(values, period, first)
  first = first or 1
  local count = #values
  local result = {}
  for i = 1, math.min(first - 1, count) do
    result[i] = GAP
  end
  local steady = count + 1
  if period >= 1 then
    steady = first + math.ceil(period)
  end
  local sum = 0
  for i = first, math.min(steady - 1, count) do
    sum = sum + values[i]
    if i - first >= period then
      sum = sum - values[i - period]
    end
    if i - first + 1 >= period then
      result[i] = sum / period
    else
      result[i] = GAP
    end
  end
  for i = steady, count do
    sum = sum + values[i] - values[i - period]
    result[i] = sum / period
  end
  return result
end

-- The start of a running average: gaps up to the end of its first full
-- window starting at `first`, then that window's simple average. Answers
-- the rows, the average and the row it stands at; with too few values, all
-- gaps and no average.
local function seeded(values, period, first)
  first = first or 1
  local count = #values
  local seedEnd = first + period - 1
  if seedEnd > count then
    return gaps(count), nil, count
  end
  local result = {}
  for i = 1, seedEnd - 1 do
    result[i] = GAP
  end
  local sum = 0
  for i = first, seedEnd do
    sum = sum + values[i]
  end
  local last = sum / period
  result[seedEnd] = last
  return result, last, seedEnd
end

-- Exponential moving average with the factor 2 / (period + 1), seeded with
-- the simple average of its first full window.
function ema(values, period, first)
  local k = 2 / (period + 1)
  local result, last, seedEnd = seeded(values, period, first)
  for i = seedEnd + 1, #values do
    last = (values[i] - last) * k + last
    result[i] = last
  end
  return result
end

-- Wilder's smoothing, the factor 1 / period, seeded the same way.
function wilder(values, period, first)
  local result, last, seedEnd = seeded(values, period, first)
  local kept = period - 1
  for i = seedEnd + 1, #values do
    last = (last * kept + values[i]) / period
    result[i] = last
  end
  return result
end

-- The row fillers of rowsOf by field count, compiled on first use.
local rowFillers = {}
-- Beyond this many fields a row is filled field by field.
local maxFillerFields = 60

-- Code that fills the rows of `fields` named series with one table
-- constructor per row: a constructor makes its table with room for every
-- field at once, where filling an empty table grows it again and again.
-- The code is made of generated names only; the field names and series
-- arrive as its arguments.
local function rowFiller(fields)
  local filler = rowFillers[fields]
  if filler == nil then
    local keys, series, entries = {}, {}, {}
    for n = 1, fields do
      keys[n] = "k" .. n
      series[n] = "s" .. n
      entries[n] = "[k" .. n .. "] = s" .. n .. "[i]"
    end
    local source = "local count, " .. table.concat(keys, ", ") .. ", " .. table.concat(series, ", ") .. " = ...\n" ..
      "local rows = {}\n" ..
      "for i = 1, count do rows[i] = {" .. table.concat(entries, ", ") .. "} end\n" ..
      "return rows\n"
    filler = load(source, "rows", "t")
    rowFillers[fields] = filler
  end
  return filler
end

-- Rows of named series: rows[i][name] = series[name][i].
function rowsOf(count, names, series)
  local fields = #names
  if fields > 0 and fields <= maxFillerFields then
    local arguments = {count}
    for n = 1, fields do
      arguments[1 + n] = names[n]
      arguments[1 + fields + n] = series[n]
    end
    return rowFiller(fields)(table.unpack(arguments, 1, 1 + 2 * fields))
  end
  local rows = {}
  for i = 1, count do
    local row = {}
    for n = 1, fields do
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
