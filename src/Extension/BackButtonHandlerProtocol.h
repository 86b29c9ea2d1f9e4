#pragma once

// A screen that must stay when the user taps the navigation bar's back
// button (to ask first, or to go back its own way) answers false. Screens
// that do not take this protocol, or keep the default, are popped.
class BackButtonHandlerProtocol {
public:
    virtual ~BackButtonHandlerProtocol() = default;
    virtual bool navigationShouldPopOnBackButton() { return true; }
};
