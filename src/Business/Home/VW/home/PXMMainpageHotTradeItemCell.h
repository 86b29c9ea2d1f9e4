#pragma once

#include "Business/Home/DTO/PXMHotTradeSymbolDTO.h"
#include "ui/view/View.h"

#include <memory>
#include <vector>

class PXMMainpageHotTradeSymbolCell;

// One page of the hot-trade carousel: up to three symbol lines of 64
// points; a tap on a line opens the symbol's quote detail. Create with create().
class PXMMainpageHotTradeItemCell : public ui::View {
public:
    static constexpr std::size_t kSymbolsPerPage = 3;

    static std::shared_ptr<PXMMainpageHotTradeItemCell> create(const ui::Rect& frame);
    explicit PXMMainpageHotTradeItemCell(const ui::Rect& frame);

    void setDatas(std::vector<std::shared_ptr<PXMHotTradeSymbolDTO>> datas);
    const std::vector<std::shared_ptr<PXMMainpageHotTradeSymbolCell>>& lines() const { return lines_; }

    void layoutSubviews() override;

private:
    std::vector<std::shared_ptr<PXMMainpageHotTradeSymbolCell>> lines_;
};
