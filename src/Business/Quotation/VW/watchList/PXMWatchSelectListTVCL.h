#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct PXMSymbolDTO;
namespace ui {
class AttributedString;
class Button;
struct Color;
class Font;
class Label;
}  // namespace ui

// A row of the symbol search and of the category lists beside it: the code
// over the description, the searched text picked out in the brand colour,
// and a star toggle that watches or unwatches the symbol.
//
// The row never changes the watchlist itself. A tap asks the owner through
// selectBlock with the state it wants and disables the toggle (a spinner
// shows) until the owner answers through onWatchStatusChanged; binding a
// record enables it again.
class PXMWatchSelectListTVCL : public PXMBaseTVCL {
public:
    using Symbol = std::shared_ptr<PXMSymbolDTO>;
    // The record and the watched state asked for.
    using SelectBlock = std::function<void(const Symbol& symbol, bool select)>;

    using PXMBaseTVCL::PXMBaseTVCL;

    // Shows the record, watched or not; a search text colours its first
    // occurrence (any letter case) in the code and in the description.
    void setSymbolModel(Symbol symbolModel, bool select, const std::optional<std::string>& searchText);
    void setSymbolModel(Symbol symbolModel, bool select);
    // The owner's answer: the toggle shows it and is enabled again.
    void onWatchStatusChanged(bool watched);
    // The watchlist changed: the star shows it, and a tap still waiting for
    // its answer keeps waiting.
    void showWatched(bool watched);
    // The toggle's action.
    void p_onCheckAction();

    void setSelectBlock(SelectBlock selectBlock) { selectBlock_ = std::move(selectBlock); }
    const Symbol& symbolModel() const { return symbolModel_; }

    // The text in the font and colour, its first occurrence of searchText
    // (compared in upper case) in highlight; plain without a match.
    static ui::AttributedString highlighted(const std::string& text, const std::string& searchText,
                                            const ui::Font& font, const ui::Color& color,
                                            const ui::Color& highlight);

    void pxm_initUI() override;

    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& descLabel() const { return descLabel_; }
    const std::shared_ptr<ui::Button>& checkButton() const { return checkButton_; }

private:
    Symbol symbolModel_;
    SelectBlock selectBlock_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> descLabel_;
    std::shared_ptr<ui::Button> checkButton_;
};
