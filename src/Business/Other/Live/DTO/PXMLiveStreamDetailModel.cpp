/*
 * Lists the keys of a live record, derives its on-air state from the status text and turns the raw
 * category list into symbol records. The conversion reads categoryList, so it depends on that key
 * being listed in describeFields.
 */
#include "Business/Other/Live/DTO/PXMLiveStreamDetailModel.h"

// The match is exact, so a missing status gives 0, just as "NOTICE" does.
unsigned PXMLiveStreamDetailModel::u_status() const {
    if (status == kStatusLiving) return 1;
    if (status == kStatusEnd) return 2;
    return 0;
}

// An empty or missing list keeps the records made before.
void PXMLiveStreamDetailModel::didFinishDecoding() {
    if (!categoryList.is_array() || categoryList.empty()) return;
    // Assigning replaces the earlier records instead of adding to them.
    categoryModelList = modelArrayWithJSON<PXMSymbolDTO>(categoryList);
}

// categoryModelList is left out because didFinishDecoding builds it.
void PXMLiveStreamDetailModel::describeFields(Fields& fields) {
    fields("columnId", columnId);
    fields("coverImage", coverImage);
    fields("id", id);
    fields("liveTime", liveTime);
    fields("answerTime", answerTime);
    fields("pageviews", pageviews);
    fields("title", title);
    fields("videoUrl", videoUrl);
    fields("status", status);
    fields("subscribeFlag", subscribeFlag);
    fields("supportCount", supportCount);
    fields("supportFlag", supportFlag);
    fields("commentCount", commentCount);
    fields("repeatableSupportCount", repeatableSupportCount);
    fields("teacherId", teacherId);
    fields("liveTeacher", liveTeacher);
    fields("liveTeacherAvatar", liveTeacherAvatar);
    fields("subheading", subheading);
    fields("banStatus", banStatus);
    fields("startTime", startTime);
    fields("endTime", endTime);
    fields("videoWidth", videoWidth);
    fields("videoHeight", videoHeight);
    fields("categoryList", categoryList);
}
