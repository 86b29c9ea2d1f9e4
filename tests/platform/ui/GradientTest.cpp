/*
 * Checks how a Gradient arranges its stops on the line from 0 to 1 and which colour it gives
 * between, on and beyond them.
 */
#include "ui/graphics/Gradient.h"
#include "support/TestColors.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ui {
namespace {

using test::kBlue;
using test::kGreen;
using test::kRed;

TEST(GradientTest, SpreadsColoursEvenlyWithoutLocations) {
    const Gradient gradient({kRed, kGreen, kBlue});
    EXPECT_EQ(gradient.locations(), (std::vector<double>{0, 0.5, 1}));
    EXPECT_EQ(gradient.colorAt(0.5), kGreen);
    // Half way from red at 0 to green at 0.5.
    EXPECT_EQ(gradient.colorAt(0.25), Color::rgba(0.5, 0.5, 0));
    EXPECT_EQ(Gradient({kRed}).colorAt(0.7), kRed);
}

TEST(GradientTest, SortsStopsAndCutsLocationsToTheLine) {
    // Each colour moves with its location when sorted; 1.5 is cut to 1 and -0.2 to 0. At 0.2 the
    // colour is half way from red to green at 0.4.
    const Gradient gradient({kBlue, kRed, kGreen}, {1.5, -0.2, 0.4});
    EXPECT_EQ(gradient.colors(), (std::vector<Color>{kRed, kGreen, kBlue}));
    EXPECT_EQ(gradient.locations(), (std::vector<double>{0, 0.4, 1}));
    EXPECT_EQ(gradient.colorAt(0.2), Color::rgba(0.5, 0.5, 0));
    EXPECT_EQ(gradient.colorAt(-3), kRed);
    EXPECT_EQ(gradient.colorAt(3), kBlue);
}

TEST(GradientTest, TwoStopsAtOnePlaceMakeAHardStep) {
    const Gradient gradient({kRed, kRed, kBlue, kBlue}, {0, 0.5, 0.5, 1});
    EXPECT_EQ(gradient.colorAt(0.49), kRed);
    EXPECT_EQ(gradient.colorAt(0.51), kBlue);
}

TEST(GradientTest, RefusesMissingColoursAndMismatchedLocations) {
    // Both mistakes are refused on construction.
    EXPECT_THROW(Gradient({}), std::invalid_argument);
    EXPECT_THROW(Gradient({kRed, kBlue}, {0, 0.5, 1}), std::invalid_argument);
}

}  // namespace
}  // namespace ui
