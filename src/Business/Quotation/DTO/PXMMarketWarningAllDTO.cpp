#include "Business/Quotation/DTO/PXMMarketWarningAllDTO.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"

PXMMarketWarningAllDTO::Warnings& PXMMarketWarningAllDTO::u_marketAlarmList() {
    if (!u_marketAlarmList_) {
        Warnings list;
        if (marketAlarmList.is_array()) {
            for (const auto& element : marketAlarmList) {
                if (auto warning = PXMBaseDTO::modelWithJSON<PXMMarketWarningDTO>(element)) {
                    list.push_back(std::make_shared<PXMMarketWarningDTO>(std::move(*warning)));
                }
            }
        }
        u_marketAlarmList_ = std::move(list);
    }
    return *u_marketAlarmList_;
}

const std::string& PXMMarketWarningAllDTO::u_symbolCode() {
    if (!u_symbolCode_) {
        const auto& list = u_marketAlarmList();
        u_symbolCode_ = list.empty() ? std::string() : list.front()->symbolCode.value_or("");
    }
    return *u_symbolCode_;
}

std::shared_ptr<PXMSymbolDTO> PXMMarketWarningAllDTO::toSymbolModel() {
    auto symbol = std::make_shared<PXMSymbolDTO>();
    symbol->ask = askPrice;
    symbol->bid = bidPrice;
    symbol->symbolCode = u_symbolCode();
    symbol->tickSize = tickSize;
    return symbol;
}

void PXMMarketWarningAllDTO::describeFields(Fields& fields) {
    fields("askPrice", askPrice);
    fields("bidPrice", bidPrice);
    fields("tickSize", tickSize);
    fields("marketAlarmList", marketAlarmList);
}
