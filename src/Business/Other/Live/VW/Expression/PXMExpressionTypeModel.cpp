/*
 * Builds the two tab models, pairing each type value with the name of its icon.
 */
#include "Business/Other/Live/VW/Expression/PXMExpressionTypeModel.h"

PXMExpressionTypeModel PXMExpressionTypeModel::emojiModel() { return {kTypeEmoji, "icon_living_emoji_bottom"}; }

PXMExpressionTypeModel PXMExpressionTypeModel::customExpression1Model() {
    return {kTypeCustomExpression1, "icon_expression_custom_0"};
}
