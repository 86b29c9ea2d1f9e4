#include "Business/Other/Account/VW/new/PXMOpenAccountFlowProgressItemView.h"

#include "Info/PXMThemeManager.h"
#include "ui/view/Layer.h"

PXMOpenAccountFlowProgressItemView::PXMOpenAccountFlowProgressItemView()
    : bottomGrayView_(std::make_shared<ui::View>()), topProgressView_(std::make_shared<ui::View>()) {
    bottomGrayView_->setBackgroundColor(ui::Color::fromHex("DBDCE0").value_or(ui::Color::black()));
    topProgressView_->setBackgroundColor(PXMThemeManager::sharedManager().mainColor);
    addSubview(bottomGrayView_);
    addSubview(topProgressView_);
}

ui::Rect PXMOpenAccountFlowProgressItemView::fillFrame() const {
    const ui::Rect whole = bounds();
    return {0, 0, filled_ ? whole.width() : 0, whole.height()};
}

void PXMOpenAccountFlowProgressItemView::fill(bool animated) {
    filled_ = true;
    if (!animated) {
        topProgressView_->setFrame(fillFrame());
        return;
    }
    ui::View::animate(kFillSeconds, 0, {.curve = ui::AnimationCurve::linear},
                      [this] { topProgressView_->setFrame(fillFrame()); });
}

void PXMOpenAccountFlowProgressItemView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect whole = bounds();
    bottomGrayView_->setFrame({0, 0, whole.width(), whole.height()});
    topProgressView_->setFrame(fillFrame());
    // Pill-shaped ends on both.
    bottomGrayView_->layer()->setCornerRadius(whole.height() / 2);
    topProgressView_->layer()->setCornerRadius(whole.height() / 2);
}
