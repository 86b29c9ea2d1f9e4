#include "Business/Other/Test/PXMTestVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/PXMDeploymentSettings.h"
#include "core/Pasteboard.h"
#include "core/UserDefaults.h"
#include "ui/controller/AlertAction.h"
#include "ui/controller/AlertController.h"
#include "ui/controls/TextField.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

// The developer build's web addresses, from the "developer" object of the
// settings file ("h5TestUrl", "h5LocalUrl"); empty when not given.
std::string developerAddress(const char* key) {
    std::ifstream stream(PXMDeploymentSettings::settingsFile());
    const auto json = nlohmann::json::parse(stream, nullptr, false);
    if (!json.is_object() || !json.contains("developer") || !json["developer"].is_object()) return {};
    const auto& developer = json["developer"];
    return developer.contains(key) && developer[key].is_string() ? developer[key].get<std::string>() : std::string();
}

std::vector<PXMTestTableVC::Row> settingsTestRows() {
    return {{1, "H5测试服", developerAddress("h5TestUrl")},
            {2, "H5自定义", developerAddress("h5LocalUrl")},
            {3, "测试分享", ""},
            {4, "复制所有的UserDefaults", ""}};
}

}  // namespace

PXMTestVC::PXMTestVC() : PXMTestTableVC("PXMBaseTVCL", settingsTestRows(), true) {}

// The in-app web page, the share sheet and the user record that the other
// rows use are added here as they are built.
void PXMTestVC::didSelectRow(const Row& row, int index) {
    (void)index;
    if (row.type == 2) askForAddress(row.value);
    if (row.type == 4) copyUserDefaults();
}

// The per-user preferences are the keys that begin with the user's id.
void PXMTestVC::copyUserDefaults() {
    const auto& user = PXMUserManager::sharedManager().user();
    const std::optional<std::string> userId = user ? user->userId : std::nullopt;
    std::string text;
    const nlohmann::json stored = core::UserDefaults::standard().dictionaryRepresentation();
    if (userId && !userId->empty()) {
        for (const auto& [key, value] : stored.items()) {
            if (key.rfind(*userId, 0) != 0) continue;
            text += key + ": " + (value.is_string() ? value.get<std::string>() : value.dump()) + "\n";
        }
    }
    core::Pasteboard::general().setString(text);
    showHUDMessage(*view(), kCopiedText);
}

void PXMTestVC::askForAddress(const std::string& address) {
    auto alert = std::make_shared<ui::AlertController>(std::nullopt, std::nullopt, ui::AlertControllerStyle::alert);
    alert->addTextField([address](ui::TextField& field) { field.setText(address); });
    alert->addAction(std::make_shared<ui::AlertAction>(kConfirmTitle, ui::AlertActionStyle::defaultStyle));
    presentViewController(alert, true);
}
