#pragma once

#include "Business/Common/TitleValue/PXMTitleValueNewView.h"

#include "ui/graphics/Image.h"

#include <functional>

namespace ui {
class ImageView;
}

// A title/value view with a small tappable picture after the title and
// another after the value, such as a question mark that explains a caption.
// Both pictures have no size until an image is set.
class PXMTitleValueImageView : public PXMTitleValueNewView {
public:
    using TapBlock = std::function<void()>;

    static std::shared_ptr<PXMTitleValueImageView> initWithFrame(const ui::Rect& frame);
    static std::shared_ptr<PXMTitleValueImageView> initWithFrame(const ui::Rect& frame,
                                                                 PXMTitleValueDirection direction);
    static std::shared_ptr<PXMTitleValueImageView> initWithFrame(const ui::Rect& frame,
                                                                 PXMTitleValueDirection direction,
                                                                 std::shared_ptr<PXMTitleValueViewConfig> config);
    static std::shared_ptr<PXMTitleValueImageView> initWithDirection(
        PXMTitleValueDirection direction, const std::string& title, const ui::Font& titleFont,
        const ui::Color& titleColor, ui::TextAlignment titleAlign, const std::string& value, const ui::Font& valueFont,
        const ui::Color& valueColor, ui::TextAlignment valueAlign);

    using PXMTitleValueNewView::PXMTitleValueNewView;

    const std::shared_ptr<ui::ImageView>& titleImageView() const { return titleImageView_; }
    const std::shared_ptr<ui::ImageView>& valueImageView() const { return valueImageView_; }
    TapBlock titleImageBlock;
    TapBlock valueImageBlock;

    // Shows the picture at that size, padding right of its label, and keeps
    // the block for its taps.
    void setTitleImage(ui::ImagePtr image, ui::Size size, double padding, TapBlock block);
    void setValueImage(ui::ImagePtr image, ui::Size size, double padding, TapBlock block);

protected:
    void setupViews() override;

private:
    void makeImageViews();
    void layoutVertically();
    void layoutHorizontally();
    static void placeImage(ui::ImageView& imageView, ui::Label& label, ui::ImagePtr image, ui::Size size,
                           double padding);

    std::shared_ptr<ui::ImageView> titleImageView_;
    std::shared_ptr<ui::ImageView> valueImageView_;
};
