-- Exponential moving averages of one price field, one series per period.
function EMAIndex(rows, field, periods)
  return periodSeries(column(rows, field), periods, "EMA", ema)
end
