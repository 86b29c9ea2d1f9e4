#pragma once

#include "Business/Base/PXMBaseVC.h"

#include <memory>

namespace ui {
class Button;
class ImageView;
}  // namespace ui
class PXMNewbieGuideTextLabel;

// The quotation guide over the live quote detail page: the page stays under
// a half-dark layer, a picture of its more button stands out on a white
// square at the top right, an arrow points down from it to a text bubble,
// and "Btn_IKnow" at the bottom closes it, as does a touch anywhere else.
// The quote detail pager presents it once per installation (showOnceOver).
class PXMNewNewbieGuideViewController : public PXMBaseVC {
public:
    // The installation's flag: YES once the guide has been shown. Not per user.
    static constexpr const char* kQuotationFirstAppearKey = "kQuotationFirstAppearKey_3.0.0";
    static constexpr double kBubbleMaxWidth = 160;

    // Presents the guide from the page's navigation controller, without
    // animation, unless the flag says it was shown; the flag is set as soon
    // as the presentation starts, before the guide is closed.
    static void showOnceOver(ui::ViewController& page);
    // Sets the flag, as if the guide had been shown: for runs that look at
    // the detail page itself (journeys, tests, the guide's screenshots).
    static void markSeen();

    PXMNewNewbieGuideViewController();

    const std::shared_ptr<ui::View>& coverView() const { return coverView_; }
    const std::shared_ptr<ui::Button>& moreButton() const { return moreButton_; }
    const std::shared_ptr<ui::ImageView>& downArrowImageView() const { return downArrowImageView_; }
    const std::shared_ptr<PXMNewbieGuideTextLabel>& textLabel() const { return textLabel_; }
    const std::shared_ptr<ui::Button>& iknowButton() const { return iknowButton_; }

    void viewDidLoad() override;
    // Responder overrides:
    void touchesBegan(const ui::TouchSet& touches, const ui::Event& event) override;

private:
    void p_setupViews();
    void close();

    std::shared_ptr<ui::View> coverView_;
    std::shared_ptr<ui::Button> moreButton_;
    std::shared_ptr<ui::ImageView> downArrowImageView_;
    std::shared_ptr<PXMNewbieGuideTextLabel> textLabel_;
    std::shared_ptr<ui::Button> iknowButton_;
};
