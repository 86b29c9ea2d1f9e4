/*
 * Pairs a withdrawal record with its keys and builds the short bank and card label for it. The
 * label is put together on each call, so it follows the current fields.
 */
#include "Business/Other/Withdraw/DTO/PXMCashOutRecordDTO.h"

#include "Util/Utf16.h"

namespace {

constexpr std::size_t kCashOutRecordCardTail = 4;

}  // namespace

std::string PXMCashOutRecordDTO::u_bankNameCardNoString() const {
    // Counted in UTF-16 units instead of bytes, so a character that takes several bytes in UTF-8
    // is not cut in the middle of them.
    const std::u16string units = utf16::fromUtf8(cardNo.value_or(""));
    // "12345678" gives "5678", and with the bank name "Bank" the label is "Bank(5678)". A number
    // of exactly four units is taken whole.
    const std::string tail = units.size() > kCashOutRecordCardTail
                                 ? utf16::toUtf8(std::u16string_view(units).substr(units.size() - kCashOutRecordCardTail))
                                 : cardNo.value_or("");
    if (!bankName || bankName->empty()) return tail;
    return *bankName + "(" + tail + ")";
}

void PXMCashOutRecordDTO::describeFields(Fields& fields) {
    fields("bankName", bankName);
    fields("cardNo", cardNo);
    fields("createTime", createTime);
    fields("exchangeRate", exchangeRate);
    fields("exchangeRateMoney", exchangeRateMoney);
    fields("failReason", failReason);
    fields("handingFee", handingFee);
    fields("id", id);
    fields("receiveCurrency", receiveCurrency);
    fields("receiveMoney", receiveMoney);
    fields("status", status);
    fields("cancelAble", cancelAble);
    fields("orderStatusName", orderStatusName);
    fields("withdrawMoney", withdrawMoney);
    fields("withdrawActualMoney", withdrawActualMoney);
    fields("withdrawNo", withdrawNo);
    fields("actualArriveTime", actualArriveTime);
}
