#pragma once

#include "ui/event/GestureRecognizer.h"
#include "ui/scroll/ScrollView.h"

// Lets the full-screen back swipe of a pushed screen start over a
// horizontal list that is scrolled to its left edge.

// Whether recognizer is the scroll view's own pan, the content sits exactly
// at horizontal offset 0, and the pan currently moves right.
bool isPanBackAction(const ui::ScrollView& receiver, const ui::GestureRecognizer& recognizer);
// The scroll view's answer to whether recognizer may work together with
// other: exactly when isPanBackAction holds for recognizer.
bool shouldRecognizeSimultaneouslyWith(const ui::ScrollView& receiver, const ui::GestureRecognizer& recognizer,
                                       const ui::GestureRecognizer& other);
// Makes shouldRecognizeSimultaneouslyWith the answer of every scroll view
// of the process (one that answers for itself keeps its own answer).
void installPanBackRule();
