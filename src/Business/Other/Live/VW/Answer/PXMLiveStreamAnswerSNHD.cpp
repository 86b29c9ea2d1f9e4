/*
 * Shows a question's text above a thin line in a card with rounded top corners, and works out the
 * height this needs. Views are created once in p_setupViews, setModel fills in the text, and
 * layoutSubviews places the frames by hand. The height sum and the layout use the same insets, so
 * a change to one has to be carried over to the other.
 */
#include "Business/Other/Live/VW/Answer/PXMLiveStreamAnswerSNHD.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+LSCore.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/text/TextLayout.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kQuestionCardSide = 12;
constexpr double kQuestionCardTop = 12;
constexpr double kQuestionTitleInset = 15;
constexpr double kQuestionLineGap = 8;

}  // namespace

void PXMLiveStreamAnswerSNHD::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    contentView()->addSubview(container_);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(17, ui::FontWeight::semibold));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setNumberOfLines(0);
    container_->addSubview(titleLabel_);
    line_ = std::make_shared<ui::View>();
    line_->setBackgroundColor(ui::Color::black(0.1));
    container_->addSubview(line_);
}

void PXMLiveStreamAnswerSNHD::setModel(const PXMLiveStreamAnswerDTO& model) {
    model_ = model;
    // Changes the text but not the view's height, which viewHeightWithModel gives separately for
    // the same model.
    titleLabel_->setText(model.titleText());
    setNeedsLayout();
}

double PXMLiveStreamAnswerSNHD::viewHeightWithModel(const PXMLiveStreamAnswerDTO& model) {
    ui::TextAttributes attributes;
    attributes.font = ui::Font::system(17, ui::FontWeight::medium);
    // The text width is the shorter side less the card margin and the title inset on both sides:
    // 375 - 2 * (12 + 15) = 321.
    const double width = zt_shorterSide() - 2 * (kQuestionCardSide + kQuestionTitleInset);
    const double text =
        ui::TextLayout(ui::AttributedString(model.titleText(), attributes), ui::Size{width, ui::TextLayout::unlimited})
            .size()
            .height;
    // 27 is the card's top gap plus the title inset (12 + 15), 16 is the gap above and below the
    // line (8 + 8), and 1 is slack. A text 24 high gives 68 plus the separator, and layoutSubviews
    // then leaves the label 25.
    return 27 + text + 1 + 16 + PXMThemeManager::sharedManager().separatorHeight;
}

void PXMLiveStreamAnswerSNHD::layoutSubviews() {
    PXMBaseTableViewHFVW::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    // Heights are held at zero or more, since a pass with a very low view would otherwise give
    // negative ones.
    container_->setFrame(ui::Rect{kQuestionCardSide, kQuestionCardTop, bounds.width() - 2 * kQuestionCardSide,
                                  std::max(0.0, bounds.height() - kQuestionCardTop)});
    const double width = container_->bounds().width() - 2 * kQuestionTitleInset;
    const double separator = PXMThemeManager::sharedManager().separatorHeight;
    const double lineY = container_->bounds().height() - kQuestionLineGap - separator;
    titleLabel_->setFrame(ui::Rect{kQuestionTitleInset, kQuestionTitleInset, width,
                                   std::max(0.0, lineY - kQuestionLineGap - kQuestionTitleInset)});
    line_->setFrame(ui::Rect{kQuestionTitleInset, lineY, width, separator});
    // Applied after the frame is set and again on each pass, so the corners follow a changed size.
    zt_addRoundedCorners(*container_, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner, ui::Size{8, 8});
}
