#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace host {

// A module of the program's own (the window, the web engine): a shared
// library beside the program that links what a start without it never needs.
class ProgramModule {
public:
    // When the module's references (to its libraries, to the program) are bound.
    enum class Binding {
        // All at once, so that a missing one fails the opening, not a later call.
        whenOpened,
        // At each first call: the first use need not wait for every symbol.
        whenFirstCalled,
    };

    // Opens fileName beside the program and finds its entries, in order;
    // nothing, and an error in the log under logTag, when the file cannot be
    // opened or lacks one. An opened module stays open for the whole run.
    static std::optional<std::vector<void*>> open(const char* fileName, std::initializer_list<const char*> entries,
                                                  Binding binding, const char* logTag);
};

}  // namespace host
