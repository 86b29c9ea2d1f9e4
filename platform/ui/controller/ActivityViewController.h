#pragma once

#include "ui/controller/AlertController.h"
#include "ui/graphics/Image.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

// One thing handed to the system share sheet: a text, a link or a picture.
struct ActivityItem {
    enum class Kind { text, url, image };
    Kind kind = Kind::text;
    // The text or the link; empty for a picture.
    std::string text;
    ImagePtr image;

    static ActivityItem textItem(std::string text) { return {Kind::text, std::move(text), nullptr}; }
    static ActivityItem urlItem(std::string url) { return {Kind::url, std::move(url), nullptr}; }
    static ActivityItem imageItem(ImagePtr image) { return {Kind::image, std::string(), std::move(image)}; }
};

// The words of the sheet's choices, in the application's language.
struct ActivityTitles {
    std::string copy;
    std::string saveImage;
    std::string cancel;
};

// The system share sheet of this platform: a sheet rising from the bottom
// that lists the texts and links it was given and offers what a desktop can
// do with them: copy the texts and links (one per line) to the pasteboard,
// and keep the first picture in the photo album. A choice closes the sheet.
// It keeps what it was given and what the person chose, so a test can read
// both.
class ActivityViewController : public AlertController {
public:
    enum class Activity { none, copy, saveImage };
    struct Key {};

    static std::shared_ptr<ActivityViewController> create(std::vector<ActivityItem> items,
                                                          const ActivityTitles& titles);
    ActivityViewController(Key, std::vector<ActivityItem> items);

    const std::vector<ActivityItem>& activityItems() const { return items_; }
    // The choice made so far; none until one is.
    Activity chosenActivity() const { return chosen_; }
    // The album's answer to keeping the picture; none until it answers.
    const std::optional<bool>& imageSaved() const { return imageSaved_; }

private:
    void addChoices(const ActivityTitles& titles);
    static std::optional<std::string> listedText(const std::vector<ActivityItem>& items);
    ImagePtr firstImage() const;
    void copyItems();
    void saveFirstImage();

    std::vector<ActivityItem> items_;
    Activity chosen_ = Activity::none;
    std::optional<bool> imageSaved_;
};

}  // namespace ui
