#pragma once

#include "Business/Other/Follow/DTO/PXMMasterInfoDTO.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>

class PXMMasterInfoVC;
namespace ui {
class Button;
class ImageView;
}  // namespace ui

// The master profile page's own top bar over a warm gradient: back, the
// master's small photo and the like ("Follow") button, which both stay
// invisible while the profile header with its own photo and button is on
// screen, and share. A like tap goes to the page, which keeps this button and
// the header's in step.
class PXMMasterInfoNavigationView : public ui::View {
public:
    // Past these offsets of the page the photo and the like button show.
    static constexpr double kAvatarShowOffset = 56;
    static constexpr double kWatchShowOffset = 104;

    static std::shared_ptr<PXMMasterInfoNavigationView> create();
    // The like button of the bar and of the profile header, 86 x 28: "+Follow"
    // on the brand colour, "Followed" on grey when selected.
    static std::shared_ptr<ui::Button> makeWatchButton();

    const std::shared_ptr<PXMMasterInfoDTO>& model() const { return model_; }
    // A record sets the photo and the like state; nil is only stored.
    void setModel(std::shared_ptr<PXMMasterInfoDTO> model);
    // The page's vertical scroll offset: shows or hides the photo and the like button.
    void handle(double offset);
    void setWeakVC(const std::shared_ptr<PXMMasterInfoVC>& screen) { weakVC_ = screen; }
    void setShareBlock(std::function<void()> block) { shareBlock_ = std::move(block); }

    const std::shared_ptr<ui::Button>& backButton() const { return backButton_; }
    const std::shared_ptr<ui::ImageView>& avatarImageView() const { return avatarImageView_; }
    const std::shared_ptr<ui::Button>& watchButton() const { return watchButton_; }
    const std::shared_ptr<ui::Button>& shareButton() const { return shareButton_; }

private:
    PXMMasterInfoNavigationView();
    void setupViews();
    void backAction();

    std::shared_ptr<PXMMasterInfoDTO> model_;
    std::weak_ptr<PXMMasterInfoVC> weakVC_;
    std::function<void()> shareBlock_;
    std::shared_ptr<ui::Button> backButton_;
    std::shared_ptr<ui::ImageView> avatarImageView_;
    std::shared_ptr<ui::Button> watchButton_;
    std::shared_ptr<ui::Button> shareButton_;
};
