#include "Business/User/DTO/PXMCommonMenuDTO.h"

void PXMCommonMenuDTO::describeFields(Fields& fields) {
    fields("icon", icon);
    fields("menuName", menuName);
    fields("link", link);
}
