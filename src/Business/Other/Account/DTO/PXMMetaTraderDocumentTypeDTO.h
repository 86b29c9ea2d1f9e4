#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One kind of identity document the broker accepts (an identity card, a
// passport), as the document-type list offers it to the identity forms.
struct PXMMetaTraderDocumentTypeDTO : PXMBaseDTO {
    // Shown in the choice list as the server sends it.
    std::optional<std::string> name;
    // The code sent back with a submission ("ID_CARD", "PASSPORT").
    std::optional<std::string> type;

    void describeFields(Fields& fields) override;
};
