/*
 * Acts on a view through its place in the view tree: skeleton placeholders on the lists below it,
 * a new layout inside the table above it, and a long press that opens a quick order. The show and
 * hide functions share one walk, so on an unchanged tree both reach the same lists. The long press
 * goes through addLongPressAction and asks its block at the moment of the press, not when it is
 * attached.
 */
#include "Extension/UIView+Common.h"

#include "Business/Home/Manager/PXMQuickDealManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Extension/UIView+Extension.h"
#include "Info/PXMSystemProfile.h"

#include "ui/event/LongPressGestureRecognizer.h"
#include "ui/collection/CollectionView.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/kit/SkeletonView.h"
#include "ui/table/TableView.h"

namespace {

// Calls act on every table and collection view below view that no other
// table or collection view holds.
void forEachOutermostListView(ui::View& view, const std::function<void(ui::View&)>& act) {
    // A copy: showing a placeholder adds a subview to the list it covers.
    const std::vector<std::shared_ptr<ui::View>> subviews = view.subviews();
    // Only subviews are tested, not view itself: given a table, the walk searches inside it
    // instead of acting on it. For a view holding a label and a table with a collection view in
    // one cell, act runs once, on the table.
    for (const auto& subview : subviews) {
        if (dynamic_cast<ui::TableView*>(subview.get()) || dynamic_cast<ui::CollectionView*>(subview.get())) {
            act(*subview);
        } else {
            forEachOutermostListView(*subview, act);
        }
    }
}

}  // namespace

void pxm_addChildView(ui::View& view, std::shared_ptr<ui::View> child) { view.addSubview(std::move(child)); }

void relayoutInEnclosingTable(ui::View& view) {
    // The climb starts at the superview and stops at the nearest table or, past the root, at null.
    // The cast below passes that null on, which leads to the plain layout at the end.
    std::shared_ptr<ui::View> ancestor = view.superview();
    while (ancestor && !std::dynamic_pointer_cast<ui::TableView>(ancestor)) ancestor = ancestor->superview();
    if (const auto table = std::dynamic_pointer_cast<ui::TableView>(ancestor)) {
        table->beginUpdates();
        view.layoutIfNeeded();
        table->endUpdates();
        return;
    }
    view.layoutIfNeeded();
}

void findTableAndCollectionInSubViewsThenShowSkeleton(ui::View& view) {
    forEachOutermostListView(view, [](ui::View& list) { ui::SkeletonView::showAnimatedSkeleton(list); });
}

void findTableAndCollectionInSubViewsThenHideSkeleton(ui::View& view) {
    forEachOutermostListView(view, [](ui::View& list) { ui::SkeletonView::hideSkeleton(list); });
}

void addLongPressToShowQuickTranscationWithBlock(const std::shared_ptr<ui::View>& view, PXMSymbolSideBlock block) {
    // Every long-press recognizer on the view goes, whoever added it, so one set directly through
    // addLongPressAction is lost here too. Taps and other kinds stay.
    for (const auto& recognizer : ui::ViewGestureRecognizers::of(*view)) {
        if (dynamic_cast<ui::LongPressGestureRecognizer*>(recognizer.get())) {
            ui::ViewGestureRecognizers::remove(*view, *recognizer);
        }
    }
    addLongPressAction(view, [block = std::move(block)](ui::GestureRecognizer&) {
        // Asked on each press, so a reused cell can answer for the row it shows now. An empty
        // block or a null answer ends the press with neither haptic nor order.
        const auto answer = block ? block() : nullptr;
        if (!answer) return;
        PXMSystemProfile::triggerUIImpactFeedbackGenerator();
        auto symbol = std::make_shared<PXMSymbolDTO>();
        symbol->symbolCode = answer->symbol;
        PXMQuickDealManager::quickTranscationWithSymbol(symbol, answer->side, PXMQuickDealManager::kDefaultLots,
                                                        std::nullopt, std::nullopt, false,
                                                        PXMQuickDealManager::kVersionNew, nlohmann::ordered_json());
    });
}
