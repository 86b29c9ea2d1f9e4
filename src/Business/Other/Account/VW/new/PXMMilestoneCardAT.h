#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "ui/graphics/Color.h"
#include "ui/text/Font.h"
#include "ui/text/ParagraphStyle.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The card the milestone pop-ups share (account opened, deposit arrived,
// position opened): 315 points wide on every phone, a rounded card with a
// header picture over its width, a cross in the top-right corner that only
// closes it, a centred title, a subtitle with the milestone's amounts and a
// round gradient button. Every button closes the pop-up first and acts once
// it has gone. A tap on the dimmed background closes it too.
class PXMMilestoneCardAT : public PXMBaseAlertSTVW {
public:
    static constexpr double kWidth = 315;
    static constexpr double kMainButtonHeight = 44;
    static constexpr double kMainButtonWidth = 197;
    static constexpr double kMainButtonFont = 16;

    double widthAdaptePercent() const override;

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::ImageView>& headerImageView() const { return headerImageView_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::Button>& mainButton() const { return mainButton_; }

protected:
    // The card, its header picture of that height and the cross.
    void buildCard(const std::string& headerImage, double headerHeight, const std::string& closeImage);
    // The title: centred, 20 points in from the card's sides.
    void buildTitle(const std::string& text, const ui::Font& font, int numberOfLines);
    // The subtitle label, any number of lines; the member places it.
    void buildSubtitle(const ui::Font& font, const ui::Color& color, ui::TextAlignment alignment);
    // The gradient button, width wide, added to the card; the member places
    // it. Its tap closes the pop-up, then runs action.
    void buildMainButton(const std::string& title, double width, std::function<void()> action);
    // Closes the pop-up, then runs action (nothing for none).
    void dismissThen(std::function<void()> action);

private:
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::ImageView> headerImageView_;
    std::shared_ptr<ui::Button> closeButton_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> subtitleLabel_;
    std::shared_ptr<ui::Button> mainButton_;
};
