#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class PXMMarketWarningActionVW;
class PXMMarketWarningAddVW;
struct PXMMarketWarningDTO;
struct PXMSymbolDTO;

// Creates a price alert on one symbol, or changes or deletes one. The opener
// sets the symbol (a snapshot is kept, so that later quotes do not move the
// form's prices) and, for a change, isChange and the alert itself, which the
// form then edits in place. A save or delete that the server accepts closes
// the screen; a refusal keeps everything entered and shows why. A price that
// is missing, not a plain decimal or not above zero is refused here: the
// editor shakes and nothing is sent.
class PXMMarketWarningAddVC : public PXMBaseTBVC {
public:
    PXMMarketWarningAddVC();

    // Whether a trigger price may be sent: a plain decimal above zero.
    static bool isValidPrice(const std::optional<std::string>& price);

    const std::shared_ptr<PXMSymbolDTO>& model() const { return model_; }
    void setModel(const PXMSymbolDTO& model);
    const std::shared_ptr<PXMMarketWarningDTO>& warningModel() const { return warningModel_; }
    void setWarningModel(std::shared_ptr<PXMMarketWarningDTO> warningModel) { warningModel_ = std::move(warningModel); }
    bool isChange() const { return isChange_; }
    void setIsChange(bool isChange) { isChange_ = isChange; }

    const std::shared_ptr<PXMMarketWarningAddVW>& addView() const { return addView_; }
    const std::shared_ptr<PXMMarketWarningActionVW>& actionView() const { return actionView_; }

    // What the bar's buttons run.
    void p_saveNew();
    void p_saveChange();
    void p_delete();

    // ViewController overrides:
    void viewDidLoad() override;

    // PXMBaseTBVC overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;

private:
    // Shows the loading indicator; false (with the message and the shake)
    // when the price cannot be sent.
    bool startWithValidPrice();
    void answered(const PXMResponseResult& result, bool limitApplies);
    // The screen that opened the form, right under it on the navigation stack.
    std::shared_ptr<ui::ViewController> screenBelow() const;

    std::shared_ptr<PXMSymbolDTO> model_;
    std::shared_ptr<PXMMarketWarningDTO> warningModel_;
    bool isChange_ = false;
    std::shared_ptr<PXMMarketWarningAddVW> addView_;
    std::shared_ptr<PXMMarketWarningActionVW> actionView_;
};
