#pragma once

#include "ui/scroll/ScrollView.h"

// The sideways-paging scroll view of the pager screens. At its first page
// it lets the navigation controller's full-screen back swipe recognise
// together with its own pan, so a rightward swipe there goes back; on later
// pages the swipe pages.
class PXMFullScreenGestureVW : public ui::ScrollView {
public:
    using ui::ScrollView::ScrollView;

    bool shouldRecognizeSimultaneouslyWith(ui::GestureRecognizer& recognizer, ui::GestureRecognizer& other) override;
};
