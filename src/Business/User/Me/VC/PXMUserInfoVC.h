#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Base/PXMTitleValueRowItem.h"
#include "core/NotificationCenter.h"

#include <memory>
#include <string>
#include <vector>

// The signed-in user's profile ("/userinfo/home"): avatar, nickname, the
// legal name once known, phone, e-mail, region and user id. A tap on the
// avatar picks a square picture and uploads it as the profile photo, then
// stores its address with the user record; the nickname, phone, e-mail and
// region rows open their editors (an e-mail already held is proved first),
// and a region change rebuilds the rows. The phone and e-mail rows carry a red dot while that item is
// missing, until the user first leaves this page backwards. The rows follow
// every change of the session's record.
class PXMUserInfoVC : public PXMBaseTBVC {
public:
    static constexpr long kRowAvatar = 0;
    static constexpr long kRowNickname = 1;
    static constexpr long kRowPhone = 2;
    static constexpr long kRowEmail = 3;
    static constexpr long kRowRegion = 4;
    static constexpr long kRowUserId = 5;
    static constexpr long kRowRealName = 6;
    static constexpr int kAvatarTag = 1000;
    static constexpr uint64_t kProfilePhotoUploadType = 0;
    static constexpr const char* kAvatarReuseIdentifier = "identifer-avatar";

    PXMUserInfoVC();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    const std::vector<std::shared_ptr<PXMTitleValueRowItem>>& rows() const { return rows_; }
    bool showMobileBadge() const;
    bool showEmailBadge() const;
    // Stores the uploaded picture's address as the user's avatar.
    void updateUserInfoWithProfilePhoto(const std::string& address);

    // TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void onInitDataSource();
    void onAvatarAction();
    // The editor a tap on the row opens; none for the avatar, user id and legal name.
    std::shared_ptr<ui::ViewController> editorOfRow(long type);
    std::string valueOfRow(long type) const;

    std::vector<std::shared_ptr<PXMTitleValueRowItem>> rows_;
    core::NotificationCenter::Token userInfoObserver_;
};
