#include "Business/Home/DTO/PXMMarketAssessDTO.h"

void PXMMarketAssessDTO::describeFields(Fields& fields) {
    fields("catalog", catalog);
    fields("content", content);
    fields("createTime", createTime);
    fields("extraContent", extraContent);
    fields("extraImages", extraImages);
    fields("name", name);
    fields("predictDirection", predictDirection);
    fields("baseAnalysis", baseAnalysis);
    fields("jumpURL", jumpURL);
    fields("id", id);
    fields("pageviews", pageviews);
    fields("support", support);
    fields("supportFlag", supportFlag);
    fields("subscribeStatus", subscribeStatus);
}
