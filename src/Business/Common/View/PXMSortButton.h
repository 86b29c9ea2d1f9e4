#pragma once

#include "ui/controls/Button.h"

#include <functional>
#include <memory>

// A column-header button that orders a list by its column: each tap moves
// it on from no order to ascending, to descending, and back to no order,
// then tells typeChangedBlock. Made with create().
class PXMSortButton : public ui::Button {
public:
    // The order, as the button's owners read it.
    static constexpr unsigned kTypeNone = 0;
    static constexpr unsigned kTypeAscending = 1;
    static constexpr unsigned kTypeDescending = 2;

    using TypeChangedBlock = std::function<void(unsigned type)>;

    static std::shared_ptr<PXMSortButton> create();

    unsigned type() const { return type_; }
    // Changes neither the selection nor the images: owners reset a button
    // to kTypeNone (and deselect it) when another column is chosen.
    void setType(unsigned type) { type_ = type; }
    const TypeChangedBlock& typeChangedBlock() const { return typeChangedBlock_; }
    void setTypeChangedBlock(TypeChangedBlock block) { typeChangedBlock_ = std::move(block); }

    // Title and image centred together, the title first, with no space between.
    void layoutSubviews() override;

private:
    void setupButton();
    void advanceType();

    unsigned type_ = kTypeNone;
    TypeChangedBlock typeChangedBlock_;
    // The widths the title and image were last arranged for.
    ui::Size arrangedWidths_{-1, -1};
};
