/*
 * Turns a list of items into an action sheet whose choices depend on what the list holds: copying
 * needs a text or link, saving needs a picture. The same helpers, listedText and firstImage,
 * decide which choices appear and later supply the data for the tapped one. A handler records the
 * choice first and then does the work, with the album's answer arriving through a callback that
 * holds the sheet weakly.
 */
#include "ui/controller/ActivityViewController.h"

#include "core/Pasteboard.h"
#include "core/PhotoAlbum.h"
#include "core/WeakSelf.h"

namespace ui {

std::shared_ptr<ActivityViewController> ActivityViewController::create(std::vector<ActivityItem> items,
                                                                       const ActivityTitles& titles) {
    auto sheet = std::make_shared<ActivityViewController>(Key{}, std::move(items));
    // The handlers refer weakly to the sheet, so the choices wait until a shared_ptr owns it; the
    // constructor would be too early.
    sheet->addChoices(titles);
    return sheet;
}

// The base is initialised before items_, so the text is listed while items is still full and only
// then moved from.
ActivityViewController::ActivityViewController(Key, std::vector<ActivityItem> items)
    : AlertController(std::nullopt, listedText(items), AlertControllerStyle::actionSheet), items_(std::move(items)) {}

void ActivityViewController::addChoices(const ActivityTitles& titles) {
    if (listedText(items_)) {
        addAction(std::make_shared<AlertAction>(titles.copy, AlertActionStyle::defaultStyle,
                                                core::weakCallback(this, [](ActivityViewController& self, auto&&...) {
                                                    self.copyItems();
                                                })));
    }
    if (firstImage()) {
        addAction(std::make_shared<AlertAction>(titles.saveImage, AlertActionStyle::defaultStyle,
                                                core::weakCallback(this, [](ActivityViewController& self, auto&&...) {
                                                    self.saveFirstImage();
                                                })));
    }
    addAction(std::make_shared<AlertAction>(titles.cancel, AlertActionStyle::cancel));
}

std::optional<std::string> ActivityViewController::listedText(const std::vector<ActivityItem>& items) {
    std::optional<std::string> listed;
    for (const auto& item : items) {
        // Skipped items leave no blank line: "a", an empty link, a picture and "b" give "a\nb".
        // With nothing to list the result is nullopt, which drops both the message and the copy
        // choice.
        if (item.kind == ActivityItem::Kind::image || item.text.empty()) continue;
        listed = listed ? *listed + "\n" + item.text : item.text;
    }
    return listed;
}

ImagePtr ActivityViewController::firstImage() const {
    for (const auto& item : items_) {
        if (item.kind == ActivityItem::Kind::image && item.image) return item.image;
    }
    return nullptr;
}

void ActivityViewController::copyItems() {
    chosen_ = Activity::copy;
    if (const auto text = listedText(items_)) core::Pasteboard::general().setString(*text);
}

void ActivityViewController::saveFirstImage() {
    // Set before the picture is looked up, so the choice is on record whatever the album answers.
    chosen_ = Activity::saveImage;
    const auto image = firstImage();
    if (!image) return;
    // The sheet is gone once the album answers; only its record of the answer stays.
    core::PhotoAlbum::shared().savePNG(image->pngData(),
                                       core::weakCallback(this, [](ActivityViewController& self, bool saved) {
                                           self.imageSaved_ = saved;
                                       }));
}

}  // namespace ui
