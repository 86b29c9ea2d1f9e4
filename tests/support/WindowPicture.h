#pragma once

#include "Util/CommonKit.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Lays the key window out and writes it as NAME.png in the working folder,
// failing when it is missing or too small to show anything.
inline void writeWindowPicture(const std::string& name) {
    const auto window = CommonKit::keyWindow();
    ASSERT_TRUE(window);
    window->layoutIfNeeded();
    const auto file = std::filesystem::current_path() / (name + ".png");
    ASSERT_TRUE(window->writePng(file));
    EXPECT_GT(std::filesystem::file_size(file), 10000u) << name;
}
