#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The holder's gender as two choice buttons; every choice, the same one
// again included, is told as "MALE" or "FEMALE". Anything but "MALE" shows
// as female.
class PXMCashOutAuthInputGenderCL : public PXMBaseTVCL {
public:
    static double tableViewRowHeight() { return 35; }

    using PXMBaseTVCL::PXMBaseTVCL;

    const std::optional<std::string>& gender() const { return gender_; }
    void setGender(const std::optional<std::string>& gender);
    std::function<void(const std::string& gender)> genderChangedBlock;

    const std::shared_ptr<ui::Label>& genderLabel() const { return genderLabel_; }
    const std::shared_ptr<ui::Button>& femalButton() const { return femalButton_; }
    const std::shared_ptr<ui::Button>& mealButton() const { return mealButton_; }

    void p_onGenderButtonAction(ui::Button& button);

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    std::shared_ptr<ui::Button> makeChoice(const std::string& key);

    std::optional<std::string> gender_;
    std::shared_ptr<ui::Label> genderLabel_;
    std::shared_ptr<ui::Button> femalButton_;
    std::shared_ptr<ui::Button> mealButton_;
};
