#include "Util/Router/PXMSignInGate.h"

#include "Util/Router/PXMRouter.h"

#include <utility>

namespace {

std::optional<std::string>& signInGateHeldLink() {
    static std::optional<std::string> link;
    return link;
}

}  // namespace

void PXMSignInGate::openSignInResuming(const std::optional<std::string>& link) {
    // Held only while the route runs, which makes the screen at once: a
    // sign-in opened later never resumes a link it was not opened for.
    signInGateHeldLink() = link;
    PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath));
    signInGateHeldLink().reset();
}

const std::optional<std::string>& PXMSignInGate::heldLink() { return signInGateHeldLink(); }
