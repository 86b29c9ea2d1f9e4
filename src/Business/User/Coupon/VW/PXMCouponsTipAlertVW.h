#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "ui/text/AttributedString.h"

#include <memory>
#include <string>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The pop-up in which rule and explanation texts are read: a grey title bar
// with the title on one line and a close button, over the caller's finished
// body text, which the pop-up shows unchanged and does not scroll. It is
// 0.8 of the screen's shorter side wide on every screen and as tall as the
// body needs; the close button and a tap beside it close it. It reports
// nothing back.
class PXMCouponsTipAlertVW : public PXMBaseAlertSTVW {
public:
    static constexpr double kWidthPercent = 0.8;

    static std::shared_ptr<PXMCouponsTipAlertVW> viewWithTitle(const std::string& title,
                                                               const ui::AttributedString& contentAttributeText);
    PXMCouponsTipAlertVW(std::string title, ui::AttributedString attributeText);

    double widthAdaptePercent() const override { return kWidthPercent; }
    void setupViews() override;

    const std::string& title() const { return title_; }
    const ui::AttributedString& attributeText() const { return attributeText_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

private:
    void p_setupViews();

    std::string title_;
    ui::AttributedString attributeText_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<ui::Button> closeButton_;
};
