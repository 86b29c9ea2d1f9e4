/*
 * Supplies the base picker with a Source that requests the withdrawal bank list, reads id and name
 * from its records and keeps the recent ids in the preferences. The picked record comes back
 * through didPick, which casts it to the concrete type and passes it to selectBankBlock.
 */
#include "Business/Other/Withdraw/VC/Auth/PXMOldCashOutAuthSelectBankVC.h"

#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Info/PXMGeneralConfigPreferences.h"

namespace {

// Null for a record of another type. The two readers then answer nullopt, which the base picker
// turns into an empty id or name, and didPick calls no block.
const PXMBankListDTO* oldBankPickerRecord(const PXMBaseDTO& record) {
    return dynamic_cast<const PXMBankListDTO*>(&record);
}

PXMCashOutBankPickerVC::Source oldBankPickerSource() {
    PXMCashOutBankPickerVC::Source source;
    source.request = [](PXMBaseNetwork::Completion completion) {
        PXMCashOutNetwork::getDrawBankListWithClassModel(PXMResponseResult::modelClass<PXMBankListDTO>(),
                                                         std::move(completion));
    };
    source.bankIdOf = [](const PXMBaseDTO& record) -> std::optional<std::string> {
        const auto* bank = oldBankPickerRecord(record);
        return bank ? bank->bankId : std::nullopt;
    };
    source.nameOf = [](const PXMBaseDTO& record) -> std::optional<std::string> {
        const auto* bank = oldBankPickerRecord(record);
        return bank ? bank->bankName : std::nullopt;
    };
    source.recentIds = [] { return PXMGeneralConfigPreferences::old_localSelectCacheBank(); };
    source.storeRecentIds = [](const std::string& ids) { PXMGeneralConfigPreferences::old_updateLocalSelectBank(ids); };
    return source;
}

}  // namespace

PXMOldCashOutAuthSelectBankVC::PXMOldCashOutAuthSelectBankVC() : PXMCashOutBankPickerVC(oldBankPickerSource()) {}

void PXMOldCashOutAuthSelectBankVC::didPick(const Record& record) {
    const auto* bank = oldBankPickerRecord(*record);
    if (bank && selectBankBlock) selectBankBlock(*bank);
}
