#pragma once

#include "Business/User/Login/Input/PXMNormalInputVW.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/TextField.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/table/TableViewCell.h"
#include "ui/text/AttributedString.h"

#include <memory>
#include <string>

// What the two input rows share: the input across the row, 20 points in
// from either side, no selection look, and the placeholder's look.
inline constexpr double kInputRowSideInset = 20;
inline constexpr double kInputRowPlaceholderFontSize = 13;

inline void setInputRowPlaceholder(PXMNormalInputVW& input, const std::string& placeholder) {
    input.textField()->setAttributedPlaceholder(ui::AttributedString(
        placeholder, ui::TextAttributes{.font = ui::Font::system(kInputRowPlaceholderFontSize),
                                        .foregroundColor = PXMThemeManager::sharedManager().subtitleColor}));
}

inline void placeInputInRow(ui::TableViewCell& cell, const std::shared_ptr<PXMNormalInputVW>& input) {
    cell.contentView()->addSubview(input);
    ui::ConstraintMaker::makeConstraints(*input, [&cell](ui::ConstraintMaker& make) {
        make.top().bottom().equalTo(*cell.contentView());
        make.left().equalTo(*cell.contentView()).offset(kInputRowSideInset);
        make.right().equalTo(*cell.contentView()).offset(-kInputRowSideInset);
    });
    cell.setSelectionStyle(ui::TableViewCellSelectionStyle::none);
}
