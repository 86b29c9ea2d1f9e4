#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <map>
#include <memory>
#include <string>

class PXMDashLineView;
namespace ui {
class Label;
}

// One step of the invitation steps: a red dot on a red vertical line, the
// step's title and its explanation. The line above the first dot and the
// one below the last are hidden by the list.
class PXMInviteFlowCell : public PXMBaseTVCL {
public:
    using Step = std::map<std::string, std::string>;  // "title", "subtitle"

    // The height the steps view keeps for a step: the two texts wrapped at
    // the shorter screen side less 80, each plus a point, and 9 around them.
    static double rowHeightWithTitle(const std::string& title, const std::string& subtitle);

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    void layoutSubviews() override;

    void setDict(const Step& dict);
    const Step& dict() const { return dict_; }

    const std::shared_ptr<ui::Label>& numberLabel() const { return numberLabel_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<PXMDashLineView>& topLine() const { return topLine_; }
    const std::shared_ptr<PXMDashLineView>& bottomLine() const { return bottomLine_; }

private:
    std::shared_ptr<ui::Label> numberLabel_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> subtitleLabel_;
    std::shared_ptr<PXMDashLineView> topLine_;
    std::shared_ptr<PXMDashLineView> bottomLine_;
    Step dict_;
};
