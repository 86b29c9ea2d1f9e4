#pragma once

#include "ui/event/Responder.h"
#include "ui/view/View.h"

#include <string>
#include <utility>
#include <vector>

// A view that takes touches and writes what it receives into a shared log,
// as "name.began" (with "xN" for N touches in one call). It keeps the touches
// to itself unless it forwards them up the responder chain.
class TouchLogView : public ui::View, public ui::Responder {
public:
    TouchLogView(std::string name, std::vector<std::string>& log, ui::Rect frame)
        : View(frame), name_(std::move(name)), log_(log) {}

    void touchesBegan(const ui::TouchSet& touches, const ui::Event& event) override {
        record("began", touches);
        if (forwards) Responder::touchesBegan(touches, event);
    }
    void touchesMoved(const ui::TouchSet& touches, const ui::Event& event) override {
        record("moved", touches);
        if (forwards) Responder::touchesMoved(touches, event);
    }
    void touchesEnded(const ui::TouchSet& touches, const ui::Event& event) override {
        record("ended", touches);
        if (forwards) Responder::touchesEnded(touches, event);
    }
    void touchesCancelled(const ui::TouchSet& touches, const ui::Event& event) override {
        record("cancelled", touches);
        if (forwards) Responder::touchesCancelled(touches, event);
    }

    bool forwards = false;

private:
    void record(const std::string& what, const ui::TouchSet& touches) {
        std::string entry = name_ + "." + what;
        if (touches.size() > 1) entry += "x" + std::to_string(touches.size());
        log_.push_back(entry);
    }

    std::string name_;
    std::vector<std::string>& log_;
};
