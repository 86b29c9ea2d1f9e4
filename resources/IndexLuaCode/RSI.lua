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

local function rsi(gains, losses, count, period)
  local gain, loss = wilder(gains, period, 2), wilder(losses, period, 2)
  local result = gaps(count)
  for i = period + 1, count do
    if loss[i] == 0 then
      result[i] = 100
    elseif gain[i] == 0 then
      result[i] = 0
    else
      result[i] = 100 - 100 / (1 + gain[i] / loss[i])
    end
  end
  return result
end

function RSIIndex(rows, field, periods)
  local values = column(rows, field)
  local gains, losses = changes(values)
  return periodSeries(values, periods, "RSI", function(_, period) return rsi(gains, losses, #values, period) end)
end
