#include "Extension/UIView+Common.h"

#include "Extension/UIView+Extension.h"
#include "Info/PXMSystemProfile.h"

#include "ui/event/LongPressGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"

void pxm_addChildView(ui::View& view, std::shared_ptr<ui::View> child) { view.addSubview(std::move(child)); }

void addLongPressToShowQuickTranscationWithBlock(const std::shared_ptr<ui::View>& view, PXMSymbolSideBlock block) {
    for (const auto& recognizer : ui::ViewGestureRecognizers::of(*view)) {
        if (dynamic_cast<ui::LongPressGestureRecognizer*>(recognizer.get())) {
            ui::ViewGestureRecognizers::remove(*view, *recognizer);
        }
    }
    addLongPressAction(view, [block = std::move(block)](ui::GestureRecognizer&) {
        const auto answer = block ? block() : nullptr;
        if (!answer) return;
        PXMSystemProfile::triggerUIImpactFeedbackGenerator();
        // The quick order ticket takes the answer here once the trading
        // screens that own it are part of the program.
    });
}
