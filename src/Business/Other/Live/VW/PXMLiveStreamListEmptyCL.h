#pragma once

#include "Business/Base/PXMBaseCVCL.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The single item of a live collection list with nothing to show (the
// room's chat, markets and playback tabs): the no-data picture with the
// empty text under it.
class PXMLiveStreamListEmptyCL : public PXMBaseCVCL {
public:
    // The cover's aspect (168 : 86) as the lists have always used it.
    static constexpr double kAspect = 1.9534883499145508;

    using PXMBaseCVCL::PXMBaseCVCL;

    // The list's width (the shorter screen side less 30) by that width over
    // the aspect plus 40.
    static ui::Size collectionViewCellItemSize();

    const std::shared_ptr<ui::ImageView>& emptyImageV() const { return emptyImageV_; }
    const std::shared_ptr<ui::Label>& emptyL() const { return emptyL_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::ImageView> emptyImageV_;
    std::shared_ptr<ui::Label> emptyL_;
};
