/*
 * Shows a question's answer and explanation in a padded, rounded box and computes the height for
 * it. setModel and viewHeightWithModel both take their text from analysisText, so what is measured
 * is what is shown. p_setupViews must have created the label before setModel or layoutSubviews
 * runs. The margins in the height sum have to match those used in the layout.
 */
#include "Business/Other/Live/VW/Answer/PXMLivingAnswerAnalysisSectionFooter.h"

#include "Business/Common/View/PXMLabel.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/text/TextLayout.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kAnalysisCardSide = 12;
constexpr double kAnalysisLabelSide = 15;
constexpr double kAnalysisLabelVertical = 12;
constexpr double kAnalysisInset = 12;

}  // namespace

void PXMLivingAnswerAnalysisSectionFooter::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    contentView()->addSubview(container_);
    analysisLabel_ = PXMLabel::labelWithInset(
        ui::EdgeInsets{kAnalysisInset, kAnalysisInset, kAnalysisInset, kAnalysisInset}, "", theme.subtitleColor,
        ui::Font::system(14), ui::TextAlignment::left);
    analysisLabel_->setNumberOfLines(0);
    analysisLabel_->setBackgroundColor(*ui::Color::fromHex("E5E4E9"));
    analysisLabel_->layer()->setCornerRadius(4);
    analysisLabel_->setClipsToBounds(true);
    container_->addSubview(analysisLabel_);
}

std::string PXMLivingAnswerAnalysisSectionFooter::analysisText(const PXMLiveStreamAnswerDTO& model) {
    // The four arguments fill the placeholders in order. A missing answer or explanation leaves
    // its caption with nothing after the colon.
    return stringWithFormat("%@: %@\n%@: %@", {BundleEx::localized("Living_Answer_Answer"), model.answer.value_or(""),
                                               BundleEx::localized("Living_Answer_Explanation"),
                                               model.analyze.value_or("")});
}

void PXMLivingAnswerAnalysisSectionFooter::setModel(const PXMLiveStreamAnswerDTO& model) {
    model_ = model;
    analysisLabel_->setText(analysisText(model));
    setNeedsLayout();
}

double PXMLivingAnswerAnalysisSectionFooter::viewHeightWithModel(const PXMLiveStreamAnswerDTO& model) {
    ui::TextAttributes attributes;
    attributes.font = ui::Font::system(14);
    // Three insets count on each side: card, label and the label's own padding. On a side of 375
    // this leaves 375 - 2 * (12 + 15 + 12) = 297.
    const double width = zt_shorterSide() - 2 * (kAnalysisCardSide + kAnalysisLabelSide + kAnalysisInset);
    const double text =
        ui::TextLayout(ui::AttributedString(analysisText(model), attributes), ui::Size{width, ui::TextLayout::unlimited})
            .size()
            .height;
    // One 24 is the space above and below the box, the other the padding inside it, and 1 is
    // slack. A text 34 high gives 83; the box gets 83 - 24 = 59, of which 35 remain for the text.
    return text + 1 + 24 + 24;
}

void PXMLivingAnswerAnalysisSectionFooter::layoutSubviews() {
    PXMBaseTableViewHFVW::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    container_->setFrame(ui::Rect{kAnalysisCardSide, 0, bounds.width() - 2 * kAnalysisCardSide, bounds.height()});
    // The clamp keeps the box from a negative height while the view is lower than its two margins.
    analysisLabel_->setFrame(ui::Rect{kAnalysisLabelSide, kAnalysisLabelVertical,
                                      container_->bounds().width() - 2 * kAnalysisLabelSide,
                                      std::max(0.0, bounds.height() - 2 * kAnalysisLabelVertical)});
}
