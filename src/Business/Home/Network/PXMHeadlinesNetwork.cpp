/*
 * Both calls are thin GET requests: the category call fixes its record type, the list call leaves
 * it to the caller.
 */
#include "Business/Home/Network/PXMHeadlinesNetwork.h"

#include "Business/Quotation/Model/PXMCategoryDTO.h"

PXMHeadlinesNetwork::Task PXMHeadlinesNetwork::newsCategoryWithCompletionBlock(Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/news/category"), nlohmann::ordered_json::object(), PXMNetGET,
                              PXMResponseResult::modelClass<PXMCategoryDTO>(), std::move(completion));
}

PXMHeadlinesNetwork::Task PXMHeadlinesNetwork::newsListWithModelClass(const ModelClass& modelClass,
                                                                      const std::string& category, int64_t pageNo,
                                                                      int64_t pageSize, Completion completion) {
    // The category goes in without a test for empty, so its key is present either way; page 2 of
    // 20 items gives pageNo 2 and pageSize 20.
    const nlohmann::ordered_json parameters{{"category", category}, {"pageNo", pageNo}, {"pageSize", pageSize}};
    return requestDataFromUrl(urlWithSuffixPath("/news/list"), parameters, PXMNetGET, modelClass,
                              std::move(completion));
}
