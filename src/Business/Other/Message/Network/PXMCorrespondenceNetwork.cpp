#include "Business/Other/Message/Network/PXMCorrespondenceNetwork.h"

namespace {

using Json = nlohmann::ordered_json;

PXMCorrespondenceNetwork::Task getMessageCentre(const char* path, const Json& parms,
                                                const PXMCorrespondenceNetwork::ModelClass& modelClass,
                                                PXMCorrespondenceNetwork::Completion onCompletionBlock) {
    return PXMCorrespondenceNetwork::requestDataFromUrl(PXMCorrespondenceNetwork::urlWithSuffixPath(path), parms,
                                                        PXMNetGET, modelClass, std::move(onCompletionBlock));
}

}  // namespace

PXMCorrespondenceNetwork::Task PXMCorrespondenceNetwork::getMessageTypeListWithModelClass(
    const ModelClass& modelClass, Completion onCompletionBlock) {
    return getMessageCentre("/front/message/type", Json::object(), modelClass, std::move(onCompletionBlock));
}

PXMCorrespondenceNetwork::Task PXMCorrespondenceNetwork::getMessageListWithType(const std::string& type,
                                                                                int64_t pageNo, uint64_t pageSize,
                                                                                const ModelClass& modelClass,
                                                                                Completion onCompletionBlock) {
    return getMessageCentre("/front/message/list", Json{{"pageNo", pageNo}, {"pageSize", pageSize}, {"type", type}},
                            modelClass, std::move(onCompletionBlock));
}

PXMCorrespondenceNetwork::Task PXMCorrespondenceNetwork::checkHasUnReadMessageWithModelClass(
    const ModelClass& modelClass, Completion onCompletionBlock) {
    return getMessageCentre("/front/message/unread", Json::object(), modelClass, std::move(onCompletionBlock));
}

PXMCorrespondenceNetwork::Task PXMCorrespondenceNetwork::getNoticeListWithPageNo(int64_t pageNo, uint64_t pageSize,
                                                                                 const ModelClass& modelClass,
                                                                                 Completion onCompletionBlock) {
    return getMessageCentre("/front/message/notice/list", Json{{"pageNo", pageNo}, {"pageSize", pageSize}},
                            modelClass, std::move(onCompletionBlock));
}

PXMCorrespondenceNetwork::Task PXMCorrespondenceNetwork::getNoticeUnreadCountWithModelClass(
    const ModelClass& modelClass, Completion onCompletionBlock) {
    return getMessageCentre("/front/message/notice/unread", Json::object(), modelClass, std::move(onCompletionBlock));
}

PXMCorrespondenceNetwork::Task PXMCorrespondenceNetwork::getNoticeInfoWithModelClass(const ModelClass& modelClass,
                                                                                     Completion onCompletionBlock) {
    return getMessageCentre("/front/message/notice/info", Json::object(), modelClass, std::move(onCompletionBlock));
}
