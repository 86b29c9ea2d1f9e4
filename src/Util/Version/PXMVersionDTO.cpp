/*
 * Fills a sample version record and ties each field to its key.
 */
#include "Util/Version/PXMVersionDTO.h"

PXMVersionDTO PXMVersionDTO::test() {
    PXMVersionDTO sample;
    sample.currentVersion = "1.0.1";
    sample.minVersion = "1.0.0";
    sample.info = "1. Faster quotes on the markets tab\n2. Clearer order confirmation\n3. Bug fixes";
    sample.url = "https://www.example.com/vexlin/download";
    return sample;
}

// A new field needs its own line here, under the key that the data uses.
void PXMVersionDTO::describeFields(Fields& fields) {
    fields("currentVersion", currentVersion);
    fields("minVersion", minVersion);
    fields("info", info);
    fields("url", url);
}
