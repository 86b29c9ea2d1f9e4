#pragma once

#include "Request/PXMBaseNetwork.h"

#include <cstdint>
#include <string>

// The message centre's requests: the user's message types, the messages of
// one type, the announcements and what of them is unread. All are "GET"s
// without parameters of their own beyond the paging ones.
class PXMCorrespondenceNetwork : public PXMBaseNetwork {
public:
    // "/front/message/type": the user's message types with their unread counts.
    static Task getMessageTypeListWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "/front/message/list": one page of a type's messages; "type" is always
    // sent, empty when the caller has no type code.
    static Task getMessageListWithType(const std::string& type, int64_t pageNo, uint64_t pageSize,
                                       const ModelClass& modelClass, Completion onCompletionBlock);
    // "/front/message/unread", no parameters: true when a message is unread.
    static Task checkHasUnReadMessageWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "/front/message/notice/list": one page of the broker's announcements.
    static Task getNoticeListWithPageNo(int64_t pageNo, uint64_t pageSize, const ModelClass& modelClass,
                                        Completion onCompletionBlock);
    // "/front/message/notice/unread": the unread announcements, as a decimal text.
    static Task getNoticeUnreadCountWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "/front/message/notice/info": announcement information.
    static Task getNoticeInfoWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
};
