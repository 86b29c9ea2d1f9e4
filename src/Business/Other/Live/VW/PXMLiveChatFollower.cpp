/*
 * Decides from a list's scroll position, or a glide still running, whether it should keep to its
 * end.
 */
#include "Business/Other/Live/VW/PXMLiveChatFollower.h"

#include "ui/scroll/ScrollView.h"

bool PXMLiveChatFollower::isNearEnd(double offsetY, double boundsHeight, double bottomInset, double contentHeight,
                                    double slack) {
    // Offset 480, height 600, no inset and content 1100 give -20, which passes with a slack of 20.
    return offsetY + boundsHeight - bottomInset - contentHeight >= -slack;
}

bool PXMLiveChatFollower::follows(const ui::ScrollView& list) const {
    if (gliding_ && list.isScrollAnimating()) return true;
    return isNearEnd(list.contentOffset().y, list.bounds().height(), list.contentInset().bottom,
                     list.contentSize().height, slack_);
}
