#pragma once

#include <string>

// The resend button's title while the countdown runs: "59 s".
inline std::string countdownSecondsTitle(long seconds) { return std::to_string(seconds) + " s"; }
