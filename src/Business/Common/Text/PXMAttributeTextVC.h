#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "ui/text/AttributedString.h"

#include <memory>
#include <string>

namespace ui {
class Label;
class ScrollView;
}  // namespace ui

// A pushed screen with a title that shows a styled rule text, scrolling when
// it is taller than the screen.
class PXMAttributeTextVC : public PXMBaseVC {
public:
    static constexpr double kTextInset = 15;

    PXMAttributeTextVC(std::string titleText, ui::AttributedString attr);

    void viewDidLoad() override;

    const std::string& titleText() const { return titleText_; }
    const ui::AttributedString& attr() const { return attr_; }
    const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<ui::Label>& textLabel() const { return textLabel_; }

private:
    void p_setupViews();

    std::string titleText_;
    ui::AttributedString attr_;
    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::Label> textLabel_;
};
