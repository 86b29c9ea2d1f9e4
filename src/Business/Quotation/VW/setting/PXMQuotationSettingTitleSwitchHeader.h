#pragma once

#include "Business/Quotation/VW/setting/PXMQuotationSettingTitleHeader.h"

#include <functional>

namespace ui {
class Switch;
}

// A section title with a small switch at the right; a flip by the user is
// reported through the block, a value set from code is not.
class PXMQuotationSettingTitleSwitchHeader : public PXMQuotationSettingTitleHeader {
public:
    using SwitchBlock = std::function<void(bool on)>;
    // The switch is drawn at this fraction of its size,
    static constexpr double kSwitchScale = 0.6;
    // its visible right edge this far inside the header's.
    static constexpr double kSwitchRightInset = 28;

    using PXMQuotationSettingTitleHeader::PXMQuotationSettingTitleHeader;

    bool on() const { return on_; }
    void setOn(bool on);
    void setOnSwitchValueChangeBlock(SwitchBlock block) { onSwitchValueChangeBlock_ = std::move(block); }
    const std::shared_ptr<ui::Switch>& aSwitch() const { return aSwitch_; }

protected:
    void setupViews() override;

private:
    void p_onSwitchValueChanged(bool on);

    std::shared_ptr<ui::Switch> aSwitch_;
    bool on_ = false;
    SwitchBlock onSwitchValueChangeBlock_;
};
