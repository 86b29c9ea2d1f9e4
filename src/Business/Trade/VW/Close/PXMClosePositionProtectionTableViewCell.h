#pragma once

#include "Business/Trade/VW/Close/PXMClosePositionTVCL.h"

namespace ui {
class Button;
}

// A closed deal under loss protection: the protection badge above the
// title, whose tap explains the mark in a sheet, and, while the deal is
// unread, a small message mark in the row's top right.
class PXMClosePositionProtectionTableViewCell : public PXMClosePositionTVCL {
public:
    static constexpr double kRowHeight = PXMClosePositionTVCL::kRowHeight + 23;
    static double tableViewRowHeight() { return kRowHeight; }

    using PXMClosePositionTVCL::PXMClosePositionTVCL;

    void pxm_initUI() override;
    void layoutSubviews() override;
    void setUnread(bool unread);
    // The explanation sheet of the deal's mark.
    void showProtectionExplanation() const;

    const std::shared_ptr<ui::Button>& protectionButton() const { return protectionButton_; }
    const std::shared_ptr<ui::Button>& messageButton() const { return messageButton_; }

protected:
    double titleTop() const override { return 38; }

private:
    std::shared_ptr<ui::Button> messageButton_;
    std::shared_ptr<ui::Button> protectionButton_;
};
