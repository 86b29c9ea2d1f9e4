#include "Business/Other/Test/PXMTestVC.h"

#include "Info/PXMDeploymentSettings.h"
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

std::vector<PXMTestTableVC::Row> testRows() {
    return {{1, "H5测试服", developerAddress("h5TestUrl")},
            {2, "H5自定义", developerAddress("h5LocalUrl")},
            {3, "测试分享", ""},
            {4, "复制所有的UserDefaults", ""}};
}

}  // namespace

PXMTestVC::PXMTestVC() : PXMTestTableVC("PXMBaseTVCL", testRows(), true) {}

// The in-app web page, the share sheet and the user record that the other
// rows use are added here as they are built.
void PXMTestVC::didSelectRow(const Row& row, int index) {
    (void)index;
    if (row.type == 2) p_askForAddress(row.value);
}

void PXMTestVC::p_askForAddress(const std::string& address) {
    auto alert = std::make_shared<ui::AlertController>(std::nullopt, std::nullopt, ui::AlertControllerStyle::alert);
    alert->addTextField([address](ui::TextField& field) { field.setText(address); });
    alert->addAction(std::make_shared<ui::AlertAction>(kConfirmTitle, ui::AlertActionStyle::defaultStyle));
    presentViewController(alert, true);
}
