// Sanitizer settings built into every test program, so that listing the tests
// and running them see the same rules, and into a sanitized client.

// LeakSanitizer of this toolchain crashes at exit while it walks the dynamic
// TLS blocks of a module loaded at run time, and GIO loads its TLS backend
// (glib-networking) that way. Skipping the interception of __tls_get_addr
// avoids the walk; static TLS and every stack are still scanned.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// Caches that system libraries keep for the life of the process (font
// configuration, type registries, TLS back-ends, the JavaScript engine of the
// web view) are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() {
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
           "leak:libjavascriptcoregtk\n";
}
