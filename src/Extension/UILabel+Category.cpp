/*
 * Builds a configured label through three overloads that differ in the colours they set. Each
 * makes a fresh label, so no state is shared between calls, and a property that the call does not
 * name keeps the label's own default.
 */
#include "Extension/UILabel+Category.h"

// Sets neither colour, so a caller needing a certain text colour must set it afterwards or use a
// longer form.
std::shared_ptr<ui::Label> createACustomStyleLabelWithText(const std::optional<std::string>& text,
                                                           const ui::Font& font, ui::TextAlignment textAlignment) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text.value_or(""));
    label->setFont(font);
    label->setTextAlignment(textAlignment);
    return label;
}

std::shared_ptr<ui::Label> createACustomStyleLabelWithText(const std::optional<std::string>& text,
                                                           const ui::Font& font, const ui::Color& textColor,
                                                           ui::TextAlignment textAlignment) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text.value_or(""));
    label->setFont(font);
    label->setTextColor(textColor);
    label->setTextAlignment(textAlignment);
    return label;
}

// Both colours have the same type, so swapping them still compiles: the text colour comes first,
// then the background.
std::shared_ptr<ui::Label> createACustomStyleLabelWithText(const std::optional<std::string>& text,
                                                           const ui::Font& font, const ui::Color& textColor,
                                                           const ui::Color& backgroundColor,
                                                           ui::TextAlignment textAlignment) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text.value_or(""));
    label->setFont(font);
    label->setTextColor(textColor);
    label->setBackgroundColor(backgroundColor);
    label->setTextAlignment(textAlignment);
    return label;
}
