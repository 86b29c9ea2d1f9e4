#pragma once

#include "ui/collection/CollectionViewCell.h"
#include "ui/graphics/Color.h"

#include <memory>
#include <string>

namespace ui {
class Label;
}

struct PXMLeverageDTO;

// One leverage tile, "1: n" centred on a rounded background: the brand
// colour with white text for the present choice, the normal colours for the
// others. A normal colour set later shows at once on a tile that is not the
// present choice.
class PXMLeverageCVCL : public ui::CollectionViewCell {
public:
    static constexpr double kDefaultCornerRadius = 9;
    static constexpr double kTitleFontSize = 16;

    static std::string tableViewCellID() { return "PXMLeverageCVCL"; }

    explicit PXMLeverageCVCL(const ui::Rect& frame = {});

    const std::shared_ptr<const PXMLeverageDTO>& model() const { return model_; }
    void setModel(std::shared_ptr<const PXMLeverageDTO> model);
    const ui::Color& normalBackgroundColor() const { return normalBackgroundColor_; }
    void setNormalBackgroundColor(const ui::Color& color);
    const ui::Color& normalTextColor() const { return normalTextColor_; }
    void setNormalTextColor(const ui::Color& color);
    double backgroundCornerRadius() const { return backgroundCornerRadius_; }
    void setBackgroundCornerRadius(double radius);

    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::View>& bgView() const { return bgView_; }

private:
    void p_setupViews();
    void applyColors();

    std::shared_ptr<const PXMLeverageDTO> model_;
    ui::Color normalBackgroundColor_;
    ui::Color normalTextColor_;
    double backgroundCornerRadius_ = kDefaultCornerRadius;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::View> bgView_;
};
