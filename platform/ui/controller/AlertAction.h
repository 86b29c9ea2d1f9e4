#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ui {

// defaultStyle: an ordinary choice; cancel: leaves things as they were (an
// alert holds at most one); destructive: deletes or discards, shown in red.
enum class AlertActionStyle { defaultStyle = 0, cancel = 1, destructive = 2 };

// A button of an alert; its handler runs after the alert has gone.
class AlertAction {
public:
    using Handler = std::function<void(AlertAction&)>;

    AlertAction(std::string title, AlertActionStyle style, Handler handler = {});

    const std::string& title() const { return title_; }
    AlertActionStyle style() const { return style_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Runs the handler, if there is one.
    void perform();

private:
    std::string title_;
    AlertActionStyle style_;
    Handler handler_;
    bool enabled_ = true;
};

}  // namespace ui
