#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The pop-up of a quiz asked for too early: the minutes still to watch and
// the cash back of a fully correct quiz, with "keep watching" (close) and
// "view answers" (close, then the block opens the quiz's preview).
class PXMLiveStreamAnswerPopup : public PXMBaseAlertSTVW {
public:
    static constexpr double kWidth = 315;

    static std::shared_ptr<PXMLiveStreamAnswerPopup> initWithTime(std::string time,
                                                                  std::optional<std::string> cashBack,
                                                                  std::function<void()> viewAnswerBlock);

    // "$5 cashback": the dollar sign straight before the amount.
    static std::string cashText(const std::optional<std::string>& cashback);
    // The minutes part, a comma and the reward part.
    static std::string contentText(const std::string& time, const std::optional<std::string>& cashback);

    const std::string& time() const { return time_; }
    const std::optional<std::string>& cashback() const { return cashback_; }
    const std::shared_ptr<ui::Label>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::Button>& keepButton() const { return keepButton_; }
    const std::shared_ptr<ui::Button>& viewButton() const { return viewButton_; }

    void setupViews() override;
    double widthAdaptePercent() const override;

private:
    std::string time_;
    std::optional<std::string> cashback_;
    std::function<void()> viewAnswerBlock_;
    std::shared_ptr<ui::ImageView> backgroudImageView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> subtitleLabel_;
    std::shared_ptr<ui::Button> keepButton_;
    std::shared_ptr<ui::Button> viewButton_;
};
