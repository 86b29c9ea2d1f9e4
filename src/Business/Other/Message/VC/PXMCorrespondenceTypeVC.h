#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <cstdint>
#include <optional>


// The message centre's entry: one row for the broker's announcements and one
// per message type of the user, each with a red badge of its unread count.
// A row opens the announcement list or the type's message list; coming
// back clears the tapped row's badge. Both loads run once, when the screen
// loads.
class PXMCorrespondenceTypeVC : public PXMBaseTBVC {
public:
    static constexpr double kRowHeight = 49;

    int64_t noticeUnreadCount() const { return noticeUnreadCount_; }

    // ViewController overrides:
    void viewDidLoad() override;

    // PXMBaseVC overrides:
    bool pxm_navigationShadowImageHidden() const override { return false; }

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

    // TableViewDelegate overrides:
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    static constexpr int kSectionNotice = 0;
    static constexpr int kSectionTypes = 1;

    void getDataList();
    void p_getNoticeUnreadCount();
    void openMessageType(std::size_t index);
    void openNotices();

    int64_t noticeUnreadCount_ = 0;
};
