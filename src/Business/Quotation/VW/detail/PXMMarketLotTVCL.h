#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class PXMBaseAlertSTVW;
class PXMDigitalEditVW;
namespace ui {
class Button;
class Label;
class LayoutConstraint;
}  // namespace ui

// The lots row of an order form: the title, the stepper input for the lots,
// four quick options from the symbol's volume intervals and, while the free
// margin does not cover the order, a deposit link. A first tap on an option
// takes it as the lots; a second tap on the same option adds it to the lots
// shown (never above the maximum). Every change is told to onLotChangedBlock;
// the form validates the lots when it sends the order.
class PXMMarketLotTVCL : public PXMBaseTVCL {
public:
    using LotChangedBlock = std::function<void(const std::string& lots)>;

    // The deposit state of updateLots: leave the link as it is, show it, hide it.
    static constexpr uint64_t kDepositUnchanged = 0;
    static constexpr uint64_t kDepositShown = 1;
    static constexpr uint64_t kDepositHidden = 2;
    static constexpr int kOptionTagBase = 1000;
    static constexpr std::size_t kOptionCount = 4;
    static constexpr double kOptionWidth = 50;
    static constexpr double kOptionHeight = 22;
    static constexpr double kOptionGap = 24;
    static constexpr double kOptionsBottom = 20;
    static constexpr double kOptionsBottomWithDeposit = 60;

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;

    void updateLots(const std::string& lots, const std::string& step, uint64_t decimalPlace,
                    const std::string& minValue, const std::string& maxValue, const std::vector<std::string>& options,
                    uint64_t showDeposit);

    const std::string& lots() const { return lots_; }
    // Also the input's default value.
    void setLots(const std::string& lots);
    const std::vector<std::string>& optionsArray() const { return optionsArray_; }
    void setOptionsArray(const std::vector<std::string>& options);
    void setOnLotChangedBlock(LotChangedBlock block) { onLotChangedBlock_ = std::move(block); }
    void setAlertSheetView(const std::shared_ptr<PXMBaseAlertSTVW>& sheet) { alertSheetView_ = sheet; }

    const std::shared_ptr<PXMDigitalEditVW>& digigtalView();
    const std::shared_ptr<ui::Label>& nameLabel();
    const std::shared_ptr<ui::Button>& depositButton();
    const std::vector<std::shared_ptr<ui::Button>>& valuesBtnArray() const { return valuesBtnArray_; }

    // The lots as the input shows them: trailing zeros gone unless the text
    // ends in a point followed by at most three zeros (still being typed),
    // "0" for a missing or broken value.
    static std::string displayedLots(const std::string& lots);
    // A repeated tap's lots: option + shown, never above the maximum.
    static std::string addedLots(const std::string& option, const std::string& shown, const std::string& maximum);

    void onValueButtonAction(ui::Button& button);

private:
    void setupOptionButtons();
    void onDepositAction();

    std::string lots_;
    std::vector<std::string> optionsArray_;
    LotChangedBlock onLotChangedBlock_;
    std::weak_ptr<PXMBaseAlertSTVW> alertSheetView_;
    std::shared_ptr<PXMDigitalEditVW> digigtalView_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Button> depositButton_;
    std::vector<std::shared_ptr<ui::Button>> valuesBtnArray_;
    std::shared_ptr<ui::LayoutConstraint> optionsBottom_;
};
