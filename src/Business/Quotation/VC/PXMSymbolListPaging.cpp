/*
 * Numbers page requests so that the latest answer alone counts, and merges pages into the list
 * with the marks of symbols already there.
 */
#include "Business/Quotation/VC/PXMSymbolListPaging.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"

PXMSymbolListPaging::Request PXMSymbolListPaging::begin(int64_t pageNo) {
    ++generation_;
    firstPageOut_ = pageNo == 1;
    return Request{pageNo, generation_};
}

void PXMSymbolListPaging::answered(const Request& request) {
    // The late answer to an outdated request leaves the flag alone, as a newer first page may
    // still be out.
    if (isLatest(request)) firstPageOut_ = false;
}

void PXMSymbolListPaging::filePage(std::vector<Symbol>& list, int64_t pageNo, std::vector<Symbol> records) {
    // The copy keeps the old records alive past clear(); the pointer test below skips a record
    // meeting itself on append.
    const std::vector<Symbol> old = list;
    if (pageNo == 1) list.clear();
    list.insert(list.end(), records.begin(), records.end());
    for (const Symbol& before : old) {
        for (const Symbol& listed : list) {
            if (listed == before || listed->symbolCode != before->symbolCode) continue;
            listed->askRiseType = before->askRiseType;
            listed->bidRiseType = before->bidRiseType;
            listed->u_unFold = before->u_unFold;
        }
    }
}
