#pragma once

#include "Business/Common/TitleValue/PXMTTitleValueVW.h"

// A title/value view whose stacked arrangement has an adjustable gap between
// title and value, and whose side-by-side title takes only the width its
// text needs, the value starting right after it.
class PXMTitleValueNewView : public PXMTTitleValueVW {
public:
    static constexpr double kDefaultSpacing = 5;

    static std::shared_ptr<PXMTitleValueNewView> initWithFrame(const ui::Rect& frame);
    // The only way to a view whose stacked gap starts at 5; the others start at 0.
    static std::shared_ptr<PXMTitleValueNewView> initWithFrame(const ui::Rect& frame,
                                                               PXMTitleValueDirection direction);
    static std::shared_ptr<PXMTitleValueNewView> initWithFrame(const ui::Rect& frame,
                                                               PXMTitleValueDirection direction,
                                                               std::shared_ptr<PXMTitleValueViewConfig> config);
    static std::shared_ptr<PXMTitleValueNewView> initWithDirection(
        PXMTitleValueDirection direction, const std::string& title, const ui::Font& titleFont,
        const ui::Color& titleColor, ui::TextAlignment titleAlign, const std::string& value, const ui::Font& valueFont,
        const ui::Color& valueColor, ui::TextAlignment valueAlign);

    using PXMTTitleValueVW::PXMTTitleValueVW;

    double spacing() const { return spacing_; }
    // Stacked, moves the value label to the new gap under the title; side by
    // side it only stores the value.
    void setSpacing(double spacing);

protected:
    void setupViews() override;
    // Stacked, the value's top sits the spacing below the title's bottom.
    void makeValueTopUnderTitle(ui::ConstraintMaker& make);

private:
    double spacing_ = 0;
};
