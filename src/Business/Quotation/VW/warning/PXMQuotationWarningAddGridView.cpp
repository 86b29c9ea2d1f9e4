/*
 * Draws one radio option, a ring with a dot and a title, and makes the options of one container
 * exclude each other. There is no group object: a tapped option walks its superview's subviews and
 * switches the other options off. Options that belong together must therefore share a direct
 * superview, and separate groups need separate ones.
 */
#include "Business/Quotation/VW/warning/PXMQuotationWarningAddGridView.h"

#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Extension.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kGridTitleGap = 8;
constexpr double kGridFont = 13;

ui::Color gridRingGrey() { return ui::Color::fromHex("999999").value_or(ui::Color::white()); }

}  // namespace

std::shared_ptr<PXMQuotationWarningAddGridView> PXMQuotationWarningAddGridView::viewWithTitle(const std::string& title,
                                                                                           bool selected,
                                                                                           SelectBlock block) {
    auto view = std::make_shared<PXMQuotationWarningAddGridView>(Key{}, title, std::move(block));
    view->build();
    // Follows build(), since it colours circles that are made there. It does not run the block, so
    // a preselected option reports nothing.
    view->setSelectFlag(selected);
    return view;
}

PXMQuotationWarningAddGridView::PXMQuotationWarningAddGridView(Key, std::string title, SelectBlock block)
    : title_(std::move(title)), block_(std::move(block)) {}

void PXMQuotationWarningAddGridView::build() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(ui::Color::white());
    outCircle_ = std::make_shared<ui::View>();
    outCircle_->layer()->setCornerRadius(kRingSize / 2);
    outCircle_->layer()->setBorderWidth(1);
    // The circles take no touches, so a tap on them lands on the option view, which holds the tap
    // action.
    outCircle_->setUserInteractionEnabled(false);
    addSubview(outCircle_);
    inCircle_ = std::make_shared<ui::View>();
    inCircle_->layer()->setCornerRadius(kDotSize / 2);
    inCircle_->setUserInteractionEnabled(false);
    outCircle_->addSubview(inCircle_);
    titleLabel_ = createACustomStyleLabelWithText(title_, ui::Font::system(kGridFont), theme.titleColor,
                                                  ui::TextAlignment::left);
    addSubview(titleLabel_);
    ui::ConstraintMaker::makeConstraints(*outCircle_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this);
        make.centerY().equalTo(*this);
        make.width().height().equalTo(kRingSize);
    });
    ui::ConstraintMaker::makeConstraints(*inCircle_, [this](ui::ConstraintMaker& make) {
        make.center().equalTo(*outCircle_);
        make.width().height().equalTo(kDotSize);
    });
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*outCircle_)).offset(kGridTitleGap);
        make.centerY().equalTo(*this);
        // Long titles stop at the option's right edge instead of running into the next option.
        make.right().lessThanOrEqualTo(*this);
    });
    // shared_from_this() needs an owning shared_ptr, which is why viewWithTitle() calls build()
    // after make_shared.
    addAction(shared_from_this(),
              core::weakCallback(this, [](PXMQuotationWarningAddGridView& self, ui::GestureRecognizer&) { self.tapped(); }));
}

// Repaints this option alone. Code that selects an option through this method must switch the
// others off itself; only tapped() does that.
void PXMQuotationWarningAddGridView::setSelectFlag(bool selected) {
    selectFlag_ = selected;
    const auto& theme = PXMThemeManager::sharedManager();
    outCircle_->layer()->setBorderColor(selected ? theme.mainColor : gridRingGrey());
    // The dot is never hidden: painted white, it blends into the white background.
    inCircle_->setBackgroundColor(selected ? theme.mainColor : ui::Color::white());
}

void PXMQuotationWarningAddGridView::tapped() {
    // A tap on the chosen option ends here, so a choice can't be tapped away and the block is not
    // run twice for it.
    if (selectFlag_) return;
    setSelectFlag(true);
    if (const auto container = superview()) {
        for (const auto& sibling : container->subviews()) {
            // The container may hold other views, such as captions; the cast gives null for those
            // and they are skipped.
            auto option = std::dynamic_pointer_cast<PXMQuotationWarningAddGridView>(sibling);
            if (option && option.get() != this) option->setSelectFlag(false);
        }
    }
    // Runs last, when the group is settled: with A chosen, a tap on B turns B on, then A off, and
    // only then runs B's block. A's block is not told.
    if (block_) block_();
}
