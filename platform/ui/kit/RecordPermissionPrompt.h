#pragma once

#include <functional>
#include <string>

namespace kit {

// The phone's own question whether the app may use the microphone: an alert
// over whatever is on screen that names the app and offers "Don't Allow" and
// "OK". The audio session puts it up for a request the person has not yet
// decided and takes it away once the question is answered.
class RecordPermissionPrompt {
public:
    using Answer = std::function<void(bool granted)>;

    // Shows the prompt over the key window's top screen, unless it shows
    // already; with no window there is nobody to ask and nothing shows.
    static void show(Answer answer);
    // Takes the prompt away, if it shows.
    static void dismiss();

    // "“Vexlin” Would Like to Access the Microphone": the display name of
    // the application's bundle information.
    static std::string title();
};

}  // namespace kit
