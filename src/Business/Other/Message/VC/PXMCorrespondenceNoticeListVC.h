#pragma once

#include "Business/Other/Message/VC/PXMCorrespondenceListVC.h"

// The broker's announcements: the message list's cards, paging and tip box,
// under the title "Announcements".
class PXMCorrespondenceNoticeListVC : public PXMCorrespondenceListVC {
public:
    PXMCorrespondenceNoticeListVC() = default;

    // ViewController overrides:
    void viewDidLoad() override;

protected:
    // PXMCorrespondenceListVC overrides:
    void getListData() override;
    void didShowAnswer(const PXMResponseResult& response) override;
};
