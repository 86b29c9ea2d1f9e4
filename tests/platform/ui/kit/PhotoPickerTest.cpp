#include "ui/kit/PhotoPicker.h"

#include "core/RunLoop.h"
#include "support/TestPicture.h"
#include "ui/controller/ViewController.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PhotoPickerTest : public ::testing::Test {
protected:
    void TearDown() override { kit::PhotoPicker::shared().reset(); }

    static ui::ImagePtr picture() {
        const std::string png = pngOfColor(ui::Color{0.2, 0.4, 0.8, 1}, 4, 4);
        return ui::Image::fromData(std::vector<uint8_t>(png.begin(), png.end()));
    }

    kit::PhotoPicker& picker = kit::PhotoPicker::shared();
    std::shared_ptr<ui::ViewController> presenter = std::make_shared<ui::ViewController>();
};

// A journey chooses a file: every sheet shown is answered with it once the
// run loop turns, through the editor too, and not before the sheet shows.
TEST_F(PhotoPickerTest, AnAnswerGivenBeforehandPicksThePictureForEverySheet) {
    const auto chosen = picture();
    picker.answerEverySheetWith(chosen);
    core::RunLoop::main().drain();

    for (const bool edit : {false, true}) {
        picker.configuration().editAfterSelect = edit;
        std::vector<ui::ImagePtr> reported;
        picker.showPreview(presenter, true, [&reported](const auto& images) { reported = images; });
        EXPECT_TRUE(picker.isShowing()) << "edit " << edit;
        EXPECT_TRUE(reported.empty()) << "edit " << edit;
        core::RunLoop::main().drain();
        ASSERT_EQ(reported.size(), 1u) << "edit " << edit;
        EXPECT_EQ(reported[0], chosen) << "edit " << edit;
        EXPECT_FALSE(picker.isShowing()) << "edit " << edit;
    }
}

TEST_F(PhotoPickerTest, ASheetClosedBeforeTheAnswerReportsNothing) {
    picker.answerEverySheetWith(picture());
    bool reported = false;
    picker.showPreview(presenter, true, [&reported](const auto&) { reported = true; });
    picker.cancel();
    core::RunLoop::main().drain();
    EXPECT_FALSE(reported);
}

}  // namespace
