#pragma once

namespace host {

class HostSurface;
class WindowHost;

// What the window module gives the program that opens it: two plain
// functions, looked up by name, and nothing else of it visible.
extern "C" {
using WindowCanOpenDisplayFunction = bool (*)();
using WindowHostNewFunction = WindowHost* (*)(HostSurface* surface);
}
inline constexpr const char* kWindowCanOpenDisplaySymbol = "vexlin_window_can_open_display";
inline constexpr const char* kWindowHostNewSymbol = "vexlin_window_host_new";

}  // namespace host
