#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// What a row of the own withdrawal account form edits. The values are not
// in display order; the form orders its rows by region.
enum class PXMCashOutAuthInputRowType : uint32_t {
    PXMCashOutAuthInputRowTypeIDType = 0,
    PXMCashOutAuthInputRowTypeIDNumber = 1,
    PXMCashOutAuthInputRowTypeCPF = 2,
    PXMCashOutAuthInputRowTypeIDDates = 3,
    PXMCashOutAuthInputRowTypeName = 4,
    PXMCashOutAuthInputRowTypeMiddleName = 5,
    PXMCashOutAuthInputRowTypeUserTip = 6,
    PXMCashOutAuthInputRowTypeBank = 7,
    PXMCashOutAuthInputRowTypeAccountNumber = 8,
    PXMCashOutAuthInputRowTypeAccountType = 9,
    PXMCashOutAuthInputRowTypeBranchName = 10,
    PXMCashOutAuthInputRowTypeBranchCode = 11,
    PXMCashOutAuthInputRowTypePhone = 12,
    PXMCashOutAuthInputRowTypeEmail = 13,
    PXMCashOutAuthInputRowTypeState = 14,
    PXMCashOutAuthInputRowTypeAddress = 15,
    PXMCashOutAuthInputRowTypePostcode = 16,
    PXMCashOutAuthInputRowTypeCity = 17,
    PXMCashOutAuthInputRowTypeBirthday = 18,
    PXMCashOutAuthInputRowTypeGender = 19,
    PXMCashOutAuthInputRowTypeCode = 20,
};

// Which cell shows a row of that form.
enum class PXMCashOutAuthInputCellType : uint32_t {
    PXMCashOutAuthInputCellTypeNormal = 0,
    PXMCashOutAuthInputCellTypeBottomText = 1,
    PXMCashOutAuthInputCellTypeArrow = 2,
    PXMCashOutAuthInputCellTypeDate = 3,
    PXMCashOutAuthInputCellTypeName = 4,
    PXMCashOutAuthInputCellTypePhone = 5,
    PXMCashOutAuthInputCellTypeGender = 6,
    PXMCashOutAuthInputCellTypeTip = 7,
    PXMCashOutAuthInputCellTypeCode = 8,
};

// One row of the own withdrawal account form: what it edits (the row type,
// from which its cell kind and its hint follow), what it shows and the
// handler its cell tells every new value. Plain data shared by the form and
// its rows; it holds no identity data beyond the text on show.
class PXMCashOutAuthInputCellDTO {
public:
    using RowType = PXMCashOutAuthInputRowType;
    using CellType = PXMCashOutAuthInputCellType;
    using ValueChangedBlock = std::function<void(const std::string& text)>;

    // The cell kind and hint of a row type: kind 0 and no hint for a value
    // outside the table.
    static CellType cellTypeForRowType(RowType rowType);
    // The localisation key of the row type's hint; "" for rows without one.
    static std::string bottomTextKeyForRowType(RowType rowType);

    PXMCashOutAuthInputCellDTO() = default;
    PXMCashOutAuthInputCellDTO(std::optional<std::string> content, std::string placeholder, RowType rowType,
                               int64_t keyboardType, bool enabled, ValueChangedBlock valueChangedBlock);

    RowType rowType() const { return rowType_; }
    // Also sets the cell kind and the hint.
    void setRowType(RowType rowType);
    CellType cellType() const { return cellType_; }
    // The localised hint under the field.
    const std::string& bottomText() const { return bottomText_; }

    std::string placeholder;
    std::optional<std::string> content;
    int64_t keyboardType = 0;
    bool enabled = false;
    ValueChangedBlock block;

private:
    RowType rowType_ = RowType::PXMCashOutAuthInputRowTypeIDType;
    CellType cellType_ = CellType::PXMCashOutAuthInputCellTypeNormal;
    std::string bottomText_;
};
