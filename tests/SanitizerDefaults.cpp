// Leak reports for caches that system libraries keep for the life of the
// process (font configuration, type registries, TLS back-ends). Built into every
// test program so that listing the tests and running them see the same rules.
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
           "leak:libsoup\n";
}
