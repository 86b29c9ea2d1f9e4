#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Follow/DTO/PXMMasterFocusListDTO.h"

#include <memory>
#include <set>
#include <string>

class PXMResponseResult;

// The masters the user likes, 20 to a page, with pull-down refresh and
// load-more; a row opens the master's profile, its capsule likes or stops
// liking him.
//
// A row shows only what happened: its flag flips when the request goes out
// and flips back on any answer but success (the server's message shows
// either way); signed out, the tap opens sign-in and changes nothing. One
// request per master is in flight at a time (taps meanwhile are ignored),
// and a request that changes state is never sent again by itself. A master
// no longer liked stays listed, offering "Follow", until the next refresh.
class PXMMasterMyFocusedVC : public PXMBaseTBVC {
public:
    PXMMasterMyFocusedVC() = default;

    // The record of that row; none outside the list.
    std::shared_ptr<PXMMasterFocusListDTO> recordAt(int row);
    bool isLikeInFlight(const std::string& masterId) const { return likesInFlight_.count(masterId) > 0; }

    void viewDidLoad() override;

    // TableView overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_request();
    void takePage(const PXMResponseResult& result);
    // Likes (followFlag true) or stops liking the master of that id.
    void p_request(bool followFlag, const std::string& masterUseId);
    void takeLikeAnswer(const PXMResponseResult& result, bool followFlag, const std::string& masterId);
    void setFlag(const std::string& masterId, bool followFlag);

    std::set<std::string> likesInFlight_;
};
