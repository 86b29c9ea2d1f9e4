#pragma once

#include "Business/Common/TitleValue/PXMTitleValueViewConfig.h"

#include "ui/graphics/Color.h"
#include "ui/text/Font.h"
#include "ui/text/ParagraphStyle.h"
#include "ui/view/View.h"

#include <memory>
#include <string>

namespace ui {
class ConstraintMaker;
class Label;
}  // namespace ui

// The two arrangements of a caption and its value. Any value other than
// vertical lays them side by side.
enum PXMTitleValueDirection : int {
    PXMTitleValueDirectionHorizontal = 0,  // title at the left, value to its right
    PXMTitleValueDirectionVertical = 1,    // title above value
};

// A caption paired with its value, side by side or stacked: the label pairs
// of the trade, position, funding and statistics screens.
//
// Views are made through the static init functions, which set the direction
// and configuration and then call the class's own setupViews once; each
// subclass lays out everything itself in its setupViews.
class PXMTTitleValueVW : public ui::View {
protected:
    struct Key {};

public:
    static constexpr double kDefaultTitleWidthPercent = 0.45;
    static constexpr double kDefaultTitleXpadding = 4;
    static constexpr double kLabelFontSize = 14;

    // Side by side.
    static std::shared_ptr<PXMTTitleValueVW> initWithFrame(const ui::Rect& frame);
    static std::shared_ptr<PXMTTitleValueVW> initWithFrame(const ui::Rect& frame, PXMTitleValueDirection direction);
    // A null configuration means the default one.
    static std::shared_ptr<PXMTTitleValueVW> initWithFrame(const ui::Rect& frame, PXMTitleValueDirection direction,
                                                           std::shared_ptr<PXMTitleValueViewConfig> config);
    // Built on a zero frame, then given both texts, fonts, colours and
    // alignments, which replace the labels' defaults.
    static std::shared_ptr<PXMTTitleValueVW> initWithDirection(PXMTitleValueDirection direction,
                                                               const std::string& title, const ui::Font& titleFont,
                                                               const ui::Color& titleColor,
                                                               ui::TextAlignment titleAlign, const std::string& value,
                                                               const ui::Font& valueFont, const ui::Color& valueColor,
                                                               ui::TextAlignment valueAlign);

    PXMTTitleValueVW(Key, const ui::Rect& frame, PXMTitleValueDirection direction,
                     std::shared_ptr<PXMTitleValueViewConfig> config);

    PXMTitleValueDirection direction() const { return direction_; }
    // The default one (45 %, 4, 0) when none was given.
    const std::shared_ptr<PXMTitleValueViewConfig>& config();
    // Left-aligned, 14 points, the theme's subtitle colour, shrinking to fit.
    const std::shared_ptr<ui::Label>& titleLabel();
    // Right-aligned, 14 points, the theme's title colour, shrinking to fit.
    const std::shared_ptr<ui::Label>& valueLabel();

    void setTitle(const std::string& title, const std::string& value);

    double titleLabelWidthPercent();
    // Stored in the configuration; side by side, a share that is not
    // negative also resizes the title label to that share of the width.
    void setTitleLabelWidthPercent(double percent);

protected:
    // Makes a view of class T and builds it.
    template <class T>
    static std::shared_ptr<T> build(const ui::Rect& frame, PXMTitleValueDirection direction,
                                    std::shared_ptr<PXMTitleValueViewConfig> config) {
        auto view = std::make_shared<T>(Key{}, frame, direction, std::move(config));
        // Through the base, whose hook this is; the call still reaches T's own.
        static_cast<PXMTTitleValueVW&>(*view).setupViews();
        return view;
    }
    template <class T>
    static std::shared_ptr<T> buildStyled(PXMTitleValueDirection direction, const std::string& title,
                                          const ui::Font& titleFont, const ui::Color& titleColor,
                                          ui::TextAlignment titleAlign, const std::string& value,
                                          const ui::Font& valueFont, const ui::Color& valueColor,
                                          ui::TextAlignment valueAlign) {
        auto view = build<T>({}, direction, nullptr);
        static_cast<PXMTTitleValueVW&>(*view).applyStyle(title, titleFont, titleColor, titleAlign, value, valueFont,
                                                         valueColor, valueAlign);
        return view;
    }

    // Lays out the labels; called once, after direction and config are set.
    virtual void setupViews();
    bool isVertical() const { return direction_ == PXMTitleValueDirectionVertical; }
    // Side by side, the title's left edge at the padding and centred vertically.
    void makeTitleLeftAndCenter(ui::ConstraintMaker& make);

private:
    void applyStyle(const std::string& title, const ui::Font& titleFont, const ui::Color& titleColor,
                    ui::TextAlignment titleAlign, const std::string& value, const ui::Font& valueFont,
                    const ui::Color& valueColor, ui::TextAlignment valueAlign);

    PXMTitleValueDirection direction_;
    std::shared_ptr<PXMTitleValueViewConfig> config_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> valueLabel_;
};
