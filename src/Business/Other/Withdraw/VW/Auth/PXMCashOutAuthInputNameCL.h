#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMTextFieldAnimationVW;

// The holder's first and last name side by side; each field tells its own
// handler every edit.
class PXMCashOutAuthInputNameCL : public PXMBaseTVCL {
public:
    using NameChangeBlock = std::function<void(const std::string& text)>;

    static double tableViewRowHeight() { return 55; }
    // Two fields of a row, left and right of the centre, as this row and the date row lay them out.
    static void layOutPair(ui::View& content, ui::View& left, ui::View& right);

    using PXMBaseTVCL::PXMBaseTVCL;

    const std::shared_ptr<PXMTextFieldAnimationVW>& firstNameView() const { return firstNameView_; }
    const std::shared_ptr<PXMTextFieldAnimationVW>& lastNameView() const { return lastNameView_; }
    NameChangeBlock firstNameChangeBlock;
    NameChangeBlock lastNameChangeBlock;

    void updateFirstName(const std::optional<std::string>& firstName, const std::optional<std::string>& lastName);

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    std::shared_ptr<PXMTextFieldAnimationVW> firstNameView_;
    std::shared_ptr<PXMTextFieldAnimationVW> lastNameView_;
};
