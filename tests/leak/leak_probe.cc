// A program that loses a libsoup message and a GLib byte buffer it made, as
// a fault of ours would: the leak check with whole stacks must report it
// (the probe passes when LeakSanitizer names the loss), so that the
// suppressions of the libraries' own caches cannot hide our objects.
#include <libsoup/soup.h>

namespace {

__attribute__((noinline)) void loseSome() {
    for (int i = 0; i < 8; ++i) {
        SoupMessage* message = soup_message_new("GET", "http://127.0.0.1/probe");
        GBytes* bytes = g_bytes_new("probe", 5);
        static_cast<void>(message);
        static_cast<void>(bytes);
    }
}

// Overwrites the stack the lost pointers were on.
__attribute__((noinline)) void clearStack() {
    volatile char scratch[16384];
    for (auto& byte : scratch) byte = 0;
}

}  // namespace

int main() {
    loseSome();
    clearStack();
    return 0;
}
