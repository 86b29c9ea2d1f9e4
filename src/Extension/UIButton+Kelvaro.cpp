#include "Extension/UIButton+Kelvaro.h"

#include "Extension/NSString+TextSize.h"

#include "ui/text/TextLayout.h"

#include <charconv>
#include <cstdint>

void toggleCounter(ui::Button& button, double spacing) {
    const bool selected = !button.isSelected();
    button.setSelected(selected);
    int64_t count = 0;
    const std::string title = button.titleForState(ui::ControlState::normal).value_or("0");
    std::from_chars(title.data(), title.data() + title.size(), count);
    const std::string moved = std::to_string(selected ? count + 1 : count - 1);
    button.setTitle(moved, ui::ControlState::normal);
    button.setTitle(moved, ui::ControlState::selected);
    adjustAt(button, KelvaroTitlePosition::right, spacing);
}

void adjustAt(ui::Button& button, KelvaroTitlePosition position, double spacing) {
    adjustWithTitle(button, button.titleForState(ui::ControlState::normal).value_or(""), position, spacing);
}

void adjustWithTitle(ui::Button& button, const std::string& title, KelvaroTitlePosition position, double spacing) {
    const ui::Size titleSize = zt_sizeWithFont(title, button.titleLabel()->font());
    const ui::Rect imageRect = button.imageRectForContentRect(button.frame());
    arrangeWithTitleSize(button, titleSize, imageRect, position, spacing);
}

void adjustWithAttributedTitle(ui::Button& button, const ui::AttributedString& title,
                               KelvaroTitlePosition position, double spacing) {
    const ui::Size titleSize = ui::TextLayout(title).exactSize();
    const ui::Rect imageRect = button.imageRectForContentRect(button.frame());
    arrangeWithTitleSize(button, titleSize, imageRect, position, spacing);
}

void arrangeWithTitleSize(ui::Button& button, ui::Size titleSize, const ui::Rect& imageRect,
                          KelvaroTitlePosition position, double spacing) {
    const double tw = titleSize.width;
    const double th = titleSize.height;
    const double iw = imageRect.size.width;
    const double ih = imageRect.size.height;
    const double s = spacing;
    // Insets are (top, left, bottom, right).
    switch (position) {
        case KelvaroTitlePosition::top:
            button.setTitleEdgeInsets({-(th + ih + s), -iw, 0, 0});
            button.setImageEdgeInsets({0, 0, 0, -tw});
            button.setContentEdgeInsets({th + s / 2, -iw / 2, 0, -iw / 2});
            return;
        case KelvaroTitlePosition::bottom:
            button.setTitleEdgeInsets({th + ih + s, -iw, 0, 0});
            button.setImageEdgeInsets({0, 0, 0, -tw});
            button.setContentEdgeInsets({0, -iw / 2, th + s / 2, -iw / 2});
            return;
        case KelvaroTitlePosition::left:
            button.setTitleEdgeInsets({0, -2 * iw, 0, 0});
            button.setImageEdgeInsets({0, 0, 0, -(2 * tw + s)});
            button.setContentEdgeInsets({0, 0, 0, s / 2});
            return;
        case KelvaroTitlePosition::right:
            button.setTitleEdgeInsets({0, 0, 0, -s});
            button.setImageEdgeInsets({0, 0, 0, 0});
            button.setContentEdgeInsets({0, 0, 0, s / 2});
            return;
    }
}

void setWithImage(ui::Button& button, const ui::ImagePtr& image, const std::string& title,
                  KelvaroTitlePosition titlePosition, double additionalSpacing, ui::ControlState state) {
    button.imageView()->setContentMode(ui::ContentMode::center);
    button.setImage(image, state);
    button.setTitle(title, state);
    button.titleLabel()->setContentMode(ui::ContentMode::center);
    adjustWithTitle(button, title, titlePosition, additionalSpacing);
}

void setWithImage(ui::Button& button, const ui::ImagePtr& image, const ui::AttributedString& attributedTitle,
                  KelvaroTitlePosition position, double width, ui::ControlState state) {
    button.imageView()->setContentMode(ui::ContentMode::center);
    button.setImage(image, state);
    adjustWithAttributedTitle(button, attributedTitle, position, width);
    button.titleLabel()->setContentMode(ui::ContentMode::center);
    button.setAttributedTitle(attributedTitle, state);
}
