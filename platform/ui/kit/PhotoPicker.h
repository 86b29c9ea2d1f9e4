#pragma once

#include "ui/graphics/Image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class ViewController;
}

namespace kit {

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

// Stand-in for the photo picker and editor: this machine has no photo
// library to browse, so a shown preview sheet waits for a test (or the host)
// to act as the person would: pick pictures, finish editing, cancel. With
// the library's access denied, the sheet does not show and nothing is
// reported, as the platform does.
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

    // Every sheet shown from now on is answered with this picture once the
    // run loop turns, as a person picking it (and confirming the editor)
    // would: how the developer client's journeys choose a file. None stops
    // answering.
    void answerEverySheetWith(ui::ImagePtr picture) { answer_ = std::move(picture); }

    // Back to the default settings, full access, no sheet and no answer.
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

    PhotoPickerConfiguration configuration_;
    PhotoLibraryAccess access_ = PhotoLibraryAccess::authorized;
    int deniedCount_ = 0;
    std::unique_ptr<Request> request_;
    ui::ImagePtr answer_;
    int64_t sheetsShown_ = 0;
};

}  // namespace kit
