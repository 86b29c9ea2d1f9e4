/*
 * Demangles a type's name through the C++ ABI; the malloc'ed buffer is freed on return, and a
 * failed demangling gives the raw name.
 */
#include "core/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace core {

std::string className(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

}  // namespace core
