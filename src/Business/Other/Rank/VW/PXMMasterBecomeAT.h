#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The home pop-up that congratulates the user on becoming this week's or
// this month's master: the period, the rank, the period's dates and the lots
// others may copy, and a check box for automatic following. The box starts
// at the user's current auto-follow setting, so confirming alone changes
// nothing; confirming with the box changed turns the switch on or off. W -
// 96 points wide, W the screen's shorter side.
class PXMMasterBecomeAT : public PXMBaseAlertSTVW {
public:
    static constexpr double kSideMargin = 96;
    // What confirming sends for the box and the user's current flag: on,
    // off, or nothing (none) when they agree.
    enum class FollowChange { none, enable, disable };
    static FollowChange followChange(bool checked, bool autoFollowFlag);

    // type 0 a weekly award, any other a monthly one.
    static std::shared_ptr<PXMMasterBecomeAT> viewWithType(uint64_t type, const std::string& time, const std::string& rank,
                                                           const std::string& limitLots, DismissBlock dismissBlock);

    PXMMasterBecomeAT(uint64_t type, std::string time, std::string rank, std::string limitLots);

    uint64_t awardType() const { return type_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& tipsLabel() const { return tipsLabel_; }
    const std::shared_ptr<ui::Button>& checkButton() const { return checkButton_; }
    const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

    // PXMBaseAlertSTVW overrides:
    void setupViews() override;
    double widthAdaptePercent() const override;

private:
    std::string periodText() const;
    void p_setupViews();
    void setupHeader();
    void setupBody();
    void p_confirmAction();

    uint64_t type_;
    std::string time_;
    std::string rank_;
    std::string limitLots_;
    std::shared_ptr<ui::View> topImage_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> tipsLabel_;
    std::shared_ptr<ui::View> lineView_;
    std::shared_ptr<ui::Label> publishLabel_;
    std::shared_ptr<ui::Button> checkButton_;
    std::shared_ptr<ui::Button> confirmButton_;
    std::shared_ptr<ui::Button> closeButton_;
};
