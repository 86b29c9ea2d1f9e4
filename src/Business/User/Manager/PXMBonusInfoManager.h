#pragma once

#include "Business/User/DTO/PXMWelcomeBonusInfoModel.h"
#include "core/NotificationCenter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The server's latest description of the welcome bonus, kept process-wide so
// that alerts across the application can name the amounts without asking
// the server themselves. Made at launch, when it fetches once.
//
// The description belongs to whoever is signed in: at every change of the
// signed-in user it is dropped and fetched again, and an answer to a fetch
// made for the previous user is not kept. A failed fetch keeps the last good
// description. Main thread only.
class PXMBonusInfoManager {
public:
    static PXMBonusInfoManager& sharedManager();

    PXMBonusInfoManager(const PXMBonusInfoManager&) = delete;
    PXMBonusInfoManager& operator=(const PXMBonusInfoManager&) = delete;

    // The last good description; none before the first good answer.
    const std::shared_ptr<const PXMWelcomeBonusInfoModel>& bonusInfoModel() const { return bonusInfoModel_; }
    // Fetches again ("GET" "/activity/welcome/bonusInfo", "latest" false);
    // completion runs once the answer is in, whatever it was.
    void getBonusWithCompletion(std::function<void()> completion);

private:
    friend class PXMBonusInfoManagerTestAccess;

    PXMBonusInfoManager();
    // Who the session says is signed in: nothing when signed out, else the
    // user's id (empty while the record is not yet known).
    static std::optional<std::string> signedInUser();
    void signedInUserMayHaveChanged();

    std::shared_ptr<const PXMWelcomeBonusInfoModel> bonusInfoModel_;
    std::optional<std::string> owner_;
    // Counts the changes of user, so that an answer for an earlier one is dropped.
    uint64_t generation_ = 0;
    core::NotificationCenter::Token loginObserver_;
    core::NotificationCenter::Token userObserver_;
};
