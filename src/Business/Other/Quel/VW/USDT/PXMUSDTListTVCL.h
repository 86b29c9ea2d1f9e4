#pragma once

#include "Business/Base/PXMBaseShadowTableViewCell.h"
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Label;
}

// A crypto network that can take the deposit: its name, its limits and its
// fee; a selected row has a border in the main colour.
class PXMUSDTListTVCL : public PXMBaseShadowTableViewCell {
public:
    using PXMBaseShadowTableViewCell::PXMBaseShadowTableViewCell;

    // "WithDraw_Limit $MIN-$MAX", a missing limit as nothing.
    static std::string limitsText(const PXMChannelDTO& channel);

    virtual void setChannelModel(const PXMChannelDTO& channelModel);
    const std::optional<PXMChannelDTO>& channelModel() const { return channelModel_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& markLabel() const { return markLabel_; }
    const std::shared_ptr<ui::Label>& infoLabel() const { return infoLabel_; }

    // TableViewCell overrides:
    void setSelected(bool selected, bool animated) override;

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

protected:
    // Places the limits line; the unavailable row puts its badge first.
    virtual void placeMarkLabel();

private:
    std::optional<PXMChannelDTO> channelModel_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> markLabel_;
    std::shared_ptr<ui::Label> infoLabel_;
};
