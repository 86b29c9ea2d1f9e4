#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct PXMSymbolDTO;

// The paging rule of a category symbol list, apart from the screen: which
// page answer still counts and how it is filed.
//
// Loads may overlap (a pull-down while a load-more is still out). Each
// request is begun here and carries its own page number and a generation;
// only the answer of the latest request is filed, under the page that
// request asked for, so an older answer can neither replace the list nor
// be appended twice.
class PXMSymbolListPaging {
public:
    using Symbol = std::shared_ptr<PXMSymbolDTO>;

    struct Request {
        int64_t pageNo = 1;
        uint64_t generation = 0;
    };

    // A new request for pageNo; every earlier one stops counting.
    Request begin(int64_t pageNo);
    // Whether the answer of request is still the one to file.
    bool isLatest(const Request& request) const { return request.generation == generation_; }
    // The answer of request has come, whatever it said.
    void answered(const Request& request);
    // Whether the latest request is a first page still out. A load-more then
    // waits: its page would follow the list the first page is to replace,
    // and the first page's answer would no longer count.
    bool isLoadingFirstPage() const { return firstPageOut_; }

    // Files a successful page into list: page 1 replaces it, later pages
    // append, in answer order and without removing duplicates. Each listed
    // record of a symbol that was listed before takes the old record's
    // direction marks and unfolded mark, so that flashes and open panels
    // survive a reload.
    static void filePage(std::vector<Symbol>& list, int64_t pageNo, std::vector<Symbol> records);

private:
    uint64_t generation_ = 0;
    bool firstPageOut_ = false;
};
