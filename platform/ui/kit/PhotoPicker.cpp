/*
 * Holds at most one request at a time and carries it from being shown to its completion or to a
 * silent close. Pictures come from the scripted list on a later turn of the main loop, from the
 * chooser's answer, or from a direct call, and all of them pass through pick. That either finishes
 * the request or marks it as editing, after which finishEditing ends it.
 */
#include "ui/kit/PhotoPicker.h"

#include "core/RunLoop.h"
#include "core/SmallFile.h"
#include "ui/kit/PhotoChooser.h"
#include "ui/controller/ViewController.h"

#include <algorithm>

namespace kit {

namespace {

// The largest picture file taken: far beyond any photo, short of what
// would strain the memory.
constexpr std::size_t kLargestPictureBytes = 64u << 20;

}  // namespace

PhotoPicker& PhotoPicker::shared() {
    static PhotoPicker picker;
    return picker;
}

void PhotoPicker::showPreview(const std::shared_ptr<ui::ViewController>& presenter, bool animated,
                              Completion completion) {
    (void)animated;
    if (access_ == PhotoLibraryAccess::denied) {
        ++deniedCount_;
        return;
    }
    // The configuration is copied here, so later changes to the shared settings do not reach a
    // sheet already showing.
    request_ = std::make_unique<Request>(Request{presenter, configuration_, std::move(completion)});
    const uint64_t sheet = ++sheets_;
    if (!scriptedPictures_.empty()) {
        core::dispatchMain([this] { pickScriptedPictures(); });
    } else if (chooser_) {
        chooser_->choose(request_->configuration.maxSelectCount,
                         [this, sheet](const std::vector<std::filesystem::path>& files) { chosen(sheet, files); });
    }
}

void PhotoPicker::chosen(uint64_t sheet, const std::vector<std::filesystem::path>& files) {
    // The number tells a late answer from the current one: if sheet 1 is replaced by sheet 2, an
    // answer carrying 1 is dropped. After a cancel the number still matches, so the request is
    // checked too.
    if (!request_ || sheet != sheets_) return;
    std::vector<ui::ImagePtr> images;
    for (const auto& file : files) {
        // A file that is no picture after all, or too large for one, is left out.
        const core::SmallFile read = core::SmallFile::read(file, kLargestPictureBytes);
        if (read.status != core::SmallFile::Status::Read) continue;
        const auto* bytes = reinterpret_cast<const uint8_t*>(read.contents.data());
        if (auto image = ui::Image::fromData({bytes, read.contents.size()})) images.push_back(std::move(image));
    }
    if (images.empty()) return cancel();
    // Kept before the vector is moved away, because the editor may still need it.
    const ui::ImagePtr first = images.front();
    pick(std::move(images));
    if (isEditing()) finishEditing(first);
}

void PhotoPicker::pickScriptedPictures() {
    if (scriptedPictures_.empty()) return;
    pick(scriptedPictures_);
    if (isEditing()) finishEditing(scriptedPictures_.front());
}

std::shared_ptr<ui::ViewController> PhotoPicker::presenter() const {
    return request_ ? request_->presenter.lock() : nullptr;
}

const PhotoPickerConfiguration& PhotoPicker::shownConfiguration() const {
    static const PhotoPickerConfiguration none;
    return request_ ? request_->configuration : none;
}

void PhotoPicker::pick(std::vector<ui::ImagePtr> images) {
    if (!request_ || request_->editing || images.empty()) return;
    // A negative maximum becomes 0 before the cast, which would otherwise turn it into a huge
    // limit. With a maximum of 9, twelve pictures are cut to the first nine; with 0, nothing is
    // picked and the sheet stays open.
    const auto limit = static_cast<std::size_t>(std::max(request_->configuration.maxSelectCount, 0));
    if (images.size() > limit) images.resize(limit);
    if (images.empty()) return;
    if (request_->configuration.editAfterSelect) {
        request_->editing = true;
        return;
    }
    finish(images);
}

void PhotoPicker::finishEditing(ui::ImagePtr edited) {
    if (!request_ || !request_->editing || !edited) return;
    finish({std::move(edited)});
}

void PhotoPicker::cancel() { request_.reset(); }

void PhotoPicker::reset() {
    configuration_ = {};
    access_ = PhotoLibraryAccess::authorized;
    deniedCount_ = 0;
    scriptedPictures_.clear();
    chooser_.reset();
    request_.reset();
}

// Needs a request to be present, which both callers check first.
void PhotoPicker::finish(const std::vector<ui::ImagePtr>& images) {
    // The sheet is gone before the completion runs, which may show another.
    const auto request = std::move(request_);
    if (request->completion) request->completion(images);
}

}  // namespace kit
