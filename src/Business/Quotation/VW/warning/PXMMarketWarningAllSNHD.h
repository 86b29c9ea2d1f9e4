#pragma once

#include "Business/Base/PXMBaseTableViewHFVW.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"

#include <functional>
#include <memory>

struct PXMSymbolDTO;
namespace ui {
class Label;
}

// The section header of one symbol in all alerts: the code, and its bid and
// ask kept live from the quote feed, each side coloured by its last move
// ("0" for a missing bid, nothing for a missing ask). The header listens to
// the feed from construction to destruction; a tap goes to tapBlock.
class PXMMarketWarningAllSNHD : public PXMBaseTableViewHFVW, public PXMQuotationWebSocketDelegate {
public:
    using TapBlock = std::function<void()>;
    static constexpr double kSymbolLeft = 15;

    using PXMBaseTableViewHFVW::PXMBaseTableViewHFVW;
    ~PXMMarketWarningAllSNHD() override;
    static double tableViewHeaderFooterViewHeight() { return 38; }

    const std::shared_ptr<PXMSymbolDTO>& model() const { return model_; }
    // Stores the record and shows it; none leaves the labels as they are.
    void setModel(std::shared_ptr<PXMSymbolDTO> model);
    void setTapBlock(TapBlock block) { tapBlock_ = std::move(block); }
    const std::shared_ptr<ui::Label>& symbolL() const { return symbolL_; }
    const std::shared_ptr<ui::Label>& priceL() const { return priceL_; }

    // PXMBaseTableViewHFVW overrides:
    void p_setupViews() override;
    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;

protected:
    // Where the symbol code starts; the manage-mode twin moves it right.
    virtual double symbolLeft() const { return kSymbolLeft; }
    virtual void tapped();

private:
    void p_handlePrice();

    std::shared_ptr<PXMSymbolDTO> model_;
    TapBlock tapBlock_;
    std::shared_ptr<ui::Label> symbolL_;
    std::shared_ptr<ui::Label> priceL_;
    bool listening_ = false;
};
