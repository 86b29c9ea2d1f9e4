#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Button;
class Label;
}  // namespace ui
class PXMNewbieGuideTextLabel;

// The overlay of one guide page: a clear view as large as the guide's screen
// that lays text bubbles and buttons over the page's screenshot (it dims
// nothing). It carries an underlined "LaunchGuide_Skip" button at the top
// left, which runs skipBlock. Overlays are made with create<Cover>(frame):
// the base builds the skip button, then the subclass its page in
// p_setupViews; the owner sets the blocks afterwards.
class PXMNewbieGuideBaseCoverView : public ui::View {
public:
    using Block = std::function<void()>;
    static constexpr double kBarHeight = 44;
    static constexpr double kSkipFontSize = 15;
    static constexpr double kSkipLineRise = 5;
    static constexpr double kButtonWidth = 172;
    static constexpr double kButtonHeight = 33;
    static constexpr double kButtonGap = 13;
    static constexpr double kButtonBottom = 75;

    template <class Cover>
    static std::shared_ptr<Cover> create(const ui::Rect& frame) {
        auto cover = std::make_shared<Cover>(frame);
        PXMNewbieGuideBaseCoverView& base = *cover;
        base.setupViews();
        base.p_setupViews();
        return cover;
    }

    explicit PXMNewbieGuideBaseCoverView(const ui::Rect& frame);

    const std::shared_ptr<ui::Button>& skipButton() const { return skipButton_; }
    const std::shared_ptr<ui::View>& skipLine() const { return skipLine_; }
    const Block& skipBlock() const { return skipBlock_; }
    void setSkipBlock(Block block) { skipBlock_ = std::move(block); }
    void skipAction();

protected:
    // Builds the subclass's page, after the skip button.
    virtual void p_setupViews() {}

    // A bubble with the localised text of the key, added on top.
    std::shared_ptr<PXMNewbieGuideTextLabel> addBubble(const char* key);
    // The "Guide_Next_Step_Text" hint: 13-point medium light text, sized to fit, added on top.
    std::shared_ptr<ui::Label> addNextStepHint();
    // Puts the skip button at the top right instead, its underline following.
    void anchorSkipButtonRight();
    void hideSkipButton();
    // The last page's pair, 172 × 33, centred: "Btn_IKnow" on the theme's
    // main colour 13 above "Guide_See_Again_Text", which stands 75·s above
    // the bottom. Each runs its action.
    void addLastPageButtons(Block iknowAction, Block againAction);
    // A guide button: the localised title in 15-point medium type, sized to
    // fit, corners of 3, running the action; added on top.
    std::shared_ptr<ui::Button> addGuideButton(const char* key, const ui::Color& titleColor,
                                               const ui::Color& background, Block action);

    // Where a page puts an element, against the overlay's own edges: its
    // horizontal centre offset to the right of the overlay's, its left edge
    // in from the left, or its right edge in from the right; its top edge
    // below the overlay's top or its bottom edge above the overlay's bottom.
    enum class Horizontal { centreOffset, leftInset, rightInset };
    enum class Vertical { top, bottom };
    struct Place {
        Horizontal horizontal = Horizontal::centreOffset;
        double x = 0;
        Vertical vertical = Vertical::top;
        double y = 0;
    };
    void place(ui::View& element, ui::Size size, const Place& place);

private:
    void setupViews();

    std::shared_ptr<ui::Button> skipButton_;
    std::shared_ptr<ui::View> skipLine_;
    Block skipBlock_;
};
