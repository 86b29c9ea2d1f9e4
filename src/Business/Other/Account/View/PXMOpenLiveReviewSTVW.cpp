#include "Business/Other/Account/View/PXMOpenLiveReviewSTVW.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Info/BundleEx.h"

void PXMOpenLiveReviewSTVW::setupViews() {
    // The review may have ended meanwhile: the service tells its delegates
    // what the reloads bring; the sheet itself stays as it is either way.
    auto& service = PXMMetaTraderACTManager::shardManager();
    service.getMTOpenUserInfoOnCompletionBlock(nullptr);
    service.getMTAccountList(nullptr);
    PXMNoticeSheetSTVW::setupViews();
}

std::string PXMOpenLiveReviewSTVW::titleText() const {
    return BundleEx::localized("Open_Review_Title") + "\n" + BundleEx::localized("Open_Review_SubTitle");
}

std::string PXMOpenLiveReviewSTVW::contentText() const { return BundleEx::localized("Open_Review_Message"); }
