#pragma once

// What the process-wide list of pop-ups asks of an entry: whether it is on
// screen, and to present itself now. Every pop-up is one; the list
// knows no more of it, so that the pop-up depends on the list and not back.
class PXMAlertGroupEntry {
public:
    virtual ~PXMAlertGroupEntry() = default;

    // Whether show() has put the entry on screen and it has not gone since.
    virtual bool isPresented() const = 0;
    // Presents the entry where it belongs, unless it cannot be yet.
    virtual void show() = 0;
};
