#pragma once

#include <string>
#include <typeinfo>

namespace core {

// A class's name as the code spells it, qualified by its namespaces (the
// application's own classes have none): what screens log, and the reuse
// identifier of a cell class that names none of its own.
std::string className(const std::type_info& type);

}  // namespace core
