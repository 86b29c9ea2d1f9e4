#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Other/Live/New/Model/ORVELZegoLiveGiftModel.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// One gift of the gift sheet's grid: picture, name and price. Selected, it
// shows the price in the name row and its send button; a tap on that
// button hands the cell's gift, as it is at the tap, to the sheet, which
// counts it. The cell counts nothing itself: it is reused for other gifts.
class ORVELZegoLiveGiftCell : public PXMBaseCVCL {
public:
    static constexpr double kHeight = 106;
    using SendBlock = std::function<void(const ORVELZegoLiveGiftModel& gift)>;

    explicit ORVELZegoLiveGiftCell(const ui::Rect& frame = {}) : PXMBaseCVCL(frame) {}
    // (shorter screen side − 20) / 4 wide, 106 high.
    static ui::Size collectionViewCellItemSize();

    const std::optional<ORVELZegoLiveGiftModel>& model() const { return model_; }
    void setModel(const ORVELZegoLiveGiftModel& model);
    SendBlock sendBlock;

    const std::shared_ptr<ui::ImageView>& iconImageView() const { return iconImageView_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
    const std::shared_ptr<ui::Button>& sendButton() const { return sendButton_; }

    // PXMBaseCVCL overrides:
    void pxm_initUI() override;
    void setSelected(bool selected) override;

private:
    void refreshSelection();

    std::optional<ORVELZegoLiveGiftModel> model_;
    std::shared_ptr<ui::ImageView> iconImageView_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> priceLabel_;
    std::shared_ptr<ui::Button> sendButton_;
};
