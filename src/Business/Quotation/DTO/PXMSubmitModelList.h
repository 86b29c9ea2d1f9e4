#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PXMSubmitDTO;

// The order records of one order form: one per combination of market or
// pending and side, so that each keeps its own lots, prices and switches
// while the user flips between them. A combination asked for the first time
// starts from the lots last in use (else the symbol's minimum volume, else
// 0.01), with no price, stop loss or take profit.
class PXMSubmitModelList {
public:
    static constexpr const char* kDefaultLots = "0.01";

    explicit PXMSubmitModelList(std::string symbolCode);

    // The record of that combination, made on first asking; it becomes the current one.
    std::shared_ptr<PXMSubmitDTO> getSubmitModelWithPending(bool pending, int64_t side,
                                                            const std::optional<std::string>& minVolume);
    const std::shared_ptr<PXMSubmitDTO>& current() const { return current_; }
    const std::vector<std::shared_ptr<PXMSubmitDTO>>& models() const { return models_; }

private:
    std::string symbolCode_;
    std::vector<std::shared_ptr<PXMSubmitDTO>> models_;
    std::shared_ptr<PXMSubmitDTO> current_;
};
