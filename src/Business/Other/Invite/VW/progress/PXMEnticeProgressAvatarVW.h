#pragma once

#include "ui/view/View.h"

#include <memory>

struct PXMEnticerDataDTO;
struct PXMEnticerDataMonthDTO;

namespace ui {
class ImageView;
class Label;
}

// The card at the top of the invitees' progress page and of the friends'
// cash page: an avatar beside one big number over its caption. With the
// inviter summary it shows the signed-in user's avatar and the number of
// invited friends; with a month summary, that summary's avatar and the
// month's total cash as money. No record changes nothing. The card gives
// itself its frame: as wide as the screen's shorter side less 24, 84 high.
// The labels are open to the holding page, which may restyle them.
class PXMEnticeProgressAvatarVW : public ui::View {
public:
    PXMEnticeProgressAvatarVW();

    const std::shared_ptr<ui::Label>& numberLabel() const { return numberLabel_; }
    const std::shared_ptr<ui::Label>& textLabel() const { return textLabel_; }
    const std::shared_ptr<ui::ImageView>& avatar() const { return avatar_; }

    const std::shared_ptr<const PXMEnticerDataMonthDTO>& model() const { return model_; }
    void setModel(std::shared_ptr<const PXMEnticerDataMonthDTO> model);
    const std::shared_ptr<const PXMEnticerDataDTO>& dataModel() const { return dataModel_; }
    void setDataModel(std::shared_ptr<const PXMEnticerDataDTO> dataModel);

    // View overrides:
    void layoutSubviews() override;

private:
    void p_setupViews();

    std::shared_ptr<ui::Label> numberLabel_;
    std::shared_ptr<ui::Label> textLabel_;
    std::shared_ptr<const PXMEnticerDataMonthDTO> model_;
    std::shared_ptr<const PXMEnticerDataDTO> dataModel_;
    std::shared_ptr<ui::ImageView> avatar_;
};
