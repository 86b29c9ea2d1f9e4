#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "Business/Other/Share/VW/PXMPassOnVW.h"
#include "Business/User/DTO/PXMWelcomeBonusInfoModel.h"
#include "ui/graphics/Image.h"
#include "ui/scroll/ScrollViewDelegate.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ui {
class Button;
class PageControl;
class ScrollView;
}  // namespace ui

// The poster gallery over a 60 % dimmed screen: three invitation posters
// (templates 3, 4 and 1) to page through with arrows or a swipe, Save, which
// keeps the poster on show in the album, and Share, which turns the gallery
// into the share row for that poster until it closes. Set inviteAddress and
// infoModel before it is presented.
class PXMPosterDisplayViewController : public PXMBaseVC, public ui::ScrollViewDelegate {
public:
    static constexpr int kPosterCount = 3;

    PXMPosterDisplayViewController();

    std::string inviteAddress;
    std::shared_ptr<const PXMWelcomeBonusInfoModel> infoModel;

    int currentPage() const { return page_; }
    // The poster on show, 325 × 536 points at the screen's scale.
    ui::ImagePtr posterImage() const;

    const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<ui::PageControl>& pageControl() const { return pageControl_; }
    const std::shared_ptr<ui::Button>& previousButton() const { return previousButton_; }
    const std::shared_ptr<ui::Button>& nextButton() const { return nextButton_; }
    const std::shared_ptr<ui::Button>& downloadButton() const { return downloadButton_; }
    const std::shared_ptr<ui::Button>& shareButton() const { return shareButton_; }
    const std::shared_ptr<PXMPassOnVW>& shareView() const { return shareView_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // ScrollViewDelegate overrides:
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

private:
    void setupViews();
    void setupShareView();
    std::shared_ptr<ui::Button> makeActionButton(const char* imageName, const char* titleKey,
                                                 void (PXMPosterDisplayViewController::*action)());
    void save();
    void share();
    void previousPage();
    void nextPage();
    void p_shareAction(uint64_t type);

    int page_ = 0;
    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::PageControl> pageControl_;
    std::shared_ptr<ui::Button> previousButton_;
    std::shared_ptr<ui::Button> nextButton_;
    std::shared_ptr<ui::Button> downloadButton_;
    std::shared_ptr<ui::Button> shareButton_;
    std::shared_ptr<PXMPassOnVW> shareView_;
};
