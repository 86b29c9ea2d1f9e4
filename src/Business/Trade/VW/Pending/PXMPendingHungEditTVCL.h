#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMDigitalEditVW;
namespace ui {
class Label;
}

// The new-pending-price row of the pending order edit sheet: the input and,
// under it, the price the order type allows ("Price <= 1.0848" for a buy
// limit or a sell stop, "Price >= 1.0852" otherwise). Quotes move the bound;
// they never rewrite a price the user is typing.
class PXMPendingHungEditTVCL : public PXMBaseTVCL {
public:
    using ValueChangeBlock = std::function<void(const std::string& value)>;

    // The allowed band: at most `maxValue` and at least `minValue`; `bound`
    // is the limit next to the market, shown after `sign`.
    struct Range {
        std::string minValue;
        std::string maxValue;
        std::string sign;
        std::string bound;
    };
    // The largest price the input takes when the band is open upwards.
    static constexpr const char* kMaximumPrice = "99999999999999999999";

    // A "BUY_LIMIT" or "SELL_STOP" lies at or below current − range; every
    // other type at or above current + range.
    static Range allowedRange(const std::string& currentPrice, const std::string& type, const std::string& range);

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    void updateLatest(const std::string& latest, const std::string& type, const std::string& defaultValue,
                      const std::string& step, const std::string& rangeLevel, uint64_t decimalPlace);
    void setOnValueChangeBlock(ValueChangeBlock block) { onValueChangeBlock_ = std::move(block); }
    // The price as the field shows it: what a confirmation sends.
    std::string shownPrice() const;
    // On the tick grid and inside the allowed band.
    bool isLegalValue() const;

    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<PXMDigitalEditVW>& limitView() const { return limitView_; }
    const std::shared_ptr<ui::Label>& infoLabel() const { return infoLabel_; }

private:
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<PXMDigitalEditVW> limitView_;
    std::shared_ptr<ui::Label> infoLabel_;
    ValueChangeBlock onValueChangeBlock_;
};
