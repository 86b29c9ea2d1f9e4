#include "Extension/UIButton+OCNEdgeInset.h"

#include "Extension/NSString+TextSize.h"

namespace {

constexpr double kDefaultSpacing = 6;

void clipTitle(ui::Button& button) { button.titleLabel()->setLineBreakMode(ui::LineBreakMode::clipping); }

ui::Size normalImageSize(const ui::Button& button) {
    const auto image = button.imageForState(ui::ControlState::normal);
    return image ? image->size() : ui::Size{};
}

ui::Size normalTitleSize(ui::Button& button) {
    const auto title = button.titleForState(ui::ControlState::normal);
    return title ? zt_sizeWithFont(*title, button.titleLabel()->font()) : ui::Size{};
}

double imageViewWidth(ui::Button& button) { return button.imageView()->frame().size.width; }

double titleLabelWidth(ui::Button& button) { return button.titleLabel()->frame().size.width; }

}  // namespace

void zt_verticalCenterTitleAndImage(ui::Button& button, double spacing) {
    clipTitle(button);
    const ui::Size image = normalImageSize(button);
    const ui::Size title = normalTitleSize(button);
    button.setTitleEdgeInsets({0, -image.width, image.height + spacing / 2, 0});
    button.setImageEdgeInsets({title.height + spacing / 2, 0, 0, -title.width});
}

void zt_verticalCenterImageAndTitle(ui::Button& button, double spacing) {
    clipTitle(button);
    const ui::Size image = normalImageSize(button);
    const ui::Size title = normalTitleSize(button);
    button.setTitleEdgeInsets({0, -image.width, -(image.height + spacing / 2), 0});
    button.setImageEdgeInsets({-(title.height + spacing / 2), 0, 0, -title.width});
}

void zt_verticalCenterImageAndTitle(ui::Button& button) { zt_verticalCenterImageAndTitle(button, kDefaultSpacing); }

void zt_horizontalCenterTitleAndImage(ui::Button& button, double spacing) {
    clipTitle(button);
    const double imageWidth = imageViewWidth(button);
    const double titleWidth = titleLabelWidth(button);
    button.setTitleEdgeInsets({0, -(imageWidth + spacing / 2), 0, imageWidth + spacing / 2});
    button.setImageEdgeInsets({0, titleWidth + spacing / 2, 0, -(titleWidth + spacing / 2)});
}

void zt_horizontalCenterTitleAndImage(ui::Button& button) { zt_horizontalCenterTitleAndImage(button, kDefaultSpacing); }

void zt_horizontalCenterImageAndTitle(ui::Button& button, double spacing) {
    clipTitle(button);
    button.setTitleEdgeInsets({0, spacing / 2, 0, -spacing / 2});
    button.setImageEdgeInsets({0, -spacing / 2, 0, spacing / 2});
    button.setContentEdgeInsets({0, spacing / 2, 0, spacing / 2});
}

void zt_horizontalCenterImageAndTitle(ui::Button& button) { zt_horizontalCenterImageAndTitle(button, kDefaultSpacing); }

void zt_horizontalCenterTitleAndImageLeft(ui::Button& button, double spacing) {
    clipTitle(button);
    button.setImageEdgeInsets({0, -spacing, 0, 0});
}

void zt_horizontalCenterTitleAndImageLeft(ui::Button& button) {
    zt_horizontalCenterTitleAndImageLeft(button, kDefaultSpacing);
}

void zt_horizontalCenterTitleAndImageRight(ui::Button& button, double spacing) {
    clipTitle(button);
    const double imageWidth = imageViewWidth(button);
    const double titleWidth = titleLabelWidth(button);
    button.setTitleEdgeInsets({0, -imageWidth, 0, 0});
    button.setImageEdgeInsets({0, titleWidth + imageWidth + spacing, 0, -titleWidth});
}

void zt_horizontalCenterTitleAndImageRight(ui::Button& button) {
    zt_horizontalCenterTitleAndImageRight(button, kDefaultSpacing);
}
