#pragma once

#include "support/SignedInAppTest.h"

#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "support/TestBrokerUsers.h"
#include "ui/controller/NavigationController.h"

#include <optional>

// The app started against the broker, in English, with the broker's sample
// user signed in; afterwards the current stack goes back to its root, so the
// screens a test pushed are gone before the app is.
class SampleUserAppTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        BundleEx::setLanguage("en");
        signIn(TestBrokerUsers::kSampleUserId);
    }
    void TearDown() override {
        if (const auto navigation = CommonKit::currentNavigationViewController()) {
            navigation->popToRootViewController(false);
        }
        core::RunLoop::main().drain();
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }
};
