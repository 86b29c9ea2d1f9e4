#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <string>

class PXMSafeServiceVW;
namespace ui {
class Label;
}  // namespace ui

// A panel of withdrawal tips: the safe-service row, a red heading and the
// tips text. Its height is worked out once from the tips text, so a screen
// can give it as a table footer; the safe-service row's tap runs the block.
class PXMCashOutTipVW : public ui::View {
    struct Key {};

public:
    static std::shared_ptr<PXMCashOutTipVW> viewWithTip(const std::string& tip, std::function<void()> safeViewBlock);
    // The panel's height for a tips text: its measured height plus the
    // row, the heading and the gaps.
    static double heightForTip(const std::string& tip);

    PXMCashOutTipVW(Key, const ui::Rect& frame);

    const std::shared_ptr<PXMSafeServiceVW>& safeView() const { return safeView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }

private:
    void p_setupViews(const std::string& tip, std::function<void()> safeViewBlock);

    std::shared_ptr<PXMSafeServiceVW> safeView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
};
