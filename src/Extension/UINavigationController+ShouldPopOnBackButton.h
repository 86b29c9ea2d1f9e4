#pragma once

#include "ui/controller/NavigationBar.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"

// The back button's decision, for navigationBarShouldPopItem of the
// application's navigation controllers. It always answers false and does
// the popping itself:
// - when item is no longer the top screen's (the stack was already popped,
//   by code, and the bar has yet to catch up), nothing more is popped;
// - when the top screen agrees (BackButtonHandlerProtocol; a screen without
//   it agrees), a pop of the top screen, animated, is queued on the main
//   queue, so that it runs after the bar has finished with the tap;
// - when the top screen refuses, it stays, and any of the bar's subviews
//   left dimmed by the tap fade back to full opacity over 0.25 seconds.
bool overloaded_navigationBar(ui::NavigationController& receiver, ui::NavigationBar& bar,
                              const ui::NavigationItem& item);
