/*
 * Looks up a language's words in a fixed table, cutting the code from its end until a key matches,
 * so a hit depends on exact keys and on hyphens between the parts.
 */
#include "ui/controls/DatePickerTexts.h"

#include <map>

namespace ui {

namespace {

const std::map<std::string, DatePickerTexts>& datePickerTextTable() {
    // Built on the first call and kept until the program ends, so the references that forLanguage
    // hands out stay valid. The words in a row follow the order in which the struct declares its
    // fields.
    static const std::map<std::string, DatePickerTexts> table{
        {"en", {"Cancel", "Done", "Year", "Month", "Day", "Hour", "Minute"}},
        {"zh-Hans", {"取消", "确定", "年", "月", "日", "时", "分"}},
        {"zh-Hant", {"取消", "確定", "年", "月", "日", "時", "分"}},
        {"zh", {"取消", "确定", "年", "月", "日", "时", "分"}},
        {"ja", {"キャンセル", "完了", "年", "月", "日", "時", "分"}},
        {"ko", {"취소", "완료", "년", "월", "일", "시", "분"}},
        {"de", {"Abbrechen", "Fertig", "Jahr", "Monat", "Tag", "Stunde", "Minute"}},
        {"es", {"Cancelar", "Listo", "Año", "Mes", "Día", "Hora", "Minuto"}},
        {"it", {"Annulla", "Fine", "Anno", "Mese", "Giorno", "Ora", "Minuto"}},
        {"pt", {"Cancelar", "Concluído", "Ano", "Mês", "Dia", "Hora", "Minuto"}},
        {"vi", {"Hủy", "Xong", "Năm", "Tháng", "Ngày", "Giờ", "Phút"}},
        {"ms", {"Batal", "Selesai", "Tahun", "Bulan", "Hari", "Jam", "Minit"}},
        {"th", {"ยกเลิก", "เสร็จสิ้น", "ปี", "เดือน", "วัน", "ชั่วโมง", "นาที"}},
        {"hi", {"रद्द करें", "हो गया", "वर्ष", "महीना", "दिन", "घंटा", "मिनट"}},
    };
    return table;
}

}  // namespace

const DatePickerTexts& DatePickerTexts::forLanguage(const std::optional<std::string>& code) {
    const auto& table = datePickerTextTable();
    std::string wanted = code.value_or("");
    // The match is exact, letter case included: "pt-BR" misses, is cut at its hyphen and finds
    // "pt"; "fr" has no hyphen, becomes empty and ends the loop.
    while (!wanted.empty()) {
        if (const auto found = table.find(wanted); found != table.end()) return found->second;
        const auto dash = wanted.rfind('-');
        wanted = dash == std::string::npos ? std::string() : wanted.substr(0, dash);
    }
    return table.at("en");
}

}  // namespace ui
