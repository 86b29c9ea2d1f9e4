#pragma once

#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/view/View.h"

#include <memory>
#include <vector>

// The program's way to lay a view out: the block describes the view's
// constraints through the maker (with the pxm_ shorthands).
// Installs them.
std::vector<std::shared_ptr<ui::LayoutConstraint>> pxm_createMasonries(ui::View& view,
                                                                       const ui::ConstraintMaker::Block& block);
// Changes the constants of constraints installed before for the same
// attributes, and installs the others.
std::vector<std::shared_ptr<ui::LayoutConstraint>> gpt_adjustMasonries(ui::View& view,
                                                                       const ui::ConstraintMaker::Block& block);
// Removes every constraint installed before through the maker, then installs these.
std::vector<std::shared_ptr<ui::LayoutConstraint>> gpt_recreateMasonries(ui::View& view,
                                                                         const ui::ConstraintMaker::Block& block);

// Compression resistance 750 / 250 on both axes.
void createACompressionHighLayout(ui::View& view);
void createACompressionLowLayout(ui::View& view);
// Hugging 750 / 250 on both axes.
void createAHuggingHighLayout(ui::View& view);
void createAHuggingLowLayout(ui::View& view);
