#pragma once

// The display the window tests use: the one of the environment (CI runs
// them under a virtual one), with GTK drawing through cairo. Under a virtual
// display GTK's OpenGL goes through Mesa's software driver, which is
// unloaded before the process ends and leaves allocations behind that
// LeakSanitizer reports; cairo needs no driver.
class TestDisplay {
public:
    // Whether a display can be opened; GTK is set up on the first call.
    static bool open();
};
