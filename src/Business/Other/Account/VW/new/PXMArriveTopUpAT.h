#pragma once

#include "Business/Other/Account/DTO/PXMArriveDepositInfoModel.h"
#include "Business/Other/Account/VW/new/PXMMilestoneCardAT.h"

#include <memory>

// Tells the customer a deposit arrived and lists what it brought, a line
// with an icon for each (see PXMArriveDepositInfoModel); its button leads
// to the Markets tab.
class PXMArriveTopUpAT : public PXMMilestoneCardAT {
public:
    static std::shared_ptr<PXMArriveTopUpAT> viewWithModel(const PXMArriveDepositInfoModel& model);

    explicit PXMArriveTopUpAT(PXMArriveDepositInfoModel model) : model_(std::move(model)) {}

    void setupViews() override;

    const PXMArriveDepositInfoModel& model() const { return model_; }

private:
    void p_setupViews();

    PXMArriveDepositInfoModel model_;
};
