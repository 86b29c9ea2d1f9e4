#pragma once

namespace ui {

class GestureRecognizer;
class Touch;

// Tunes a recognizer from outside; every answer has a default, so a delegate
// overrides only what it cares about. Recognizers hold their delegate weakly.
class GestureRecognizerDelegate {
public:
    virtual ~GestureRecognizerDelegate() = default;

    // Asked when the recognizer is about to leave the possible state (begin,
    // or recognize at once); false makes it fail.
    virtual bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
        (void)recognizer;
        return true;
    }
    // Whether recognizer may recognize while other does too. Either of the
    // two delegates answering true is enough.
    virtual bool shouldRecognizeSimultaneouslyWith(GestureRecognizer& recognizer, GestureRecognizer& other) {
        (void)recognizer;
        (void)other;
        return false;
    }
    // Asked for each new touch before the recognizer sees it; false keeps the
    // touch from it.
    virtual bool shouldReceiveTouch(GestureRecognizer& recognizer, const Touch& touch) {
        (void)recognizer;
        (void)touch;
        return true;
    }
};

}  // namespace ui
