#pragma once

#include "Util/Socket/PXMQuotationWebSocketDelegate.h"
#include "ui/view/View.h"

#include <memory>
#include <string>

class PXMHoverWindowManager;
struct PXMHoverWindowDTO;
struct PXMSymbolDTO;
namespace ui {
class GestureRecognizer;
class Label;
class PanGestureRecognizer;
}  // namespace ui

// One floating quote window: a 55-point tab flat against its screen edge and
// round towards the screen, with the symbol code and its latest bid on a disc
// in the rise, fall or neutral colour. Live quotes of its symbol move the bid;
// a tap brings the symbol's quote detail page back out of it; a drag moves it
// as a full disc, snaps it to the nearer edge or drops it on the delete zone.
// The view keeps its record's frame equal to its own.
class PXMHoverWindowVW : public ui::View, public PXMQuotationWebSocketDelegate {
    struct Key {};

public:
    // A view at the record's frame, listening to the quote feed.
    static std::shared_ptr<PXMHoverWindowVW> initWithModel(std::shared_ptr<PXMHoverWindowDTO> model,
                                                           std::weak_ptr<PXMHoverWindowManager> manager);
    PXMHoverWindowVW(Key, std::shared_ptr<PXMHoverWindowDTO> model, std::weak_ptr<PXMHoverWindowManager> manager);

    // Takes the record and redraws its text and colour.
    void update(std::shared_ptr<PXMHoverWindowDTO> model);
    // Moves the view; the record follows.
    void setWindowFrame(const ui::Rect& frame);

    const std::string& symbolCode() const { return symbolCode_; }
    const std::shared_ptr<PXMHoverWindowDTO>& viewModel() const { return viewModel_; }
    const std::shared_ptr<PXMSymbolDTO>& symbolModel() const { return symbolModel_; }
    const std::shared_ptr<ui::Label>& contentL() const { return contentL_; }
    ui::Rect originFrame() const { return originFrame_; }
    const std::shared_ptr<ui::PanGestureRecognizer>& panGesture() const { return pan_; }

    // The shape of a window standing on its edge: flat against it.
    void maskForEdge();
    // The shape of a window on the move: a full disc.
    void maskAsDisc();

    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;

private:
    void setupViews();
    void p_handleData();
    void p_onTapAction();
    void p_handlePan(ui::PanGestureRecognizer& pan);
    void endDrag();

    std::shared_ptr<PXMHoverWindowDTO> viewModel_;
    std::weak_ptr<PXMHoverWindowManager> manager_;
    std::string symbolCode_;
    std::shared_ptr<PXMSymbolDTO> symbolModel_;
    std::shared_ptr<ui::Label> contentL_;
    std::shared_ptr<ui::PanGestureRecognizer> pan_;
    ui::Rect originFrame_;
};
