/*
 * Gives layout tests a view of chosen content size, a recorder of layout warnings and a frame
 * comparison with a small tolerance.
 */
#pragma once

#include "core/Log.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace layout_test {

// A view whose content has the size a test gives it, as a label's text would.
class ContentView : public ui::View {
public:
    explicit ContentView(ui::Size content = {kNoIntrinsicMetric, kNoIntrinsicMetric}) : content_(content) {}

    // The size is stored before the invalidation, so whatever asks for it afterwards reads the new
    // one.
    void setContentSize(ui::Size content) {
        content_ = content;
        invalidateIntrinsicContentSize();
    }
    ui::Size intrinsicContentSize() const override { return content_; }

private:
    ui::Size content_;
};

// Collects the layout's warnings while it lives.
class LogRecorder {
public:
    // The sink holds this recorder's address, which is why copying is deleted below.
    LogRecorder() {
        core::Log::setSink([this](core::LogLevel level, std::string_view tag, std::string_view message) {
            if (level == core::LogLevel::Warning && tag == "Layout") warnings.emplace_back(message);
        });
    }
    // An empty sink replaces the lambda, which would otherwise write into a destroyed vector.
    ~LogRecorder() { core::Log::setSink({}); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::string> warnings;
};

// EXPECT lets the test go on, so one call reports each value that is off.
inline void expectFrame(const ui::View& view, const ui::Rect& expected) {
    const ui::Rect actual = view.frame();
    EXPECT_NEAR(actual.x(), expected.x(), 1e-6) << "x";
    EXPECT_NEAR(actual.y(), expected.y(), 1e-6) << "y";
    EXPECT_NEAR(actual.width(), expected.width(), 1e-6) << "width";
    EXPECT_NEAR(actual.height(), expected.height(), 1e-6) << "height";
}

}  // namespace layout_test
