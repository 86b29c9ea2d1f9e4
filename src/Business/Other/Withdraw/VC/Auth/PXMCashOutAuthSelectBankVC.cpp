/*
 * Adapts the generic bank picker to gateway banks. The constructor hands the base a source of
 * callbacks that request the list, read a record's id and name, and load and store the recent ids;
 * a pick comes back through didPick, which passes the typed bank to the block.
 */
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthSelectBankVC.h"

#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Info/PXMGeneralConfigPreferences.h"

namespace {

// A record of another type gives null rather than an exception, which the id and name callbacks
// turn into nullopt.
const PXMCashOutZotaBankDTO* zotaBankPickerRecord(const PXMBaseDTO& record) {
    return dynamic_cast<const PXMCashOutZotaBankDTO*>(&record);
}

PXMCashOutBankPickerVC::Source zotaBankPickerSource() {
    PXMCashOutBankPickerVC::Source source;
    source.request = [](PXMBaseNetwork::Completion completion) {
        // The model class named here has to agree with the type the casts expect, or ids and names
        // read as absent.
        PXMCashOutNetwork::getZotaBankListWithModelClass(PXMResponseResult::modelClass<PXMCashOutZotaBankDTO>(),
                                                         std::string(PXMCashOutAuthSelectBankVC::kChannel),
                                                         std::string(PXMCashOutAuthSelectBankVC::kOperationType),
                                                         std::move(completion));
    };
    source.bankIdOf = [](const PXMBaseDTO& record) -> std::optional<std::string> {
        const auto* bank = zotaBankPickerRecord(record);
        return bank ? bank->id : std::nullopt;
    };
    source.nameOf = [](const PXMBaseDTO& record) -> std::optional<std::string> {
        const auto* bank = zotaBankPickerRecord(record);
        return bank ? bank->name : std::nullopt;
    };
    source.recentIds = [] { return PXMGeneralConfigPreferences::localSelectCacheBank(); };
    source.storeRecentIds = [](const std::string& ids) { PXMGeneralConfigPreferences::updateLocalSelectBank(ids); };
    return source;
}

}  // namespace

PXMCashOutAuthSelectBankVC::PXMCashOutAuthSelectBankVC() : PXMCashOutBankPickerVC(zotaBankPickerSource()) {}

void PXMCashOutAuthSelectBankVC::didPick(const Record& record) {
    // The cast result shares ownership with the record; on a type mismatch, or with no block set,
    // the pick is ignored.
    auto bank = std::dynamic_pointer_cast<const PXMCashOutZotaBankDTO>(record);
    if (bank && selectBankBlock_) selectBankBlock_(bank);
}
