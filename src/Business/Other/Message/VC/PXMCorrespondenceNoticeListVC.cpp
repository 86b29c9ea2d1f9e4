/*
 * Reuses the message list with another request and title; the inherited refresh and paging
 * handlers reach the getListData override here, and answers return through the inherited
 * showAnswer.
 */
#include "Business/Other/Message/VC/PXMCorrespondenceNoticeListVC.h"

#include "Business/Other/Message/DTO/PXMCorrespondenceListDTO.h"
#include "Business/Other/Message/Network/PXMCorrespondenceNetwork.h"
#include "Info/BundleEx.h"
#include "core/WeakSelf.h"

void PXMCorrespondenceNoticeListVC::viewDidLoad() {
    PXMCorrespondenceListVC::viewDidLoad();
    setTitle(BundleEx::localized("Message_Type_Announcement"));
}

void PXMCorrespondenceNoticeListVC::getListData() {
    // No type code is sent: msgType_ stays empty in this class, which is built by the default
    // constructor.
    PXMCorrespondenceNetwork::getNoticeListWithPageNo(
        static_cast<int64_t>(pageNo()), kPageSize, PXMResponseResult::modelClass<PXMCorrespondenceListDTO>(),
        core::weakCallback(this, [](PXMCorrespondenceNoticeListVC& self, const PXMResponseResult& result) {
            self.showAnswer(result);
        }));
}

// Announcements are not counted in the session's message dot.
void PXMCorrespondenceNoticeListVC::didShowAnswer(const PXMResponseResult&) {}
