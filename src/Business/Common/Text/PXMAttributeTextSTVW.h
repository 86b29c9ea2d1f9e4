#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "ui/text/AttributedString.h"

#include <memory>

namespace ui {
class Button;
class Label;
}  // namespace ui

// A bottom sheet showing a styled rule text with a close button.
class PXMAttributeTextSTVW : public PXMBaseAlertSTVW {
public:
    // Room the sheet keeps around the text, in height.
    static constexpr double kExtraHeight = 100;
    static constexpr double kTextSideInset = 15;

    static std::shared_ptr<PXMAttributeTextSTVW> viewWithAttributeString(ui::AttributedString attr);

    explicit PXMAttributeTextSTVW(ui::AttributedString attr);

    void setupViews() override;
    double widthAdaptePercent() const override { return 1; }

    const ui::AttributedString& attr() const { return attr_; }
    const std::shared_ptr<ui::Label>& textLabel() const { return textLabel_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

private:
    void p_setupViews();

    ui::AttributedString attr_;
    std::shared_ptr<ui::Label> textLabel_;
    std::shared_ptr<ui::Button> closeButton_;
};
