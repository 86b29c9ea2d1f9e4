#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>

class PXMTTitleValueVW;
struct PXMSymbolDTO;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// An older header for a landscape quote: the symbol code with a triangle
// mark over its description on the left (a tap there asks the owner to
// change the symbol), the bid in a buy box and the ask in a sell box on the
// right. It shows the record it is given and follows no quotes itself.
class PXMHorizonQuotaitonHeaderVW : public ui::View {
    struct Key {};

public:
    static std::shared_ptr<PXMHorizonQuotaitonHeaderVW> initWithFrame(const ui::Rect& frame);
    PXMHorizonQuotaitonHeaderVW(Key, const ui::Rect& frame) : ui::View(frame) {}

    const std::shared_ptr<PXMSymbolDTO>& symbolModel() const { return symbolModel_; }
    void setSymbolModel(std::shared_ptr<PXMSymbolDTO> symbol);
    std::function<void()> onSymbolTapBlock;

    const std::shared_ptr<ui::Label>& codeLabael() const { return codeLabael_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<PXMTTitleValueVW>& upView() const { return upView_; }
    const std::shared_ptr<PXMTTitleValueVW>& downView() const { return downView_; }

    // A tap left of the buy box runs onSymbolTapBlock.
    void handleTapAt(ui::Point point);

private:
    void setupView();

    std::shared_ptr<PXMSymbolDTO> symbolModel_;
    std::shared_ptr<ui::Label> codeLabael_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::ImageView> angleImageView_;
    std::shared_ptr<PXMTTitleValueVW> upView_;
    std::shared_ptr<PXMTTitleValueVW> downView_;
};
