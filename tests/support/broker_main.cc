// vexlin_test_broker: the local test broker as a program of its own, so that
// the client can be tried against it. It listens on the port of "frontDomain"
// in the settings file (the first argument, else $VEXLIN_SETTINGS, else the
// bundle's settings.json) and deciphers with that file's key table, until it
// is stopped with Ctrl-C or SIGTERM.
#include "support/TestBroker.h"
#include "support/TestBrokerSettings.h"

#include "Info/PXMDeploymentSettings.h"

#include "core/RunLoop.h"

#include <glib-unix.h>
#include <glib.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>

namespace {

gboolean quit(gpointer loop) {
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path file =
        argc > 1 ? std::filesystem::path(argv[1]) : PXMDeploymentSettings::settingsFile();
    try {
        core::RunLoop::main();
        const TestBrokerSettings settings = TestBrokerSettings::fromFile(file);
        TestBroker broker(settings.keyTable, settings.port);
        GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
        g_unix_signal_add(SIGINT, quit, loop);
        g_unix_signal_add(SIGTERM, quit, loop);
        std::printf("vexlin test broker listening on %s (settings %s)\n", broker.url().c_str(), file.c_str());
        std::fflush(stdout);
        g_main_loop_run(loop);
        g_main_loop_unref(loop);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vexlin_test_broker: %s\n", error.what());
        return 1;
    }
}
