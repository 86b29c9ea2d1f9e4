#pragma once

#include "Util/CommonKit.h"
#include "integration/IntegrationBrokerTest.h"
#include "src_ui/ShownTexts.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// Lays the key window out, writes it as NAME.png in the run's scratch
// folder, and checks that each of texts (or patterns) shows on it whole, as
// a journey finds them.
inline void writeWindowPicture(const std::string& name, const std::vector<std::string>& texts) {
    SCOPED_TRACE(name);
    const auto window = CommonKit::keyWindow();
    ASSERT_TRUE(window);
    window->layoutIfNeeded();
    ASSERT_TRUE(window->writePng(IntegrationBrokerTest::scratchFolder() / (name + ".png")));
    expectShownWhole(texts);
}
