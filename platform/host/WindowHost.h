#pragma once

#include <cstdint>
#include <filesystem>

namespace host {

// A desktop window that shows a surface's tree and feeds it input (GtkHost,
// which the program opens from a module of its own: WindowModule).
class WindowHost {
public:
    virtual ~WindowHost() = default;

    // Opens the window; false when there is no display.
    virtual bool open() = 0;
    // Turns the main loop until the window is closed; answers the exit
    // status: 1 when an asked-for screenshot could not be written, else 0.
    virtual int run() = 0;
    // Closes the window; run() then returns.
    virtual void close() = 0;
    // Writes a PNG of the screen at the screen's scale once start-up has
    // settled (or timeoutMs have passed); the window stays open.
    virtual void writeScreenshotWhenSettled(const std::filesystem::path& file, int64_t timeoutMs) = 0;
};

}  // namespace host
