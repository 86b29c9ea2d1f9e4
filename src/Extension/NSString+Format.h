#pragma once

#include <initializer_list>
#include <string>

// A localised format with its "%@" placeholders filled in order by the
// arguments. Placeholders without an argument stay as they are; arguments
// without a placeholder are dropped. An argument's own "%@" is not filled.
std::string stringWithFormat(std::string format, std::initializer_list<std::string> arguments);
