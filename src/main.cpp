#include "core/Log.h"
#include "core/RunLoop.h"

int main() {
    // Claim the main loop before anything else can touch it.
    core::RunLoop::main().drain();
    core::Log::info("app", "vexlin started");
    return 0;
}
