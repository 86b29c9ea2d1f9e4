#include "Business/Common/View/PXMFullScreenGestureVW.h"

#include "ui/controller/NavigationPopGesture.h"
#include "ui/event/GestureRecognizer.h"

bool PXMFullScreenGestureVW::shouldRecognizeSimultaneouslyWith(ui::GestureRecognizer& recognizer,
                                                               ui::GestureRecognizer& other) {
    (void)recognizer;
    if (contentOffset().x > 0) return false;
    // The back swipe is the one recogniser whose delegate is a navigation
    // controller's pop gesture.
    return std::dynamic_pointer_cast<ui::NavigationPopGesture>(other.delegate()) != nullptr;
}
