// Sanitizer settings built into every test program, so that listing the tests
// and running them see the same rules, and into a sanitized client.

#include <cstdlib>

#include <unistd.h>

// LeakSanitizer of this toolchain crashes at exit while it walks the dynamic
// TLS blocks of a module loaded at run time, and GIO loads its TLS backend
// (glib-networking) that way. Skipping the interception of __tls_get_addr
// avoids the walk; static TLS and every stack are still scanned.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// Caches that system libraries keep for the life of the process (font
// configuration, type registries, TLS back-ends, the JavaScript engine of the
// web view) are not leaks of ours.
//
// The system's libraries are built without frame pointers, so the stack of
// an allocation they make usually stops at their allocator ("g_malloc"):
// with the fast unwinding every test uses, only whole libraries can be told
// apart, which also hides a GLib or libsoup object that our code made and
// lost. With VEXLIN_FULL_LEAK_STACKS set (and fast_unwind_on_malloc=0, the
// leak check that runs a sample of the tests that way) stacks are whole, and
// only the libraries' own caches are let go, by the functions that fill them.
extern "C" const char* __lsan_default_suppressions() {
    const char* full = std::getenv("VEXLIN_FULL_LEAK_STACKS");
    if (full && *full) {
        return "leak:libfontconfig\n"
               "leak:libpango\n"
               "leak:libharfbuzz\n"
               "leak:libcairo\n"
               "leak:libgnutls\n"
               "leak:libp11-kit\n"
               "leak:libjavascriptcoregtk\n"
               // GStreamer keeps its plugin registry and element classes for the process's life.
               "leak:libgst\n"
               // GIO's loaded modules register types, which can never be
               // unloaded: the module objects stay for the process's life.
               "leak:g_io_module_new\n"
               // libsoup's server keeps the address it listens on and the
               // sockets it accepted beyond its own end; only test servers
               // listen and accept.
               "leak:soup_server_listen_local\n"
               "leak:g_socket_accept\n";
    }
    return "leak:libfontconfig\n"
           "leak:libglib-2.0\n"
           "leak:libgobject-2.0\n"
           "leak:libgio-2.0\n"
           "leak:libpango\n"
           "leak:libharfbuzz\n"
           "leak:libcairo\n"
           "leak:libgnutls\n"
           "leak:libp11-kit\n"
           "leak:libsecret\n"
           "leak:libsoup\n"
           "leak:libgst\n"
           "leak:libjavascriptcoregtk\n";
}

namespace {
// The process the program started as, taken before anything can fork.
const pid_t sanitizedProgramProcess = getpid();
}  // namespace

// A child forked from a threaded program that ends without exec (GLib's
// test-bus watcher ends so) inherits the allocator's lock as some other
// thread held it: a leak check there would wait for ever for a thread the
// child does not have, keeping the test run open. Only the program's own
// process checks for leaks.
extern "C" int __lsan_is_turned_off() { return getpid() != sanitizedProgramProcess; }
