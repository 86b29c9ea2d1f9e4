#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Trade/VW/PXMTradeSymbolTagLine.h"
#include "core/NotificationCenter.h"

#include <memory>

class PXMLabel;
struct PXMMetaTraderClosePositionDTO;
namespace ui {
class Label;
}

// One closed deal: symbol and lots with the side badge, the profit with
// swap (its colour follows the profit alone), the symbol's tag line, the
// opening and closing price and the close time. A tap on the title or side
// opens the quote detail, a long press the quick ticket on the deal's symbol
// and opening side. A field the server left out shows "--". The two
// subclasses add the loss-protection button and the unread mark.
class PXMClosePositionTVCL : public PXMBaseTVCL {
public:
    static constexpr double kRowHeight = 100;
    static double tableViewRowHeight() { return kRowHeight; }

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    void layoutSubviews() override;

    void setClosePositionModel(const std::shared_ptr<const PXMMetaTraderClosePositionDTO>& closePositionModel);
    const std::shared_ptr<const PXMMetaTraderClosePositionDTO>& closePositionModel() const {
        return closePositionModel_;
    }

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<PXMLabel>& sideLabel() const { return sideLabel_; }
    const PXMTradeSymbolTagLine& tagLine() const { return tagLine_; }
    const std::shared_ptr<ui::Label>& profitLabel() const { return profitLabel_; }
    const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
    const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }

protected:
    virtual double titleLeft() const { return 15; }
    virtual double titleTop() const { return 15; }

private:
    void p_updateTagLeverageAndDesc();

    std::shared_ptr<const PXMMetaTraderClosePositionDTO> closePositionModel_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PXMLabel> sideLabel_;
    PXMTradeSymbolTagLine tagLine_;
    std::shared_ptr<ui::Label> profitLabel_;
    std::shared_ptr<ui::Label> priceLabel_;
    std::shared_ptr<ui::Label> timeLabel_;
    core::NotificationCenter::Token symbolListObserver_;
};
