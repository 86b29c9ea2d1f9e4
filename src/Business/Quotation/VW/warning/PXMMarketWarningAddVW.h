#pragma once

#include "ui/view/View.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class PXMDigitalEditVW;
class PXMLabel;
class PXMQuotationWarningAddGridView;
struct PXMMarketWarningDTO;
struct PXMSymbolDTO;

namespace ui {
class Label;
}

// The alert form: the symbol with its bid and ask as they were when the form
// opened, the watched side, the condition, the trigger price and the
// repetition. Every choice is written at once into warningModel, the record
// the screen sends. Picking Bid or Ask puts that price into the editor; the
// price steps by the symbol's tick size with the decimals of its price scale,
// else of its tick size. "Every time" is kept for alerts that have it but
// cannot be picked. Create with create().
class PXMMarketWarningAddVW : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 320;
    static constexpr double kEditorWidth = 200;

    static std::shared_ptr<PXMMarketWarningAddVW> create();
    explicit PXMMarketWarningAddVW(Key);

    // The decimals of a symbol's prices: a positive price scale, else the
    // digits of the tick size after its "." with trailing zeros cut, else
    // none (the editor keeps its own).
    static std::optional<uint64_t> decimalsForSymbol(int64_t priceScale, const std::optional<std::string>& tickSize);

    const std::shared_ptr<PXMSymbolDTO>& model() const { return model_; }
    // Nothing happens for none.
    void setModel(const std::shared_ptr<PXMSymbolDTO>& model);
    const std::shared_ptr<PXMMarketWarningDTO>& warningModel() const { return warningModel_; }
    // Edits this very record from now on; nothing happens for none.
    void setWarningModel(const std::shared_ptr<PXMMarketWarningDTO>& warningModel);
    void shakePrice();

    const std::shared_ptr<PXMDigitalEditVW>& priceEditView() const { return priceEditView_; }
    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& priceL() const { return priceL_; }
    const std::shared_ptr<PXMQuotationWarningAddGridView>& benchmarkBid() const { return benchmarkBid_; }
    const std::shared_ptr<PXMQuotationWarningAddGridView>& benchmarkAsk() const { return benchmarkAsk_; }
    const std::shared_ptr<PXMQuotationWarningAddGridView>& directionMore() const { return directionMore_; }
    const std::shared_ptr<PXMQuotationWarningAddGridView>& directionLess() const { return directionLess_; }
    const std::shared_ptr<PXMQuotationWarningAddGridView>& remindOnce() const { return remindOnce_; }
    const std::shared_ptr<PXMQuotationWarningAddGridView>& remindPerDay() const { return remindPerDay_; }
    const std::shared_ptr<PXMQuotationWarningAddGridView>& remindEveryTime() const { return remindEveryTime_; }

private:
    void build();
    std::shared_ptr<PXMLabel> addCaption(const std::string& key, double y);
    std::shared_ptr<ui::View> addRow(double y);
    std::shared_ptr<PXMQuotationWarningAddGridView> addOption(ui::View& row, const char* key, bool selected,
                                                              double x, double y, std::function<void()> block);
    void buildOptions();
    void buildPriceLine(double y);
    void pickSide(uint64_t direction);
    void setEditorPrice(const std::optional<std::string>& price);

    std::shared_ptr<PXMSymbolDTO> model_;
    std::shared_ptr<PXMMarketWarningDTO> warningModel_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> priceL_;
    std::shared_ptr<PXMLabel> benchmarkL_;
    std::shared_ptr<PXMLabel> directionL_;
    std::shared_ptr<PXMLabel> remindL_;
    std::shared_ptr<PXMQuotationWarningAddGridView> benchmarkBid_;
    std::shared_ptr<PXMQuotationWarningAddGridView> benchmarkAsk_;
    std::shared_ptr<PXMQuotationWarningAddGridView> directionMore_;
    std::shared_ptr<PXMQuotationWarningAddGridView> directionLess_;
    std::shared_ptr<PXMQuotationWarningAddGridView> remindOnce_;
    std::shared_ptr<PXMQuotationWarningAddGridView> remindPerDay_;
    std::shared_ptr<PXMQuotationWarningAddGridView> remindEveryTime_;
    std::shared_ptr<PXMDigitalEditVW> priceEditView_;
};
