#pragma once

#include "ui/graphics/Image.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class ViewController;
}

namespace kit {

class PhotoChooser;

// Settings every picker of the process shares: a change holds for every
// later picker until it is changed again.
struct PhotoPickerConfiguration {
    std::string languageCode = "en";
    int maxSelectCount = 9;
    int maxPreviewCount = 20;
    bool allowSelectVideo = true;
    // Opens the editor right after a picture is picked (to crop an avatar).
    bool editAfterSelect = false;
    // Shows a camera cell inside the library.
    bool allowTakePhotoInLibrary = true;
};

// Whether the person let the application reach the photo library.
enum class PhotoLibraryAccess { authorized, denied };

// The photo picker and editor. On a desktop (a chooser installed by the
// window host) a shown sheet opens the desktop's file chooser on the user's
// pictures: the pictures chosen are picked, and the editor, when it opens,
// is confirmed with the first picture as it is; a cancelled chooser closes
// the sheet and reports nothing. Without a chooser (headless, in tests) the
// sheet waits for a test to act as the person would: pick pictures, finish
// editing, cancel. Given scripted pictures (a journey of the developer
// client, a test) every sheet picks them itself on the next turn of the run
// loop, as soon as it shows, and confirms the editor with the first; they
// go before any chooser. With the library's access denied, the sheet does
// not show and nothing is reported, as the platform does. No camera is
// offered here: this platform takes no photos.
class PhotoPicker {
public:
    using Completion = std::function<void(const std::vector<ui::ImagePtr>& images)>;

    static PhotoPicker& shared();

    PhotoPickerConfiguration& configuration() { return configuration_; }

    // Shows the preview sheet (recent photos with album and camera actions)
    // over the presenting screen. A sheet already showing is replaced.
    void showPreview(const std::shared_ptr<ui::ViewController>& presenter, bool animated, Completion completion);

    bool isShowing() const { return request_ != nullptr; }
    bool isEditing() const { return request_ && request_->editing; }
    // The screen the showing sheet was presented over.
    std::shared_ptr<ui::ViewController> presenter() const;
    // The settings the showing sheet was opened with.
    const PhotoPickerConfiguration& shownConfiguration() const;

    // The person confirms these pictures, in the order chosen; more than the
    // maximum count are not taken. With editing after picking, the editor
    // opens on the first picture instead and the sheet waits for it.
    void pick(std::vector<ui::ImagePtr> images);
    // The person confirms the edited picture.
    void finishEditing(ui::ImagePtr edited);
    // The person closes the sheet or the editor: nothing is reported.
    void cancel();

    PhotoLibraryAccess access() const { return access_; }
    void setAccess(PhotoLibraryAccess access) { access_ = access; }
    // How many sheets were refused for want of access.
    int deniedCount() const { return deniedCount_; }

    // The pictures every later sheet picks; none leaves sheets waiting.
    void setScriptedPictures(std::vector<ui::ImagePtr> images) { scriptedPictures_ = std::move(images); }
    // The desktop's file chooser; none leaves sheets waiting for a test.
    void setChooser(std::shared_ptr<PhotoChooser> chooser) { chooser_ = std::move(chooser); }

    // Back to the default settings, full access, no scripted pictures, no chooser and no sheet.
    void reset();

private:
    struct Request {
        std::weak_ptr<ui::ViewController> presenter;
        PhotoPickerConfiguration configuration;
        Completion completion;
        bool editing = false;
    };

    PhotoPicker() = default;
    void finish(const std::vector<ui::ImagePtr>& images);
    void pickScriptedPictures();
    // The chooser answered for the sheet of that number.
    void chosen(uint64_t sheet, const std::vector<std::filesystem::path>& files);

    PhotoPickerConfiguration configuration_;
    PhotoLibraryAccess access_ = PhotoLibraryAccess::authorized;
    int deniedCount_ = 0;
    std::vector<ui::ImagePtr> scriptedPictures_;
    std::shared_ptr<PhotoChooser> chooser_;
    std::unique_ptr<Request> request_;
    // Counts the sheets shown: a chooser's answer for a replaced one is stale.
    uint64_t sheets_ = 0;
};

}  // namespace kit
