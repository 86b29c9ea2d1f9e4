#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class PXMSymbolListStyleGridVW;
struct PXMSymbolDTO;

// A row of the grid list style: three cards side by side, card i showing
// the row's symbol i. Row r of a list holds symbols 3r to 3r + 2, so n
// symbols take rowCount(n) rows.
class PXMSymbolListStyleGridCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;
    using SymbolList = std::vector<std::shared_ptr<PXMSymbolDTO>>;

    static constexpr int kCardsPerRow = 3;
    static double tableViewRowHeight() { return 134; }
    // ⌈count ÷ 3⌉.
    static int rowCount(std::size_t symbolCount);

    // Up to three symbols in card order; a card past the list's end hides.
    // None keeps the cards' visibility and clears their symbols.
    void setSymbolArray(std::optional<SymbolList> symbolArray);
    const std::optional<SymbolList>& symbolArray() const { return symbolArray_; }

    const std::shared_ptr<PXMSymbolListStyleGridVW>& view0() const { return cards_[0]; }
    const std::shared_ptr<PXMSymbolListStyleGridVW>& view1() const { return cards_[1]; }
    const std::shared_ptr<PXMSymbolListStyleGridVW>& view2() const { return cards_[2]; }

    void pxm_initUI() override;

private:
    std::array<std::shared_ptr<PXMSymbolListStyleGridVW>, kCardsPerRow> cards_;
    std::optional<SymbolList> symbolArray_;
};
