#pragma once

#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

struct PXMSymbolDetailNewDTO;
struct PXMSymbolDetailDTO;
struct PXMSymbolDTO;
namespace ui {
class AttributedString;
class Label;
}  // namespace ui

// The header of the quote detail page: the live price line (bid, change
// against the previous close and its percentage, in the rise or fall colour)
// left of a grid of the day's figures (open, previous close, high, low and,
// for shares, amount and volume), and a one-line copy of the price line that
// the page shows while it is scrolled past the panel.
//
// The panel holds no data of its own beyond what the page hands it and makes
// no requests. Whether it has the share layout (a third row and 14 points
// more) is fixed when it is built; the page builds a new panel when that has
// to change. It sizes itself at creation: the screen's shorter side wide,
// kHeight or kShareHeight high. Where a long price beside long titles leaves
// the figures too little room, the grid's labels shrink together rather than
// cut a title or a figure.
class PXMMarketDetailDataVW : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 80;
    static constexpr double kShareHeight = 94;

    // Built from a detail: the grid shows its day figures, the price line
    // stays empty until the first updateSymbol().
    static std::shared_ptr<PXMMarketDetailDataVW> viewWithModel(std::shared_ptr<PXMSymbolDetailNewDTO> model);
    // Built from a list's symbol record: its day figures and its bid in grey.
    static std::shared_ptr<PXMMarketDetailDataVW> viewWithSourceSymbol(std::shared_ptr<PXMSymbolDTO> sourceSymbol);
    explicit PXMMarketDetailDataVW(Key);

    // Stores the record and redraws both price lines; none is stored and
    // changes nothing else. A record of another symbol than the figures'
    // clears the figures and the detail until its own detail arrives.
    void updateSymbol(std::shared_ptr<PXMSymbolDTO> symbol);
    // Stores the detail and fills the grid; the first detail also redraws
    // the price line. None is stored and changes nothing else.
    void updateDetail(std::shared_ptr<PXMSymbolDetailDTO> detail);
    void handleSourceSymbol();
    void handleHover(bool hover);

    bool isShareLayout() const { return share_; }
    const std::shared_ptr<PXMSymbolDetailNewDTO>& model() const { return model_; }
    const std::shared_ptr<PXMSymbolDTO>& sourceSymbol() const { return sourceSymbol_; }
    const std::shared_ptr<PXMSymbolDTO>& symbolModel() const { return symbolModel_; }
    const std::shared_ptr<PXMSymbolDetailDTO>& symbolDetail() const { return symbolDetail_; }

    // The price line's three texts and its rise kind: change and percentage
    // signed, figured as every quote screen figures the day's change
    // (PXMMarketUtil::dayChange). Pure, so the figures are checked without a view.
    struct PriceLine {
        std::string price;
        std::string change;
        std::string percent;
        int64_t rise = 0;
    };
    static PriceLine priceLine(const PXMSymbolDTO* symbol, const PXMSymbolDetailDTO* detail);

private:
    friend class PXMMarketDetailDataVWTestAccess;

    void p_setupViews();
    void setupGridConstraints();
    void fillValues(const std::string& open, const std::string& close, const std::string& high,
                    const std::string& low, const std::string& amount, const std::string& volume);
    void fitGrid();
    // The grid's width with its labels set in the system font of that size.
    double gridWidthAt(double fontSize);

    std::shared_ptr<PXMSymbolDetailNewDTO> model_;
    std::shared_ptr<PXMSymbolDTO> sourceSymbol_;
    std::shared_ptr<PXMSymbolDTO> symbolModel_;
    std::shared_ptr<PXMSymbolDetailDTO> symbolDetail_;
    // The room the grid was last fitted into; none once its figures changed.
    std::optional<double> fittedRoom_;
    // The symbol the day figures belong to; a record of another symbol clears them.
    std::string figuresCode_;
    bool share_ = false;

    std::shared_ptr<ui::Label> priceL_;
    std::shared_ptr<ui::View> grid_;
    std::shared_ptr<ui::Label> openL_, closeL_, highL_, lowL_, amoutL_, volumeL_;
    std::shared_ptr<ui::Label> open_, close_, high_, low_, amout_, volume_;
    std::shared_ptr<ui::View> hoverView_;
    std::shared_ptr<ui::Label> hoverLabel_;
};
