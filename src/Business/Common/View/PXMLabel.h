#pragma once

#include "ui/controls/Label.h"
#include "ui/graphics/Color.h"
#include "ui/text/Font.h"

#include <memory>
#include <string>

// A label with room between its edges and its text: the insets count in the
// size it fits, and the text is drawn inside them. Also the small buy/sell
// side tag of the deal rows.
class PXMLabel : public ui::Label {
public:
    static std::shared_ptr<PXMLabel> labelWithInset(const ui::EdgeInsets& inset, const std::string& text,
                                                    const ui::Color& textColor, const ui::Font& font,
                                                    ui::TextAlignment align);
    // The side tag, without a side yet: small centred text in a thin frame,
    // in the rise colour until buyStyle or sellStyle says otherwise.
    static std::shared_ptr<PXMLabel> typeStyle();

    const ui::EdgeInsets& u_edgeInset() const { return u_edgeInset_; }
    // Stores the insets and sizes the label to fit.
    void setU_edgeInset(const ui::EdgeInsets& inset);

    // The side tag showing "buy" in the rise colour, or "sell" in the fall colour.
    void buyStyle();
    void sellStyle();

    ui::Rect textRectForBounds(const ui::Rect& bounds, int numberOfLines) const override;
    void drawTextInRect(ui::GraphicsContext& context, const ui::Rect& rect) override;

private:
    void sideStyle(const std::string& key, const ui::Color& color);

    ui::EdgeInsets u_edgeInset_;
};
