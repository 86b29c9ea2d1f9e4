/*
 * Pairs each field of a news item with a key spelled like the member; renaming a member must leave
 * the key text alone.
 */
#include "Business/Home/DTO/PXMHeadlinesDTO.h"

void PXMHeadlinesDTO::describeFields(Fields& fields) {
    fields("id", id);
    fields("jumpURL", jumpURL);
    fields("pageviews", pageviews);
    fields("source", source);
    fields("support", support);
    fields("supportFlag", supportFlag);
    fields("thumbnail", thumbnail);
    fields("bannerImg", bannerImg);
    fields("time", time);
    fields("title", title);
}
