/*
 * Derives a per-user storage key from the shared user manager's state at the moment of the call,
 * so a key kept across a login change still names the earlier owner.
 */
#include "Extension/NSString+Common.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/SafeStringsJoin.h"

namespace {

constexpr const char* kSignedOutOwner = "UNLOGIN";

}  // namespace

std::string JoinUserIDAfterLastCharacter(const std::string& key) {
    const auto& user = PXMUserManager::sharedManager().user();
    const bool known = user && user->userId && !user->userId->empty();
    return SafeStringsJoin({key, "_", known ? *user->userId : std::string(kSignedOutOwner)});
}
