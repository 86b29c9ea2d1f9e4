-- Moving averages of the volume, one series per period (MAVOL5 ...).
function MAVOLIndex(rows, field, periods)
  return periodSeries(column(rows, field), periods, "MAVOL", sma)
end
