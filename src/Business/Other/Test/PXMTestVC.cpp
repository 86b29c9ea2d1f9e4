#include "Business/Other/Test/PXMTestVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Share/UIViewController+Share.h"
#include "Business/Other/Test/PXMDeveloperDepositEntries.h"
#include "Business/Other/Test/PXMDeveloperScreenEntries.h"
#include "Business/Other/Test/PXMDeveloperWithdrawalEntries.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/PXMDeploymentSettings.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "core/Pasteboard.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controller/AlertAction.h"
#include "ui/controller/AlertController.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/TextField.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

// The developer build's web addresses, from the "developer" object of the
// settings file ("h5TestUrl", "h5LocalUrl"); empty when not given.
std::string developerAddress(const char* key) {
    nlohmann::json json;
    try {
        json = PXMDeploymentSettings::settingsObject(PXMDeploymentSettings::settingsFile());
    } catch (const std::runtime_error&) {
        return {};
    }
    if (!json.contains("developer") || !json["developer"].is_object()) return {};
    const auto& developer = json["developer"];
    return developer.contains(key) && developer[key].is_string() ? developer[key].get<std::string>() : std::string();
}

// The rows of type 5 open their link: a pop-up, or a funding screen filled
// with what the broker answers.
constexpr int kLinkRow = 5;

// The share test's text; its picture and link are the developer settings
// "shareImageUrl" and "shareUrl".
constexpr const char* kShareTestTitle = "这个是标题";

std::vector<PXMTestTableVC::Row> settingsTestRows() {
    return {{1, "H5测试服", developerAddress("h5TestUrl")},
            {2, "H5自定义", developerAddress("h5LocalUrl")},
            {3, "测试分享", ""},
            {4, "复制所有的UserDefaults", ""},
            {kLinkRow, "Account opened pop-up", PXMDeveloperDepositEntries::kAccountOpenedLink},
            {kLinkRow, "Deposit arrived pop-up", PXMDeveloperDepositEntries::kDepositArrivedLink},
            {kLinkRow, "Position opened pop-up", PXMDeveloperDepositEntries::kPositionOpenedLink},
            {kLinkRow, "Bank transfer order", PXMDeveloperDepositEntries::kRemitOrderLink},
            {kLinkRow, "Bank transfer report", PXMDeveloperDepositEntries::kRemitReportLink},
            {kLinkRow, "Saved cards for a deposit", PXMDeveloperDepositEntries::kCardListLink},
            {kLinkRow, "Card deposit sheet", PXMDeveloperDepositEntries::kCardSheetLink},
            {kLinkRow, "Withdrawal amount", PXMDeveloperWithdrawalEntries::kAmountLink},
            {kLinkRow, "Withdrawal sheet", PXMDeveloperWithdrawalEntries::kConfirmLink},
            {kLinkRow, "Trading statistics", PXMDeveloperScreenEntries::kStatisticsLink}};
}

}  // namespace

PXMTestVC::PXMTestVC() : PXMTestTableVC("PXMBaseTVCL", settingsTestRows(), true) {}

void PXMTestVC::didSelectRow(const Row& row, int index) {
    (void)index;
    if (row.type == 1) pushWebPage(row.value);
    if (row.type == 2) askForAddress(row.value);
    if (row.type == 3) shareTest();
    if (row.type == 4) copyUserDefaults();
    if (row.type == kLinkRow) PXMRouter::openURLString(row.value);
}

void PXMTestVC::pushWebPage(const std::string& address) {
    if (const auto stack = navigationController()) stack->pushViewController(PXMWebViewVC::create(address, std::nullopt), true);
}

void PXMTestVC::shareTest() {
    // Without the settings the sheet shares the text alone.
    const std::string image = developerAddress("shareImageUrl");
    const std::string link = developerAddress("shareUrl");
    shareWithTitleImageUrl(*this, std::string(kShareTestTitle), image.empty() ? std::nullopt : std::optional(image),
                           link.empty() ? std::nullopt : std::optional(link));
}

// The per-user preferences are stored under "<key>_<user id>"
// (JoinUserIDAfterLastCharacter): the entries whose key ends so.
void PXMTestVC::copyUserDefaults() {
    const auto& user = PXMUserManager::sharedManager().user();
    const std::optional<std::string> userId = user ? user->userId : std::nullopt;
    std::string text;
    const nlohmann::json stored = core::UserDefaults::standard().dictionaryRepresentation();
    if (userId && !userId->empty()) {
        const std::string suffix = "_" + *userId;
        for (const auto& [key, value] : stored.items()) {
            if (key.size() <= suffix.size() || key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0) {
                continue;
            }
            text += key + ": " + (value.is_string() ? value.get<std::string>() : value.dump()) + "\n";
        }
    }
    core::Pasteboard::general().setString(text);
    showHUDMessage(*view(), kCopiedText);
}

void PXMTestVC::askForAddress(const std::string& address) {
    auto alert = std::make_shared<ui::AlertController>(std::nullopt, std::nullopt, ui::AlertControllerStyle::alert);
    alert->addTextField([address](ui::TextField& field) { field.setText(address); });
    const std::weak_ptr<ui::AlertController> weakAlert = alert;
    alert->addAction(std::make_shared<ui::AlertAction>(
        kConfirmTitle, ui::AlertActionStyle::defaultStyle, core::weakCallback(this, [weakAlert](PXMTestVC& screen, ui::AlertAction&) {
            const auto asked = weakAlert.lock();
            if (asked && !asked->textFields().empty()) screen.pushWebPage(asked->textFields().front()->text());
        })));
    presentViewController(alert, true);
}
