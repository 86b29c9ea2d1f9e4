/*
 * Ties each key of a route table row to the member that holds its value.
 */
#include "Util/Router/PXMRouterItem.h"

void PXMRouterItem::describeFields(Fields& fields) {
    fields("memo", memo);
    fields("url", url);
    fields("target", target);
    fields("interceptors", interceptors);
    fields("transition", transition);
    fields("handler", handler);
    fields("pushOnly", pushOnly);
}
