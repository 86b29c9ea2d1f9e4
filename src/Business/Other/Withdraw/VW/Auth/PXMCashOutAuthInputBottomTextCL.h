#pragma once

#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputNormalCL.h"

#include <memory>
#include <string>

namespace ui {
class Label;
}

// A plain row with the rule of its field written under it (names, branch,
// city, address). A rule the form marks red goes back to grey at the next edit.
class PXMCashOutAuthInputBottomTextCL : public PXMCashOutAuthInputNormalCL {
public:
    static constexpr double kHintFontSize = 10;

    static double tableViewRowHeight() { return 71; }
    // 55 for the field, then the hint's measured height at the card's width.
    static double calculateRowHeightWithBottomText(const std::string& bottomText);

    using PXMCashOutAuthInputNormalCL::PXMCashOutAuthInputNormalCL;

    const std::string& bottomText() const { return bottomText_; }
    void setBottomText(const std::string& bottomText);
    const std::shared_ptr<ui::Label>& bottomTextL() const { return bottomTextL_; }
    void showRedText();
    // The rule's plain grey again, as at the next edit.
    void showGreyText();

    // PXMCashOutAuthInputNormalCL overrides:
    void textChangedPreviewAction() override;
    void pxm_initUI() override;

private:
    std::string bottomText_;
    std::shared_ptr<ui::Label> bottomTextL_;
};
