/*
 * Provides the frame common to the posters: artwork on top, footer below, and a helper that stacks
 * text labels. initWithModel stores the record before it calls setupViews, so a template can read
 * totalWelcomeBonus while it makes its texts. Layout runs the base first and then the template's
 * own labels.
 */
#include "Business/Other/Invite/VW/poster/PXMPosterVW.h"

#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

void PXMPosterVW::setupViews() {
    setFrame({0, 0, kWidth, kHeight});
    setBackgroundColor(ui::Color::clear());
    mainImageView_ = std::make_shared<ui::ImageView>();
    mainImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    mainImageView_->setClipsToBounds(true);
    // Added before a template adds its texts, so the artwork lies beneath them.
    addSubview(mainImageView_);
    codeView_ = PXMPosterCodeView::create();
    addSubview(codeView_);
}

std::optional<std::string> PXMPosterVW::totalWelcomeBonus() const {
    return infoModel_ ? infoModel_->totalWelcomeBonus : std::nullopt;
}

void PXMPosterVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Size size = bounds().size;
    mainImageView_->setFrame({0, 0, size.width, kArtworkHeight});
    // The footer hangs from the bottom edge: at 536 high it starts at 536 - 96 = 440, right where
    // the artwork ends.
    codeView_->setFrame({0, size.height - PXMPosterCodeView::kHeight, size.width, PXMPosterCodeView::kHeight});
}

double PXMPosterVW::placeLabel(ui::Label& label, double left, double right, double top) const {
    // Insets of 19 on both sides of a 325 wide poster leave 287 for the text.
    const double width = bounds().size.width - left - right;
    const double height = label.sizeThatFits({width, 0}).height;
    label.setFrame({left, top, width, height});
    return top + height;
}
