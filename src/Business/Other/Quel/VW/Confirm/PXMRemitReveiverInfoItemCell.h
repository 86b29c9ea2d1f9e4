#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>
#include <string>

namespace ui {
class Button;
class Label;
}  // namespace ui

// One field of the receiving bank account: its title, its value and a copy
// button that copies the value.
class PXMRemitReveiverInfoItemCell : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight() { return 50; }

    void setTitle(const std::string& title);
    void setValue(const std::string& value);
    const std::string& value() const { return value_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<ui::Button>& cpyButton() const { return cpyButton_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    void p_onCopyButtonAction();

    std::string value_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<ui::Button> cpyButton_;
};
