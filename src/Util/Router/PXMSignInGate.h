#pragma once

#include <optional>
#include <string>

// The link a signed-out user opened when the sign-in gate stopped it. The
// gate opens the sign-in screen while the link is held, and the sign-in
// screen made then keeps it for itself: once the user has signed in there,
// the screen opens the link, so the user lands where they were going. A
// sign-in screen the user leaves without signing in takes the link with it,
// and one opened in any other way resumes nothing. Main thread only.
class PXMSignInGate {
public:
    PXMSignInGate() = delete;

    // Opens the sign-in screen with link held for it.
    static void openSignInResuming(const std::optional<std::string>& link);
    // The link held for a sign-in screen made right now; none outside
    // openSignInResuming.
    static const std::optional<std::string>& heldLink();
};
