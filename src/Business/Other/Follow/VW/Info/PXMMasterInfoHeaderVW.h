#pragma once

#include "Business/Other/Follow/DTO/PXMMasterInfoDTO.h"
#include "ui/view/View.h"

#include <memory>

class PXMLabel;
class PXMMasterInfoVC;
class PXMTitleValueNewView;
namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The top of a master's profile page: photo, name, days as master with the
// status flag, three audience counters, the like ("Follow") button and a card
// of three trading results. Its height is fixed when it is made (the page
// reads it before any profile arrives), so texts set later never resize it.
// A like tap goes to the page, which keeps this button and the bar's in step.
class PXMMasterInfoHeaderVW : public ui::View {
public:
    static std::shared_ptr<PXMMasterInfoHeaderVW> create();

    const std::shared_ptr<PXMMasterInfoDTO>& model() const { return model_; }
    // Fills every element from a record; nil is stored and changes nothing.
    void setModel(std::shared_ptr<PXMMasterInfoDTO> model);
    void setWeakSuperVC(const std::shared_ptr<PXMMasterInfoVC>& screen) { weakSuperVC_ = screen; }

    const std::shared_ptr<ui::ImageView>& avatar() const { return avatar_; }
    const std::shared_ptr<ui::Label>& nickNameL() const { return nickNameL_; }
    const std::shared_ptr<PXMLabel>& becomeGeniusL() const { return becomeGeniusL_; }
    const std::shared_ptr<ui::ImageView>& statusImageV() const { return statusImageV_; }
    const std::shared_ptr<ui::Label>& followersL() const { return followersL_; }
    const std::shared_ptr<ui::Label>& fansCountL() const { return fansCountL_; }
    const std::shared_ptr<ui::Label>& publishOrdersCountL() const { return publishOrdersCountL_; }
    const std::shared_ptr<ui::Button>& watchB() const { return watchB_; }
    const std::shared_ptr<PXMTitleValueNewView>& returnView() const { return returnView_; }
    const std::shared_ptr<PXMTitleValueNewView>& profitView() const { return profitView_; }
    const std::shared_ptr<PXMTitleValueNewView>& lossView() const { return lossView_; }

    void layoutSubviews() override;

private:
    PXMMasterInfoHeaderVW();
    void setupViews();
    void addCounter(const char* titleKey, std::shared_ptr<ui::Label>& value);
    void layoutCounters(double top);
    void layoutPill();

    std::shared_ptr<PXMMasterInfoDTO> model_;
    std::weak_ptr<PXMMasterInfoVC> weakSuperVC_;
    std::shared_ptr<ui::ImageView> avatar_;
    std::shared_ptr<ui::Label> nickNameL_;
    std::shared_ptr<PXMLabel> becomeGeniusL_;
    std::shared_ptr<ui::ImageView> statusImageV_;
    std::vector<std::shared_ptr<ui::Label>> counterTitles_;
    std::shared_ptr<ui::Label> followersL_;
    std::shared_ptr<ui::Label> fansCountL_;
    std::shared_ptr<ui::Label> publishOrdersCountL_;
    std::shared_ptr<ui::Button> watchB_;
    std::shared_ptr<ui::View> card_;
    std::shared_ptr<PXMTitleValueNewView> returnView_;
    std::shared_ptr<PXMTitleValueNewView> profitView_;
    std::shared_ptr<PXMTitleValueNewView> lossView_;
};
