#pragma once

namespace ui {
class ScrollView;
}  // namespace ui

// Whether a live room's chat list follows its end as messages come: while
// the person reads within the slack of the end, and while the list still
// glides to the end after the last message. In a burst the next message
// comes before that glide has ended; judged only by where the glide has
// got to, a busy room would stop following for good. A finger on the list
// or a scroll of its own ends the glide, and with it this second reason.
class PXMLiveChatFollower {
public:
    explicit PXMLiveChatFollower(double slack) : slack_(slack) {}

    // Whether a list at that offset shows its end within the slack.
    static bool isNearEnd(double offsetY, double boundsHeight, double bottomInset, double contentHeight, double slack);

    // Asked before new rows change the list's content size.
    bool follows(const ui::ScrollView& list) const;
    // Told after each scroll to the end.
    void didScrollToEnd(bool animated) { gliding_ = animated; }

private:
    double slack_;
    bool gliding_ = false;
};
