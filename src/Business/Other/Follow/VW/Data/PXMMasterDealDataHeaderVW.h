#pragma once

#include "Business/Other/Follow/DTO/PXMMasterInfoDTO.h"
#include "ui/view/View.h"

#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
class ViewController;
}  // namespace ui

// The top of the user's own master data page: photo, name and master
// badge (from the user's own status), days as master, his fans, copiers
// and shared orders, and a card of three shortcuts: the masters he likes,
// his copy trading, and his records as a master. It sizes itself when made;
// the counters read 0 until the profile is in.
class PXMMasterDealDataHeaderVW : public ui::View {
public:
    static std::shared_ptr<PXMMasterDealDataHeaderVW> create();
    PXMMasterDealDataHeaderVW() = default;

    void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& screen) { weakSuperVC_ = screen; }
    // A record fills the header; nil is only stored.
    void setModel(std::shared_ptr<const PXMMasterInfoDTO> model);
    const std::shared_ptr<const PXMMasterInfoDTO>& model() const { return model_; }

    const std::shared_ptr<ui::ImageView>& avatar() const { return avatar_; }
    const std::shared_ptr<ui::ImageView>& statusImageV() const { return statusImageV_; }
    const std::shared_ptr<ui::Label>& nickNameL() const { return nickNameL_; }
    const std::shared_ptr<ui::Label>& daysL() const { return daysL_; }
    const std::shared_ptr<ui::Label>& fansL() const { return fansL_; }
    const std::shared_ptr<ui::Label>& followersL() const { return followersL_; }
    const std::shared_ptr<ui::Label>& publishOrdersL() const { return publishOrdersL_; }
    const std::shared_ptr<ui::Button>& myFocusedB() const { return myFocusedB_; }
    const std::shared_ptr<ui::Button>& myFollowB() const { return myFollowB_; }
    const std::shared_ptr<ui::Button>& historyB() const { return historyB_; }

    void layoutSubviews() override;

private:
    void p_setupViews();
    void setupCounters(ui::View& strip);
    void setupShortcuts(ui::View& card);
    void push(const std::shared_ptr<ui::ViewController>& screen);
    void layoutNameRow();

    std::weak_ptr<ui::ViewController> weakSuperVC_;
    std::shared_ptr<const PXMMasterInfoDTO> model_;
    std::shared_ptr<ui::View> card_;
    std::shared_ptr<ui::ImageView> avatar_;
    std::shared_ptr<ui::ImageView> statusImageV_;
    std::shared_ptr<ui::Label> nickNameL_;
    std::shared_ptr<ui::Label> daysL_;
    std::shared_ptr<ui::Label> fansL_;
    std::shared_ptr<ui::Label> followersL_;
    std::shared_ptr<ui::Label> publishOrdersL_;
    std::shared_ptr<ui::Button> myFocusedB_;
    std::shared_ptr<ui::Button> myFollowB_;
    std::shared_ptr<ui::Button> historyB_;
};
