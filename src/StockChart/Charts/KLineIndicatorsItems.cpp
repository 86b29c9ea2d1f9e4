/*
 * Names the fields of one parameter, listing the pending value beside the committed one.
 */
#include "StockChart/Charts/KLineIndicatorsItems.h"

void KLineIndicatorsItems::describeFields(Fields& fields) {
    fields("name", name);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("defaultValue", defaultValue);
    fields("value", value_);
    fields("tmpValue", tmpValue);
}
