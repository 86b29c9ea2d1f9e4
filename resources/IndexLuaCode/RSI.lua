-- Relative strength index with Wilder's averages of the gains and losses,
-- one series per period (RSI6 ...). No loss reads 100, no gain 0.
local function rsi(values, period)
  local gains, losses = {GAP}, {GAP}
  for i = 2, #values do
    local change = values[i] - values[i - 1]
    gains[i] = math.max(change, 0)
    losses[i] = math.max(-change, 0)
  end
  local gain, loss = wilder(gains, period, 2), wilder(losses, period, 2)
  local result = gaps(#values)
  for i = period + 1, #values do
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
  return periodSeries(column(rows, field), periods, "RSI", rsi)
end
