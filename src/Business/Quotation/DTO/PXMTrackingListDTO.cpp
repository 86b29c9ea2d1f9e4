#include "Business/Quotation/DTO/PXMTrackingListDTO.h"

#include "Extension/NSString+Decimal.h"

namespace {

constexpr const char* kTrackingHundred = "100";
constexpr int16_t kTrackingChangeScale = 2;

}  // namespace

std::string PXMTrackingListDTO::normalisedPrice(const std::optional<std::string>& price) {
    if (!price) return "0";
    return trimmedDecimalText(*price).value_or("0");
}

std::string PXMTrackingListDTO::u_changeText() const {
    if (!volatilityPercent) return "";
    const bool counted = volatilityPercent->empty() || volatilityPercent->find("null") != std::string::npos ||
                         isPlainDecimalText(*volatilityPercent);
    const std::optional<std::string> fraction = counted ? volatilityPercent : std::optional<std::string>("0");
    const auto percent = calculateTwoPriceOperationWithType(PXMPriceOperationType::Multiply, fraction,
                                                            ValueText(kTrackingHundred), kTrackingChangeScale);
    return percent.value_or("0.00") + "%";
}

std::vector<double> PXMTrackingListDTO::u_closes() const {
    std::vector<double> closes;
    for (const PXMMinuteDTO& point : u_diagramList) {
        if (point.c && isPlainDecimalText(*point.c)) closes.push_back(doubleValueOf(*point.c));
    }
    return closes;
}

void PXMTrackingListDTO::describeFields(Fields& fields) {
    fields("id", id);
    fields("askPrice", askPrice);
    fields("bidPrice", bidPrice);
    fields("direction", direction);
    fields("preClose", preClose);
    fields("symbol", symbol);
    fields("totalVolume", totalVolume);
    fields("type", type);
    fields("volatilityPercent", volatilityPercent);
    fields("continueDays", continueDays);
    fields("sort", sort);
    fields("diagramList", diagramList);
    fields("createTime", createTime);
    fields("subscribeStatus", subscribeStatus);
}

void PXMTrackingListDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) {
    (void)json;
    bidPrice = normalisedPrice(bidPrice);
    askPrice = normalisedPrice(askPrice);
    preClose = normalisedPrice(preClose);
}

void PXMTrackingListDTO::didFinishDecoding() {
    u_direction = direction == kDirectionUp;
    u_diagramList.clear();
    if (!diagramList.is_array()) return;
    for (const auto& point : diagramList) {
        if (auto minute = PXMBaseDTO::modelWithJSON<PXMMinuteDTO>(point)) u_diagramList.push_back(std::move(*minute));
    }
}
