#pragma once

#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegate.h"
#include "ui/controls/TextViewDelegate.h"
#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMBaseVC;
namespace ui {
class Button;
class CollectionView;
class Label;
class TextField;
class TextView;
}  // namespace ui

// The feedback form: a description (required, at most 800 UTF-16 units, cut
// once no input method is composing), up to three pictures in three slots
// and an optional contact. Confirming uploads every picture at once, then
// sends one feedback with the addresses in the order the uploads finished.
// When any upload fails nothing is sent: the form says which pictures
// failed and keeps everything for another try. The form reaches its page
// only weakly, for the picker, the indicators and closing on success.
class PXMFeedbackVW : public ui::View,
                      public ui::CollectionViewDataSource,
                      public ui::CollectionViewDelegate,
                      public ui::TextViewDelegate {
public:
    static constexpr std::size_t kMaxDescriptionUnits = 800;
    static constexpr std::size_t kSlots = 3;
    static constexpr double kHeight = 620;
    // The upload type of feedback pictures ("FEED_BACK").
    static constexpr uint64_t kUploadType = 4;

    static std::shared_ptr<PXMFeedbackVW> create();
    PXMFeedbackVW() = default;

    void setWeakParentViewController(const std::shared_ptr<PXMBaseVC>& page) { weakParentViewController_ = page; }

    const std::shared_ptr<ui::TextView>& textView() const { return textView_; }
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }
    const std::shared_ptr<ui::TextField>& contactTextField() const { return contactTextField_; }
    const std::shared_ptr<ui::Button>& confirmB() const { return confirmB_; }
    std::vector<ui::ImagePtr>& images() { return images_; }

    // Validates and submits.
    void p_confirmAction();

    // The feedback's fields: "content" always, "contact" when typed, "img"
    // (the addresses joined by ",") when there are any.
    static nlohmann::ordered_json feedbackParameters(const std::string& content, const std::string& contact,
                                                     const std::vector<std::string>& addresses);

    // ui::CollectionViewDataSource overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    // ui::CollectionViewDelegate overrides:
    void didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
    // ui::TextViewDelegate overrides:
    void didChange(ui::TextView& textView) override;

private:
    void p_setupViews();
    std::shared_ptr<ui::Label> sectionTitle(const char* key, double top);
    std::shared_ptr<ui::Label> hint(const char* key, const ui::Label& title);
    void uploadAll(const std::string& content, const std::string& contact);
    void uploadsFinished(const std::string& content, const std::string& contact,
                         const std::vector<std::string>& addresses, const std::vector<std::size_t>& failed);
    void send(const std::string& content, const std::string& contact, const std::vector<std::string>& addresses);
    ui::View* pageView() const;

    std::weak_ptr<PXMBaseVC> weakParentViewController_;
    std::shared_ptr<ui::TextView> textView_;
    std::shared_ptr<ui::CollectionView> collection_;
    std::shared_ptr<ui::TextField> contactTextField_;
    std::shared_ptr<ui::Button> confirmB_;
    std::vector<ui::ImagePtr> images_;
    bool submitting_ = false;
};
