#include "Business/Quotation/DTO/PXMSubmitModelList.h"

#include "Business/Quotation/DTO/PXMSubmitDTO.h"

#include <utility>

PXMSubmitModelList::PXMSubmitModelList(std::string symbolCode) : symbolCode_(std::move(symbolCode)) {}

std::shared_ptr<PXMSubmitDTO> PXMSubmitModelList::getSubmitModelWithPending(
    bool pending, int64_t side, const std::optional<std::string>& minVolume) {
    for (const auto& model : models_) {
        if (model->isPending == pending && model->side == side) return current_ = model;
    }
    std::string lots = current_ && !current_->lots.empty() ? current_->lots
                       : minVolume && !minVolume->empty()  ? *minVolume
                                                           : kDefaultLots;
    auto model = std::make_shared<PXMSubmitDTO>(symbolCode_, side, "", std::move(lots), std::nullopt, std::nullopt,
                                                false, false);
    model->isPending = pending;
    models_.push_back(model);
    return current_ = model;
}
