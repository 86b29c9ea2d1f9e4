#pragma once

#include "ui/controls/Control.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/Image.h"
#include "ui/text/AttributedString.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ui {

// custom draws exactly what it is given; system draws its title and its
// images in the tint colour, fades them while pressed and greys them while
// disabled.
enum class ButtonType { custom, system };

// A control showing an image and a title side by side over a background
// image, each chosen by the state.
//
// Values set per state fall back to the normal state's: a state shows its
// own value when one was set for exactly that state, else the normal one.
// Without a highlighted image, a custom button darkens its images while
// highlighted (adjustsImageWhenHighlighted) and, without a disabled one,
// fades them while disabled (adjustsImageWhenDisabled).
//
// Layout: the content rectangle is the bounds less contentEdgeInsets. The
// image and the title stand side by side, image first, placed together by
// the content alignments; the image is placed inside the content rectangle
// less imageEdgeInsets and the title inside the content rectangle less
// titleEdgeInsets, so that unequal insets move one part without the other.
// The title gets the width left beside the image. The intrinsic size is the
// image and title side by side plus contentEdgeInsets (title and image
// insets do not count, as on the platform).
//
// A disabled button keeps the touches that land on it: a second tap on a
// button that has just disabled itself (its request on its way) does
// nothing, rather than reaching the row beneath and opening it.
class Button : public Control {
public:
    explicit Button(ButtonType type = ButtonType::custom);
    explicit Button(const Rect& frame, ButtonType type = ButtonType::custom);

    ButtonType buttonType() const { return type_; }

    // Per-state content; nothing removes a state's value.
    std::optional<std::string> titleForState(ControlState state) const;
    void setTitle(std::optional<std::string> title, ControlState state);
    // An attributed title wins over a plain one of the same state; runs
    // without a colour take the state's title colour.
    std::optional<AttributedString> attributedTitleForState(ControlState state) const;
    void setAttributedTitle(std::optional<AttributedString> title, ControlState state);
    Color titleColorForState(ControlState state) const;
    void setTitleColor(std::optional<Color> color, ControlState state);
    ImagePtr imageForState(ControlState state) const;
    void setImage(ImagePtr image, ControlState state);
    ImagePtr backgroundImageForState(ControlState state) const;
    void setBackgroundImage(ImagePtr image, ControlState state);

    // What the current state shows.
    std::optional<std::string> currentTitle() const;
    std::optional<AttributedString> currentAttributedTitle() const;
    Color currentTitleColor() const;
    ImagePtr currentImage() const;
    ImagePtr currentBackgroundImage() const;

    const EdgeInsets& contentEdgeInsets() const { return contentEdgeInsets_; }
    void setContentEdgeInsets(const EdgeInsets& insets);
    const EdgeInsets& titleEdgeInsets() const { return titleEdgeInsets_; }
    void setTitleEdgeInsets(const EdgeInsets& insets);
    const EdgeInsets& imageEdgeInsets() const { return imageEdgeInsets_; }
    void setImageEdgeInsets(const EdgeInsets& insets);

    bool adjustsImageWhenHighlighted() const { return adjustsImageWhenHighlighted_; }
    void setAdjustsImageWhenHighlighted(bool adjusts);
    bool adjustsImageWhenDisabled() const { return adjustsImageWhenDisabled_; }
    void setAdjustsImageWhenDisabled(bool adjusts);

    // The colour of a system button's title and images.
    const Color& tintColor() const { return tintColor_; }
    void setTintColor(const Color& color);

    // The subviews that show the title and the image; set the title's font,
    // lines and line break mode on the label. Their content and frames are
    // the button's to set. They join the button's subviews on first use.
    const std::shared_ptr<Label>& titleLabel();
    const std::shared_ptr<ImageView>& imageView();

    // The rectangles of the layout described above.
    virtual Rect backgroundRectForBounds(const Rect& bounds) const;
    virtual Rect contentRectForBounds(const Rect& bounds) const;
    virtual Rect titleRectForContentRect(const Rect& contentRect) const;
    virtual Rect imageRectForContentRect(const Rect& contentRect) const;

    // A process-wide hook run after every button's own layout pass.
    using DidLayoutSubviewsHook = std::function<void(Button& button)>;
    static void addDidLayoutSubviewsHook(DidLayoutSubviewsHook hook);

    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size size) const override;
    void layoutSubviews() override;
    void draw(GraphicsContext& context, const Rect& rect) override;
    bool takesTouchesWhileDisabled() const override { return true; }

protected:
    void stateDidChange() override;

private:
    // The value set for exactly state, else the one for normal.
    template <typename Value>
    static const Value* lookUp(const std::map<ControlState, Value>& values, ControlState state);
    // Sets the value of exactly state (none: clears it); whether that changed it.
    template <typename Value>
    static bool store(std::map<ControlState, Value>& values, std::optional<Value> value, ControlState state);
    void attachParts();
    bool hasTitle() const;
    // The image and title sizes that the layout uses in a content rectangle.
    Size imageSizeIn(const Rect& contentRect) const;
    Size titleSizeIn(const Rect& contentRect, double imageWidth) const;
    // Shows the current state's title, colour and images in the subviews.
    void applyCurrentState();
    void contentDidChange();
    // An image as the current state shows it: tinted, darkened or faded.
    ImagePtr adjustedImage(const ImagePtr& image, const std::map<ControlState, ImagePtr>& values) const;

    ButtonType type_;
    std::map<ControlState, std::string> titles_;
    std::map<ControlState, AttributedString> attributedTitles_;
    std::map<ControlState, Color> titleColors_;
    std::map<ControlState, ImagePtr> images_;
    std::map<ControlState, ImagePtr> backgroundImages_;
    EdgeInsets contentEdgeInsets_;
    EdgeInsets titleEdgeInsets_;
    EdgeInsets imageEdgeInsets_;
    bool adjustsImageWhenHighlighted_ = true;
    bool adjustsImageWhenDisabled_ = true;
    Color tintColor_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<ImageView> imageView_;
    bool partsAttached_ = false;
    ImagePtr shownBackgroundImage_;
};

}  // namespace ui
