/*
 * Dims whatever lies beneath it and dismisses itself when touched; the presentation style is set
 * at construction, before it can be presented.
 */
#include "Business/Other/Launch/NewbieGuide/PXMGuideVC.h"

PXMGuideVC::PXMGuideVC() { setModalPresentationStyle(ui::ModalPresentationStyle::overFullScreen); }

void PXMGuideVC::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::black(kDimAlpha));
}

void PXMGuideVC::touchesBegan(const ui::TouchSet& touches, const ui::Event& event) {
    (void)touches;
    (void)event;
    dismissViewController(false);
}
