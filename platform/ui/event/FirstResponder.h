#pragma once

#include <memory>

namespace ui {

class Responder;
class View;

// The first responder of one tree of views (a window, once windows exist):
// the responder that receives key and text input. Each tree has its own,
// made on first use and gone with the tree's root. Responders join and leave
// through becomeFirstResponder and resignFirstResponder.
class FirstResponder {
public:
    explicit FirstResponder(const std::shared_ptr<View>& root);

    // The registry of the tree whose top is root.
    static std::shared_ptr<FirstResponder> forRoot(const std::shared_ptr<View>& root);
    // The registry of the tree that holds view.
    static std::shared_ptr<FirstResponder> forView(const View& view);
    // Asks the first responder to resign when it is view or inside it; with
    // force it is let go even when it refuses. Answers whether none of view's
    // tree is first responder any more.
    static bool endEditing(const View& view, bool force);

    // The first responder, none when it has left the tree since it became one.
    std::shared_ptr<Responder> current() const;
    std::shared_ptr<View> rootView() const { return root_.lock(); }

private:
    friend class Responder;

    void setCurrent(const std::shared_ptr<Responder>& responder) { current_ = responder; }

    std::weak_ptr<View> root_;
    std::weak_ptr<Responder> current_;
};

}  // namespace ui
