#include "ui/kit/PhotoPicker.h"

#include "core/RunLoop.h"
#include "support/ManualClockTest.h"
#include "support/TemporaryFolder.h"
#include "ui/controller/ViewController.h"
#include "ui/kit/PhotoChooser.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The desktop's file chooser as the picker sees it: it remembers what it
// was asked and the person's answer is given by the test.
class AnsweredChooser final : public kit::PhotoChooser {
public:
    void choose(int maxCount, Completion completion) override {
        asked.push_back(maxCount);
        pending = std::move(completion);
    }
    void answer(const std::vector<std::filesystem::path>& files) {
        Completion completion = std::move(pending);
        pending = nullptr;
        if (completion) completion(files);
    }

    std::vector<int> asked;
    Completion pending;
};

std::filesystem::path writePicture(const std::filesystem::path& file, int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgb(context, 0.1, 0.5, 0.9);
    cairo_paint(context);
    cairo_destroy(context);
    cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    return file;
}

class PhotoPickerTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        picker().reset();
        picker().setChooser(chooser);
    }
    void TearDown() override {
        picker().reset();
        ManualClockTest::TearDown();
    }
    static kit::PhotoPicker& picker() { return kit::PhotoPicker::shared(); }
    // Shows a sheet; the pictures it reports land in picked.
    void show(int maxSelect, bool edit) {
        picker().configuration().maxSelectCount = maxSelect;
        picker().configuration().editAfterSelect = edit;
        picker().showPreview(presenter, true, [this](const std::vector<ui::ImagePtr>& images) { picked = images; });
    }

    TemporaryFolder folder;
    std::shared_ptr<AnsweredChooser> chooser = std::make_shared<AnsweredChooser>();
    std::shared_ptr<ui::ViewController> presenter = std::make_shared<ui::ViewController>();
    std::optional<std::vector<ui::ImagePtr>> picked;
};

// The chosen files become the picked pictures, in the order chosen, up to
// the sheet's count; a file that is no picture is left out.
TEST_F(PhotoPickerTest, TheChosenFilesArePickedInOrderUpToTheCount) {
    const auto wide = writePicture(folder.path() / "wide.png", 60, 20);
    const auto tall = writePicture(folder.path() / "tall.png", 20, 60);
    const auto square = writePicture(folder.path() / "square.png", 30, 30);
    std::ofstream(folder.path() / "notes.png") << "not a picture";
    show(2, false);
    ASSERT_EQ(chooser->asked, std::vector<int>{2});
    EXPECT_TRUE(picker().isShowing());

    chooser->answer({folder.path() / "notes.png", tall, wide, square});
    ASSERT_TRUE(picked.has_value());
    ASSERT_EQ(picked->size(), 2u);
    EXPECT_EQ((*picked)[0]->pixelWidth(), 20);
    EXPECT_EQ((*picked)[1]->pixelWidth(), 60);
    EXPECT_FALSE(picker().isShowing());
}

// An avatar's editor is confirmed with the chosen picture as it is.
TEST_F(PhotoPickerTest, AnAvatarGoesThroughTheEditorWithTheChosenPicture) {
    show(1, true);
    chooser->answer({writePicture(folder.path() / "face.png", 40, 40)});
    ASSERT_TRUE(picked.has_value());
    ASSERT_EQ(picked->size(), 1u);
    EXPECT_EQ(picked->front()->pixelWidth(), 40);
    EXPECT_FALSE(picker().isShowing());
}

// Cancelling, or choosing nothing readable, reports nothing and closes the sheet.
TEST_F(PhotoPickerTest, ACancelledChooserReportsNothing) {
    std::ofstream(folder.path() / "broken.jpg") << "garbage";
    for (const std::vector<std::filesystem::path>& answer :
         {std::vector<std::filesystem::path>{}, std::vector<std::filesystem::path>{folder.path() / "broken.jpg"}}) {
        show(9, false);
        chooser->answer(answer);
        EXPECT_FALSE(picked.has_value());
        EXPECT_FALSE(picker().isShowing());
    }
}

// A sheet shown again asks again; the first chooser's late answer is stale.
TEST_F(PhotoPickerTest, AReplacedSheetIgnoresTheEarlierChoosersAnswer) {
    show(1, false);
    auto first = std::move(chooser->pending);
    show(1, false);
    ASSERT_EQ(chooser->asked.size(), 2u);
    first({writePicture(folder.path() / "late.png", 10, 10)});
    EXPECT_FALSE(picked.has_value());
    EXPECT_TRUE(picker().isShowing());
    chooser->answer({writePicture(folder.path() / "chosen.png", 12, 12)});
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->front()->pixelWidth(), 12);
}

// Scripted pictures (journeys and tests) go before the desktop's chooser.
TEST_F(PhotoPickerTest, ScriptedPicturesGoBeforeTheChooser) {
    cairo_surface_t* scripted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 14, 14);
    picker().setScriptedPictures({ui::Image::fromSurface(scripted, 1)});
    cairo_surface_destroy(scripted);
    show(1, false);
    EXPECT_TRUE(chooser->asked.empty());
    core::RunLoop::main().drain();
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->front()->pixelWidth(), 14);
}

}  // namespace
