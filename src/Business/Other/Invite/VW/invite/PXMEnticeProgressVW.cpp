/*
 * Builds and lays out the block with the reward total: a heading and, below it, a panel with a
 * caption on the left and the amount on the right. The factory creates the labels with a
 * placeholder for the amount, the owner writes the real text through valueLabel, and height tells
 * in advance how much room the layout will fill.
 */
#include "Business/Other/Invite/VW/invite/PXMEnticeProgressVW.h"

#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kTotalSide = 15;
constexpr double kTotalPanelSide = 12;
constexpr double kTotalGap = 10;
constexpr double kTotalHeadingHeight = 20;

}  // namespace

std::shared_ptr<PXMEnticeProgressVW> PXMEnticeProgressVW::create() {
    auto view = std::make_shared<PXMEnticeProgressVW>();
    // layoutSubviews uses the labels and the panel without checking them, so they have to be made
    // before the first layout.
    view->p_setupViews();
    return view;
}

// Must agree with layoutSubviews: the panel starts at 20 + 10 = 30 and ends at 30 + 45 = 75, the
// height given here.
double PXMEnticeProgressVW::height() { return kTotalHeadingHeight + kTotalGap + kPanelHeight; }

void PXMEnticeProgressVW::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Invite_Friends_Cash_Progress"));
    titleLabel_->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    titleLabel_->setTextColor(theme.titleColor);
    addSubview(titleLabel_);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(ui::Color::fromRgbValue(0xF3F7FF));
    container_->layer()->setCornerRadius(6);
    addSubview(container_);
    textLabel_ = std::make_shared<ui::Label>();
    textLabel_->setText(BundleEx::localized("Invite_Friends_Cash_Total"));
    textLabel_->setFont(ui::Font::system(14, ui::FontWeight::medium));
    textLabel_->setTextColor(theme.titleColor);
    container_->addSubview(textLabel_);
    valueLabel_ = std::make_shared<ui::Label>();
    valueLabel_->setText("--");
    valueLabel_->setFont(CommonKit::numberFontWithFontName("Roboto-Bold", 16));
    valueLabel_->setTextColor(theme.titleColor);
    valueLabel_->setTextAlignment(ui::TextAlignment::right);
    container_->addSubview(valueLabel_);
}

void PXMEnticeProgressVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().width();
    titleLabel_->setFrame({kTotalSide, 0, width - 2 * kTotalSide, kTotalHeadingHeight});
    const double panelWidth = width - 2 * kTotalPanelSide;
    container_->setFrame({kTotalPanelSide, titleLabel_->frame().maxY() + kTotalGap, panelWidth, kPanelHeight});
    const ui::Size caption = textLabel_->intrinsicContentSize();
    // Caption and value are placed in the panel's own coordinates, so their side margin counts
    // from the panel's edge and not from the view's.
    textLabel_->setFrame({kTotalSide, (kPanelHeight - caption.height) / 2, caption.width, caption.height});
    // Right-aligned over all the room left, so a new total needs no new layout.
    const double valueLeft = textLabel_->frame().maxX() + kTotalGap;
    // In a view 375 wide the panel is 351 wide; a caption of 80 ends at x 95, so the value starts
    // at 105 and gets 351 - 15 - 105 = 231. A caption that fills the panel leaves it 0, never a
    // negative width.
    valueLabel_->setFrame({valueLeft, 0, std::max(0.0, panelWidth - kTotalSide - valueLeft), kPanelHeight});
}
