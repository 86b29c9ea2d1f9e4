-- Relative strength index with Wilder's averages of the gains and losses,
-- one series per period (RSI6 ...). No loss reads 100, no gain 0.

-- The rise and the fall from each row to the next, worked out once for
-- every period.
local function changes(values)
  local gains, losses = {GAP}, {GAP}
  for i = 2, #values do
    local change = values[i] - values[i - 1]
    if change > 0 then
      gains[i], losses[i] = change, 0
    else
      gains[i], losses[i] = 0, -change
    end
  end
  return gains, losses
end

-- Wilder's averages of the gains and of the losses, seeded with their
-- simple averages from the second row, run side by side in one pass with
-- the index taken from them at every row.
local function rsi(gains, losses, count, period)
  local result = gaps(count)
  local seedEnd = period + 1
  if seedEnd > count then
    return result
  end
  local gain, loss = 0, 0
  for i = 2, seedEnd do
    gain = gain + gains[i]
    loss = loss + losses[i]
  end
  gain, loss = gain / period, loss / period
  local kept = period - 1
  for i = seedEnd, count do
    if i > seedEnd then
      gain = (gain * kept + gains[i]) / period
      loss = (loss * kept + losses[i]) / period
    end
    if loss == 0 then
      result[i] = 100
    elseif gain == 0 then
      result[i] = 0
    else
      result[i] = 100 - 100 / (1 + gain / loss)
    end
  end
  return result
end

function RSIIndex(rows, field, periods)
  local values = column(rows, field)
  local gains, losses = changes(values)
  return periodSeries(values, periods, "RSI", function(_, period) return rsi(gains, losses, #values, period) end)
end
