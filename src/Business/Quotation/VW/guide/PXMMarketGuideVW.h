#pragma once

#include "ui/view/View.h"

#include <memory>

class PXMQuotationGuideItemView;
namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// A full-screen overlay that introduces the list styles: it dims the screen,
// rings the settings icon at the top right and shows, in a bubble under it,
// the four style pictures, an Examine button that opens the quotation
// settings and a close button. Either button fades it out, records that it
// was seen (kQuotationListFirstAppearKey, which stays set) and removes it.
// Whoever shows it adds it over a view; nothing in the client does yet.
class PXMMarketGuideVW : public ui::View {
    struct Key {};

public:
    static constexpr const char* kQuotationListFirstAppearKey = "kQuotationListFirstAppearKey";
    static constexpr double kFadeDuration = 0.25;

    static std::shared_ptr<PXMMarketGuideVW> create();
    explicit PXMMarketGuideVW(Key);

    // A length of the 375-point design: shrunk on narrower screens, never grown.
    static double scaled(double length);

    const std::shared_ptr<ui::ImageView>& editImageView() const { return editImageView_; }
    const std::shared_ptr<ui::View>& editBackgroundView() const { return editBackgroundView_; }
    const std::shared_ptr<ui::ImageView>& popupImageView() const { return popupImageView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<PXMQuotationGuideItemView>& item0() const { return item0_; }
    const std::shared_ptr<PXMQuotationGuideItemView>& item1() const { return item1_; }
    const std::shared_ptr<PXMQuotationGuideItemView>& item2() const { return item2_; }
    const std::shared_ptr<PXMQuotationGuideItemView>& item3() const { return item3_; }
    const std::shared_ptr<ui::Button>& checkButton() const { return checkButton_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

private:
    void p_setupViews();
    void setUpRing();
    void setUpPanel();
    void setUpItems();
    void setUpButtons();
    // Fades out, records the guide as seen, removes it and, when asked,
    // opens the quotation settings.
    void p_hidden(bool openSettings);

    std::shared_ptr<ui::ImageView> editImageView_;
    std::shared_ptr<ui::View> editBackgroundView_;
    std::shared_ptr<ui::ImageView> popupImageView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PXMQuotationGuideItemView> item0_;
    std::shared_ptr<PXMQuotationGuideItemView> item1_;
    std::shared_ptr<PXMQuotationGuideItemView> item2_;
    std::shared_ptr<PXMQuotationGuideItemView> item3_;
    std::shared_ptr<ui::Button> checkButton_;
    std::shared_ptr<ui::Button> closeButton_;
};
