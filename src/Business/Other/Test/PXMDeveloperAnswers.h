#pragma once

// Developer builds only: VEXLIN_DEV_ANSWERED=1 in the environment answers,
// before start-up, what a person answers once and a run without input
// cannot: the notification question (allowed, so no reminder shows) and the
// installation's one-time guides (seen), as a journey's launchApp answers
// them. A headless picture of a screen is then not covered by either. The
// guides stay seen in that home afterwards, as after a person's first look.
class PXMDeveloperAnswers {
public:
    static constexpr const char* kEnvironmentName = "VEXLIN_DEV_ANSWERED";

    PXMDeveloperAnswers() = delete;

    // Gives the answers when the environment's value is "1".
    static void answerFromEnvironment();
};
