#include "IntegrationBrokerTest.h"

#include "Info/PXMSystemProfile.h"
#include "Util/Version/PXMVersionUpdateManager.h"
#include "core/RunLoop.h"
#include "ui/controller/ViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kVersionCheckIntegrationUpdatePath = "/front/common/update";
constexpr const char* kLatestText = "You are using the latest version";

// What the check showed, in order.
struct Shown {
    std::vector<std::string> steps;
    std::vector<PXMVersionDTO> alerts;
    std::vector<ui::ViewController*> screens;
};

class VersionCheckIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        PXMVersionUpdateManager::Presenter presenter;
        presenter.showLoading = [this](const auto& screen) { record("loading", screen); };
        presenter.hideLoading = [this](const auto& screen) { record("hidden", screen); };
        presenter.showText = [this](const auto& screen, const std::string& text) { record("text " + text, screen); };
        presenter.showVersionUpdateAlert = [this](const auto& screen, const PXMVersionDTO& record, bool disableClose,
                                                  auto) {
            this->record(disableClose ? "forced alert" : "alert", screen);
            shown_.alerts.push_back(record);
        };
        PXMVersionUpdateManager::setPresenter(std::move(presenter));
    }
    void TearDown() override {
        PXMVersionUpdateManager::setPresenter(PXMVersionUpdateManager::standardPresenter());
        IntegrationBrokerTest::TearDown();
    }

    void record(std::string step, const PXMVersionUpdateManager::Controller& screen) {
        shown_.steps.push_back(std::move(step));
        shown_.screens.push_back(screen.get());
    }
    static void answerVersions(TestAnswer answer) {
        broker().on("GET", kVersionCheckIntegrationUpdatePath, [answer](const TestBrokerRequest&) { return answer; });
    }
    static Json versions(const std::string& minimum, const std::string& latest) {
        return {{"currentVersion", latest}, {"minVersion", minimum}, {"info", "1. Faster\n2. Safer"},
                {"url", "https://www.example.com/app"}};
    }
    void check(int64_t delaySeconds, bool showLoading, std::optional<std::string> text) {
        PXMVersionUpdateManager::checkVersionUpdateOnController(screen_, delaySeconds, showLoading, text);
        advance(delaySeconds * 1000);
        waitFor([this] { return std::find(shown_.steps.begin(), shown_.steps.end(), "hidden") != shown_.steps.end(); });
        core::runUntil([] { return false; }, 100);
    }

    const std::shared_ptr<ui::ViewController> screen_ = std::make_shared<ui::ViewController>();
    const std::string installed_ = PXMSystemProfile::appVersion();
    Shown shown_;
};

TEST_F(VersionCheckIntegrationTest, LoadingShowsThroughTheDelayAndUntilTheAnswer) {
    answerVersions(TestBroker::envelope(200, "success", versions(installed_, installed_ + ".1"), 500));

    PXMVersionUpdateManager::checkVersionUpdateOnController(screen_, 3, true, std::nullopt);
    EXPECT_EQ(shown_.steps, std::vector<std::string>{"loading"});
    advance(2999);
    core::runUntil([] { return false; }, 100);
    EXPECT_EQ(broker().lastRequest(kVersionCheckIntegrationUpdatePath), nullptr);

    advance(1);
    waitFor([] { return broker().lastRequest(kVersionCheckIntegrationUpdatePath) != nullptr; });
    core::runUntil([] { return false; }, 100);
    EXPECT_EQ(shown_.steps, std::vector<std::string>{"loading"});  // the answer is still on its way

    advance(500);
    waitFor([this] { return shown_.steps.size() == 3; });
    EXPECT_EQ(shown_.steps, (std::vector<std::string>{"loading", "hidden", "alert"}));
    EXPECT_EQ(shown_.screens, std::vector<ui::ViewController*>(3, screen_.get()));
    ASSERT_EQ(shown_.alerts.size(), 1u);
    EXPECT_EQ(shown_.alerts[0].currentVersion, installed_ + ".1");
    EXPECT_EQ(shown_.alerts[0].info, "1. Faster\n2. Safer");
    EXPECT_EQ(shown_.alerts[0].url, "https://www.example.com/app");
    EXPECT_EQ(broker().lastRequest(kVersionCheckIntegrationUpdatePath)->recorded.method, "GET");
}

TEST_F(VersionCheckIntegrationTest, AMinimumAboveTheInstalledVersionOffersTheUpdate) {
    answerVersions(TestBroker::envelope(200, "success", versions(installed_ + ".1", installed_)));
    check(0, true, kLatestText);
    EXPECT_EQ(shown_.steps, (std::vector<std::string>{"loading", "hidden", "alert"}));
}

TEST_F(VersionCheckIntegrationTest, TheLatestVersionInstalledShowsTheGivenTextOnly) {
    answerVersions(TestBroker::envelope(200, "success", versions(installed_, installed_)));
    check(0, true, kLatestText);
    EXPECT_EQ(shown_.steps, (std::vector<std::string>{"loading", "hidden", std::string("text ") + kLatestText}));

    shown_ = {};
    check(0, false, std::nullopt);
    EXPECT_EQ(shown_.steps, std::vector<std::string>{"hidden"});
}

TEST_F(VersionCheckIntegrationTest, AFailedCheckShowsNothingNotEvenTheText) {
    const std::vector<std::pair<std::string, TestAnswer>> failures = {
        {"server failure", TestBroker::envelope(500, "busy", versions(installed_, installed_ + ".1"))},
        {"no record", TestBroker::envelope(200, "success")},
        {"a list", TestBroker::envelope(200, "success", Json::array({versions(installed_, installed_ + ".1")}))},
        {"no JSON", TestAnswer{200, {}, "<html></html>"}},
        {"HTTP error", TestAnswer{500, {}, "down"}},
    };
    for (const auto& [name, answer] : failures) {
        shown_ = {};
        answerVersions(answer);
        check(0, true, kLatestText);
        EXPECT_EQ(shown_.steps, (std::vector<std::string>{"loading", "hidden"})) << name;
    }
}

TEST_F(VersionCheckIntegrationTest, AScreenGoneBeforeTheAnswerGetsNothing) {
    answerVersions(TestBroker::envelope(200, "success", versions(installed_, installed_ + ".1"), 200));
    auto screen = std::make_shared<ui::ViewController>();
    PXMVersionUpdateManager::checkVersionUpdateOnController(screen, 0, false, kLatestText);
    advance(0);
    waitFor([] { return broker().lastRequest(kVersionCheckIntegrationUpdatePath) != nullptr; });
    screen.reset();
    advance(200);
    core::runUntil([] { return false; }, 300);
    EXPECT_TRUE(shown_.steps.empty());
}

}  // namespace
