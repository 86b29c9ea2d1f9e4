/*
 * Runs PXMPhotoAlbumSaver against a recording album installed as the shared one, and checks both
 * what the album holds and what the completion is told. The save helper starts a save, checks that
 * no answer has come yet, then drains the main run loop to let it arrive. Messages are compared as
 * literal text, so the fixture pins the language first.
 */
#include "Util/PXMPhotoAlbumSaver.h"

#include "Info/BundleEx.h"
#include "core/PhotoAlbum.h"
#include "core/RecordingPhotoAlbum.h"
#include "core/RunLoop.h"
#include "ui/graphics/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

class PXMPhotoAlbumSaverTest : public ::testing::Test {
protected:
    void SetUp() override {
        BundleEx::setLanguage("en");
        core::PhotoAlbum::setShared(album);
    }
    void TearDown() override {
        core::PhotoAlbum::setShared(nullptr);
        BundleEx::setLanguage(std::nullopt);
    }

    // Saves and lets the album answer; the outer none means no answer came.
    std::optional<std::optional<std::string>> save(const ui::ImagePtr& picture) {
        // An outer value around an empty inner one is success; text inside is the failure.
        std::optional<std::optional<std::string>> outcome;
        // The completion writes to this local by reference, so it has to run in the drain below,
        // before the function returns.
        PXMPhotoAlbumSaver::savePicture(picture, [&](const std::optional<std::string>& failure) { outcome = failure; });
        EXPECT_FALSE(outcome) << "the completion ran inside the call";
        core::RunLoop::main().drain();
        return outcome;
    }

    std::shared_ptr<core::RecordingPhotoAlbum> album = std::make_shared<core::RecordingPhotoAlbum>();
};

TEST_F(PXMPhotoAlbumSaverTest, APictureIsKeptOrTheFailureSaysWhyInTheUsersLanguage) {
    const auto picture = ui::Image::named("icon_share_save");
    ASSERT_TRUE(picture);
    // in_place fills the outer optional and leaves the inner empty; a plain nullopt would mean
    // that no answer came.
    EXPECT_EQ(save(picture), std::optional<std::optional<std::string>>(std::in_place));
    ASSERT_EQ(album->saved().size(), 1U);
    EXPECT_TRUE(ui::Image::fromData(album->saved().front())) << "the album holds a PNG";

    album->setFailing(true);
    EXPECT_EQ(save(picture), std::optional<std::optional<std::string>>("The picture could not be saved. Please try again."));

    // No picture at all reaches no album and says so.
    album->setFailing(false);
    EXPECT_EQ(save(nullptr), std::optional<std::optional<std::string>>("There is no picture to save."));
    EXPECT_EQ(album->saved().size(), 1U);

    BundleEx::setLanguage("de");
    album->setFailing(true);
    EXPECT_EQ(save(picture), std::optional<std::optional<std::string>>(
                                 "Das Bild konnte nicht gespeichert werden. Bitte versuchen Sie es erneut."));
}

}  // namespace
