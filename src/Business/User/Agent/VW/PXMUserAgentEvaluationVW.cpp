/*
 * Provides a text box with a title and a live counter, and holds typed text to kMaxTextUnits. The
 * view is its own text delegate: each finished edit passes through didChange, which cuts the text
 * if needed and then refreshes the counter. A text from an earlier review comes in through
 * setEvaluationModel and updates the same counter.
 */
#include "Business/User/Agent/VW/PXMUserAgentEvaluationVW.h"

#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Utf16.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextView.h"
#include "ui/view/Layer.h"

#include <string>

namespace {
constexpr double kEvaluationTitleHeight = 16;
constexpr double kEvaluationBoxGap = 4;
constexpr uint32_t kEvaluationCounterRgb = 0x9296B9;
constexpr uint32_t kEvaluationPlaceholderRgb = 0xA9A9A9;
constexpr uint32_t kEvaluationBoxRgb = 0xF8F8F8;

ui::ParagraphStyle evaluationParagraphStyle() {
    ui::ParagraphStyle style;
    style.lineSpacing = 3;
    style.alignment = ui::TextAlignment::justified;
    return style;
}
}  // namespace

// Construction takes two steps because p_setupViews calls shared_from_this, which works only once
// a shared_ptr owns the object. Build the view through here, not with make_shared alone.
std::shared_ptr<PXMUserAgentEvaluationVW> PXMUserAgentEvaluationVW::create() {
    auto input = std::make_shared<PXMUserAgentEvaluationVW>();
    input->p_setupViews();
    return input;
}

void PXMUserAgentEvaluationVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide() - 2 * theme.xPadding;
    const double inner = width - 2 * theme.xPadding;
    setFrame({0, 0, width, kHeight});
    setBackgroundColor(theme.backgroundColor);
    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("User_Agent_Evaluation"), ui::Font::system(12),
                                                  theme.titleColor, ui::TextAlignment::left);
    titleLabel_->setFrame({theme.xPadding, 0, inner, kEvaluationTitleHeight});
    addSubview(titleLabel_);
    textNumLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(12),
                                                    ui::Color::fromRgbValue(kEvaluationCounterRgb),
                                                    ui::TextAlignment::right);
    // Shares the title's frame; the title is aligned left and the counter right, so they sit on
    // one line.
    textNumLabel_->setFrame({theme.xPadding, 0, inner, kEvaluationTitleHeight});
    textNumLabel_->setIdentifier("agent.evaluation.count");
    addSubview(textNumLabel_);
    // The box starts at 16 + 4 = 20 and takes the rest of kHeight, so a change to the title height
    // or gap resizes it.
    const double boxTop = kEvaluationTitleHeight + kEvaluationBoxGap;
    textView_ = std::make_shared<ui::TextView>(ui::Rect{theme.xPadding, boxTop, inner, kHeight - boxTop});
    textView_->setFont(ui::Font::system(12));
    textView_->setTextColor(theme.titleColor);
    textView_->setBackgroundColor(ui::Color::fromRgbValue(kEvaluationBoxRgb));
    textView_->layer()->setCornerRadius(6);
    textView_->setClipsToBounds(true);
    textView_->setTextContainerInset({10, 5, 10, 5});
    textView_->setAttributedPlaceholder(ui::AttributedString(
        BundleEx::localized("User_Agent_Evaluation_Placeholder"),
        {.font = ui::Font::system(12), .foregroundColor = ui::Color::fromRgbValue(kEvaluationPlaceholderRgb),
         .paragraphStyle = evaluationParagraphStyle()}));
    textView_->setIdentifier("agent.evaluation.text");
    textView_->setDelegate(std::static_pointer_cast<PXMUserAgentEvaluationVW>(shared_from_this()));
    addSubview(textView_);
    showCount();
}

void PXMUserAgentEvaluationVW::setEvaluationModel(const std::optional<PXMUserAgentEvaluationDTO>& evaluationModel) {
    evaluationModel_ = evaluationModel;
    // A missing or empty content leaves the box and counter untouched, so it doesn't erase text
    // already there.
    if (!evaluationModel_ || !evaluationModel_->content || evaluationModel_->content->empty()) return;
    textView_->setAttributedText(ui::AttributedString(*evaluationModel_->content,
                                                      {.paragraphStyle = evaluationParagraphStyle()}));
    // Called directly, since a text set from code can't be counted on to reach didChange.
    showCount();
}

void PXMUserAgentEvaluationVW::didChange(ui::TextView& textView) {
    // A text an input method is still composing is neither cut nor counted.
    if (textView.markedTextRange()) return;
    const std::string text = textView.text();
    // The limit counts UTF-16 units, not bytes or visible characters: an emoji outside the basic
    // plane takes two. The cut keeps whole characters, so the result can end up slightly shorter
    // than the limit instead of splitting one.
    if (utf16::fromUtf8(text).size() > kMaxTextUnits) {
        textView.setText(utf16::prefixOfWholeCharacters(text, kMaxTextUnits));
    }
    showCount();
}

// Reads the text back from the box, so after a cut it shows the shortened length. The letter a
// followed by one two-unit emoji counts as 3.
void PXMUserAgentEvaluationVW::showCount() {
    textNumLabel_->setText(std::to_string(utf16::fromUtf8(textView_->text()).size()) + "/" +
                           std::to_string(kMaxTextUnits));
}
