/*
 * Shows a symbol with the searched text coloured and treats the star as a request, not as a
 * switch. p_onCheckAction locks the star and passes the record and the wanted state to the block;
 * the tap itself leaves the star's picture alone, and onWatchStatusChanged or a new binding sets
 * it and unlocks it. Texts go through highlighted only when a search text is given. pxm_initUI has
 * to run before a record is bound, since binding writes to the controls it creates.
 */
#include "Business/Quotation/VW/watchList/PXMWatchSelectListTVCL.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Extension/NSString+Kelvaro.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Loading.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"

namespace {

// Used both for the label and for its highlighted text, so the name looks the same with and
// without a search. The font is made once, on the first call.
const ui::Font& watchSelectNameFont() {
    static const ui::Font font = ui::Font::system(16, ui::FontWeight::medium);
    return font;
}
// Serves the description in the same way, for its label and its highlighted text.
const ui::Font& watchSelectDescFont() {
    static const ui::Font font = ui::Font::system(12);
    return font;
}

}  // namespace

void PXMWatchSelectListTVCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    nameLabel_ = createACustomStyleLabelWithText("", watchSelectNameFont(), theme.titleColor, ui::TextAlignment::left);
    descLabel_ = createACustomStyleLabelWithText("", watchSelectDescFont(), theme.subtitleColor, ui::TextAlignment::left);
    checkButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    // Keeps the star's picture from changing its look while a finger is on it.
    checkButton_->setAdjustsImageWhenHighlighted(false);
    checkButton_->setImage(ui::Image::named("icon_add_star"), ui::ControlState::normal);
    checkButton_->setImage(ui::Image::named("icon_minus_star"), ui::ControlState::selected);
    handleButtonSingleTapEvent(*checkButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMWatchSelectListTVCL& cell, ui::Button&) {
                                   cell.p_onCheckAction();
                               }));
    // Ties the spinner to the disabled state, so the methods below only switch setEnabled and
    // never handle the spinner themselves.
    setShowLoadingWhenDisabled(*checkButton_, true);
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{nameLabel_, descLabel_, checkButton_}) {
        pxm_addChildView(*contentView(), part);
    }

    ui::View& content = *contentView();
    const double padding = theme.xPadding;
    ui::ConstraintMaker::makeConstraints(*nameLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(padding);
        make.top().equalTo(content);
        make.bottom().equalTo(ui::centerYAnchor(content));
    });
    // Hangs below the name, whose bottom is the row's centre, so the two texts sit on either side
    // of the middle.
    ui::ConstraintMaker::makeConstraints(*descLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::leftAnchor(*nameLabel_));
        make.top().equalTo(ui::bottomAnchor(*nameLabel_)).offset(2);
    });
    ui::ConstraintMaker::makeConstraints(*checkButton_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{30, 30});
        make.right().equalTo(content).offset(-padding);
        make.centerY().equalTo(content);
    });
}

// Builds the whole text in the plain style and then recolours one range of it. For the text
// "EURUSD" and the search "usd", "USD" is found at position 3 with length 3, so only the last
// three characters change colour.
ui::AttributedString PXMWatchSelectListTVCL::highlighted(const std::string& text, const std::string& searchText,
                                                         const ui::Font& font, const ui::Color& color,
                                                         const ui::Color& highlight) {
    ui::TextAttributes plain;
    plain.font = font;
    plain.foregroundColor = color;
    ui::AttributedString shown(text, plain);
    // An empty search has nothing to colour, and leaving here means no lookup is made for an empty
    // text.
    if (searchText.empty()) return shown;
    // Upper-casing can change a text's length ("ß" becomes "SS"); a range
    // found in such a text would not fit the original, so it stays plain.
    const ui::AttributedString upper(uppercaseString(text));
    if (upper.length() != shown.length()) return shown;
    const auto found = upper.rangeOf(uppercaseString(searchText));
    if (!found) return shown;
    ui::TextAttributes mark;
    // Only the colour is set, and the attributes are added to the existing ones, so the match
    // keeps the plain font.
    mark.foregroundColor = highlight;
    shown.addAttributes(mark, *found);
    return shown;
}

void PXMWatchSelectListTVCL::setSymbolModel(Symbol symbolModel, bool select,
                                            const std::optional<std::string>& searchText) {
    symbolModel_ = std::move(symbolModel);
    // A null record gives two empty texts, so a reused row does not go on showing its former
    // symbol.
    const std::string code = symbolModel_ ? symbolModel_->symbolCode.value_or("") : "";
    const std::string desc = symbolModel_ ? symbolModel_->desc.value_or("") : "";
    // An empty search text still takes this branch, and highlighted then returns it uncoloured;
    // only an absent one uses the plain setters.
    if (searchText) {
        const auto& theme = PXMThemeManager::sharedManager();
        nameLabel_->setAttributedText(highlighted(code, *searchText, watchSelectNameFont(), theme.titleColor, theme.mainColor));
        descLabel_->setAttributedText(highlighted(desc, *searchText, watchSelectDescFont(), theme.subtitleColor, theme.mainColor));
    } else {
        nameLabel_->setText(code);
        descLabel_->setText(desc);
    }
    // A reused row may still be locked by a tap on its former record, so each binding ends that
    // wait.
    checkButton_->setEnabled(true);
    checkButton_->setSelected(select);
}

void PXMWatchSelectListTVCL::setSymbolModel(Symbol symbolModel, bool select) {
    setSymbolModel(std::move(symbolModel), select, std::nullopt);
}

void PXMWatchSelectListTVCL::onWatchStatusChanged(bool watched) {
    // Set before the toggle is enabled, so the next tap asks for the opposite of the confirmed
    // state. An answer that repeats the old state, as after a refused request, just unlocks the
    // star.
    checkButton_->setSelected(watched);
    checkButton_->setEnabled(true);
}

void PXMWatchSelectListTVCL::showWatched(bool watched) { checkButton_->setSelected(watched); }

void PXMWatchSelectListTVCL::p_onCheckAction() {
    // Must come before the block: an owner that answers at once calls onWatchStatusChanged inside
    // it, and disabling afterwards would lock the star again with no answer left to come.
    checkButton_->setEnabled(false);
    // Asks for the opposite of what is shown: true for an unselected star, false for a selected
    // one.
    if (selectBlock_) selectBlock_(symbolModel_, !checkButton_->isSelected());
}
