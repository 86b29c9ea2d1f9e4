#pragma once

#include "ui/text/TextRange.h"

#include <string>

namespace ui {

class TextView;

// What a text view asks and tells its delegate. Every method has a default,
// so a delegate implements only what it needs.
class TextViewDelegate {
public:
    virtual ~TextViewDelegate() = default;

    // false keeps the view from becoming first responder.
    virtual bool shouldBeginEditing(TextView& textView) {
        (void)textView;
        return true;
    }
    virtual void didBeginEditing(TextView& textView) { (void)textView; }
    // false keeps the view first responder.
    virtual bool shouldEndEditing(TextView& textView) {
        (void)textView;
        return true;
    }
    virtual void didEndEditing(TextView& textView) { (void)textView; }
    // Asked before typing (the return key types "\n"), deleting or composing
    // changes the text: range (in UTF-16 units of the current text) is to be
    // replaced by replacement. false keeps the text as it is.
    virtual bool shouldChangeTextInRange(TextView& textView, TextRange range, const std::string& replacement) {
        (void)textView;
        (void)range;
        (void)replacement;
        return true;
    }
    // After each change that typing, deleting or composing made.
    virtual void didChange(TextView& textView) { (void)textView; }
    virtual void didChangeSelection(TextView& textView) { (void)textView; }
    // A link of a text that cannot be edited was tapped; false keeps it
    // from being opened.
    virtual bool shouldInteractWithURL(TextView& textView, const std::string& url) {
        (void)textView;
        (void)url;
        return true;
    }
};

}  // namespace ui
