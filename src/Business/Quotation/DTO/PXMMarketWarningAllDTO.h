#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Quotation/DTO/PXMMarketWarningDTO.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PXMSymbolDTO;

// One symbol's alerts in the all-alerts answer, with the symbol's bid, ask
// and tick size as the server had them. The alerts are made into records on
// the first read and then kept, so that screens can change and remove them
// in place; u_selectFlag is the screen's manage-mode mark and never sent.
struct PXMMarketWarningAllDTO : PXMBaseDTO {
    std::optional<std::string> askPrice;
    std::optional<std::string> bidPrice;
    std::optional<std::string> tickSize;
    nlohmann::ordered_json marketAlarmList;

    using Warnings = std::vector<std::shared_ptr<PXMMarketWarningDTO>>;

    // The alerts in the answer's order; objects that are no alert are left out.
    Warnings& u_marketAlarmList();
    void setU_marketAlarmList(Warnings list) { u_marketAlarmList_ = std::move(list); }
    // The first alert's symbol, or "" without alerts; kept once read.
    const std::string& u_symbolCode();
    void setU_symbolCode(std::string code) { u_symbolCode_ = std::move(code); }
    bool u_selectFlag = false;

    // A new symbol record of the group's code, prices and tick size.
    std::shared_ptr<PXMSymbolDTO> toSymbolModel();

    void describeFields(Fields& fields) override;

private:
    std::optional<Warnings> u_marketAlarmList_;
    std::optional<std::string> u_symbolCode_;
};
