#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Message/DTO/PXMCorrespondenceListDTO.h"

#include <memory>
#include <string>

class PXMLabel;
namespace ui {
class Label;
class View;
}  // namespace ui

// One message or announcement as a card under its time stamp: the headline
// on one line, the body over as many lines as it needs.
class PXMCorrespondenceListTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    // The time stamp's text: milliseconds since 1970 in the common date
    // format, "--" for a time the server did not give (missing or zero).
    static std::string timeText(double milliseconds);

    void setMsgListModel(const PXMCorrespondenceListDTO& model);

    const std::shared_ptr<PXMLabel>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& descLabel() const { return descLabel_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    std::shared_ptr<PXMLabel> timeLabel_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> descLabel_;
};
