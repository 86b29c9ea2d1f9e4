#pragma once

#include "ui/text/AttributedString.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Label;
}

// The left-aligned title of a screen's navigation bar: the title text from
// the left edge, centred vertically, and an optional view just after it.
// Made with create(), laid out by constraints.
class PXMCommonCustomTitleVW : public ui::View {
public:
    static std::shared_ptr<PXMCommonCustomTitleVW> create();

    // Space between the title's end and the view after it.
    static constexpr double kViewBehindTitleSpacing = 5;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::string& string() const { return string_; }
    void setString(const std::string& string);
    const std::optional<ui::AttributedString>& attr() const { return attr_; }
    void setAttr(const ui::AttributedString& attr);
    const std::shared_ptr<ui::View>& viewBehindTitle() const { return viewBehindTitle_; }

    // Puts view after the title in place of the one there before, at its
    // current frame size; null only removes the old one.
    void addViewBehindTitle(const std::shared_ptr<ui::View>& view);

    // As wide as the shorter side of the screen, as high as a navigation bar.
    ui::Size intrinsicContentSize() const override;

private:
    void setupTitleLabel();

    std::shared_ptr<ui::Label> titleLabel_;
    std::string string_;
    std::optional<ui::AttributedString> attr_;
    std::shared_ptr<ui::View> viewBehindTitle_;
};
