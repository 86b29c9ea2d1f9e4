#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/User/Group/DTO/PXMGroupListDTO.h"

#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// One community group: logo, name, the join button (selected once joined)
// and the reward line under it. A tap on the row or the button opens the
// group's app link, else its web page; once a link has opened and the user
// has not joined yet, the join is reported 2 s later, and a success turns
// the group joined; a refusal leaves it not joined and says why. 75 high.
class PXMGroupCL : public PXMBaseTVCL {
public:
    static constexpr double kRowHeight = 75;
    // How long after the group's link opened the join is reported, in ms.
    static constexpr int64_t kJoinDelayMs = 2000;

    static double tableViewRowHeight() { return kRowHeight; }

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    // The row keeps the record: a successful join marks it joined.
    void setModel(std::shared_ptr<PXMGroupListDTO> model);
    const std::shared_ptr<PXMGroupListDTO>& model() const { return model_; }

    void join();
    void p_getJoin();

    const std::shared_ptr<ui::ImageView>& logoImageView() const { return logoImageView_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Button>& joinButton() const { return joinButton_; }
    const std::shared_ptr<ui::Label>& statusLabel() const { return statusLabel_; }

private:
    void sendJoin(const std::shared_ptr<PXMGroupListDTO>& group);

    std::shared_ptr<ui::ImageView> logoImageView_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Button> joinButton_;
    std::shared_ptr<ui::Label> statusLabel_;
    std::shared_ptr<PXMGroupListDTO> model_;
};
