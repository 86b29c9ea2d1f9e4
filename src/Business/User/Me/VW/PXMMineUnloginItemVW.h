#pragma once

#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <memory>
#include <string>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One benefit line of the signed-out Me page: a 22 pt icon and a text that
// wraps at 5 pt line spacing beside it, the line sized to its content and
// never under 38 pt (8 + 22 + 8). Create with itemViewWithImage().
class PXMMineUnloginItemVW : public ui::View {
    struct Key {};

public:
    static constexpr double kIconSize = 22;
    static constexpr double kInset = 20;
    static constexpr double kVerticalInset = 8;
    static constexpr double kLineSpacing = 5;
    static constexpr double kTextFontSize = 15;
    static constexpr const char* kTextColor = "99300C";

    static std::shared_ptr<PXMMineUnloginItemVW> itemViewWithImage(ui::ImagePtr image, std::string title);
    PXMMineUnloginItemVW(Key, ui::ImagePtr image, std::string title);

    // The text block's height for a text: its wrapped height + 1, at least 22.
    static double textHeight(const std::string& title);

    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

private:
    void initViewWithImage();

    ui::ImagePtr image_;
    std::string title_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> titleLabel_;
};
