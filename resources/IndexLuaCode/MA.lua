-- Moving averages of one price field, one series per period (MA5, MA10 ...).
function MAIndex(rows, field, periods)
  return periodSeries(column(rows, field), periods, "MA", sma)
end
