#pragma once

#include <memory>

namespace ui {
class ImageView;
class View;
}  // namespace ui

// What the scheme and style cards of the quotation settings share: a
// rounded one-pixel border and a check mark in the bottom-right corner that
// show whether the card is chosen.

// Rounds and borders the card's content view and adds the hidden check mark
// to it, which it answers.
std::shared_ptr<ui::ImageView> setUpSettingCard(ui::View& contentView);
// The mark shows and the border takes the theme's main colour while chosen;
// otherwise the mark hides and the border is the plain grey.
void applySettingCardSelection(ui::View& contentView, ui::View& selectedMark, bool selected);
