/*
 * Draws a bordered tile with a name over a price and turns a tap into a selection and a callback.
 * create wires the labels and the tap once; after that the owner pushes prices and the selected
 * state in, and onTap reports back through the block.
 */
#include "Business/Quotation/VW/detail/PXMPriceView.h"

#include "Extension/UIView+Extension.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kNameAboveCenter = 2;

}  // namespace

std::shared_ptr<PXMPriceView> PXMPriceView::create() {
    // The view must already be owned by a shared_ptr when setupViews runs, because
    // shared_from_this fails inside a constructor.
    auto view = std::make_shared<PXMPriceView>(Key{});
    view->setupViews();
    return view;
}

PXMPriceView::PXMPriceView(Key) {}

void PXMPriceView::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    layer()->setCornerRadius(kCornerRadius);
    setClipsToBounds(true);
    layer()->setBorderWidth(1);
    layer()->setBorderColor(theme.separatorColor);

    nameLabel_ = std::make_shared<ui::Label>();
    nameLabel_->setTextAlignment(ui::TextAlignment::center);
    nameLabel_->setFont(ui::Font::system(10));
    nameLabel_->setTextColor(theme.subtitleColor);
    priceLabel_ = std::make_shared<ui::Label>();
    priceLabel_->setTextAlignment(ui::TextAlignment::center);
    priceLabel_->setFont(ui::Font::system(15, ui::FontWeight::bold));
    priceLabel_->setTextColor(theme.subtitleColor);
    addSubview(nameLabel_);
    addSubview(priceLabel_);
    ui::ConstraintMaker::makeConstraints(*nameLabel_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.bottom().equalTo(ui::centerYAnchor(*this)).offset(-kNameAboveCenter);
    });
    ui::ConstraintMaker::makeConstraints(*priceLabel_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*nameLabel_));
        make.left().right().equalTo(*this);
    });
    addAction(std::static_pointer_cast<ui::View>(shared_from_this()),
              core::weakCallback(this, [](PXMPriceView& view, auto&&...) { view.onTap(); }));
}

// A missing price blanks the label, while price_ still tells it apart from an empty text.
void PXMPriceView::setPrice(const std::optional<std::string>& price) {
    price_ = price;
    priceLabel_->setText(price.value_or(""));
}

// Does not run the block, so the owner can set the state without causing a report.
void PXMPriceView::setSelected(bool selected) {
    selected_ = selected;
    const auto& theme = PXMThemeManager::sharedManager();
    layer()->setBorderColor(selected ? theme.mainColor : theme.separatorColor);
}

// Selects before calling the block, so the block already sees isSelected() as true. Other tiles
// are not touched here; clearing them is left to the owner.
void PXMPriceView::onTap() {
    if (!onSelectBlock_) return;
    setSelected(true);
    onSelectBlock_();
}
