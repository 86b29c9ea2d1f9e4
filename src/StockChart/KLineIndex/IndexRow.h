#pragma once

#include <map>
#include <string>
#include <vector>

// One candle's computed indicator values, by field name (MA5, DIFF, k ...).
using IndexRow = std::map<std::string, double>;
using IndexRows = std::vector<IndexRow>;
