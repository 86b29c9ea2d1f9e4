#pragma once

#include "ui/event/GestureRecognizerDelegate.h"

#include <memory>

namespace ui {

class NavigationController;
class PanGestureRecognizer;

// The back swipe of a navigation controller: a pan on the controller's view
// that drags the top screen off to the right, uncovering the one below. It
// begins for a rightward drag that starts at the left edge, or anywhere
// once startsAnywhere is set, while there is a screen to go back to and no
// other transition runs. Let go past half the width, or flicked right, the
// pop completes; otherwise the screen slides back.
//
// Other recognizers can wait for it to fail
// (requireGestureRecognizerToFail with recognizer()), so that a swipe to go
// back wins over paging a list.
class NavigationPopGesture : public GestureRecognizerDelegate,
                             public std::enable_shared_from_this<NavigationPopGesture> {
public:
    static constexpr double kEdgeWidth = 20;
    // Points per second: a flick this fast decides on its own.
    static constexpr double kDecisiveVelocity = 500;

    // Puts the recognizer on the controller's view.
    static std::shared_ptr<NavigationPopGesture> attach(const std::shared_ptr<NavigationController>& navigation);

    const std::shared_ptr<PanGestureRecognizer>& recognizer() const { return recognizer_; }
    bool startsAnywhere() const { return startsAnywhere_; }
    void setStartsAnywhere(bool anywhere) { startsAnywhere_ = anywhere; }

    bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) override;

private:
    void handle();
    double progress() const;

    std::weak_ptr<NavigationController> navigation_;
    std::shared_ptr<PanGestureRecognizer> recognizer_;
    bool startsAnywhere_ = false;
};

}  // namespace ui
