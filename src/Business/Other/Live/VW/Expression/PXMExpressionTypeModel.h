#pragma once

#include <string>

// One tab of the expression keyboard: the system emoji or the custom
// expressions, with the tab's icon.
struct PXMExpressionTypeModel {
    static constexpr unsigned kTypeEmoji = 0;
    static constexpr unsigned kTypeCustomExpression1 = 1;

    unsigned type = kTypeEmoji;
    std::string imageName;

    static PXMExpressionTypeModel emojiModel();
    static PXMExpressionTypeModel customExpression1Model();
};
