/*
 * Draws one answer option of a quiz as a card holding a round key badge and wrapping text.
 * pxm_initUI builds the views and their constraints, and handle then fills them for an option and
 * must run after it, since it writes to those views directly. The look of the card comes from
 * markingFor, a static function that touches no view, so the choice of colour and icon stays apart
 * from the drawing.
 */
#include "Business/Other/Live/VW/Answer/PXMLiveStreamAnswerCL.h"

#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kOptionCardSide = 12;
constexpr double kOptionBadgeLeft = 15;
constexpr double kOptionBadgeTop = 13;
// Centres the badge in a row of one line: (46 - 20) / 2 = 13. Change it together with the badge
// side or the row height.
constexpr double kOptionBadgeSide = 20;
constexpr double kOptionTextGap = 8;
constexpr double kOptionTextRight = 15;
constexpr double kOptionRowHeight = 46;

// An empty choice or answer is none, so it marks no option, not even one
// whose key is empty.
bool sameOption(const std::optional<std::string>& one, const std::optional<std::string>& other) {
    // Testing one side for emptiness is enough, because equal texts are both empty or both filled.
    return one && other && !one->empty() && *one == *other;
}

}  // namespace

PXMLiveStreamAnswerCL::Marking PXMLiveStreamAnswerCL::markingFor(const PXMLiveStreamAnswerDTO& model,
                                                                 const PXMLiveStreamAnswerOptionDTO& option,
                                                                 unsigned type) {
    // Type 0 marks the user's choice without looking at the correct answer, so nothing is given
    // away while answering.
    if (type == 0 && sameOption(option.option, model.userAnswer)) return {"F3F7FF", "icon_answer_selected"};
    // The correct answer is tested before the user's choice, so a right choice gets the complete
    // mark and not the error one. With answer "B" and choice "A", type 2 marks B as complete, A as
    // an error and leaves C plain.
    if (type == 2 && sameOption(option.option, model.answer)) return {"F3F7FF", "icon_answer_complete"};
    if (type == 2 && sameOption(option.option, model.userAnswer)) return {"FFE8E8", "icon_answer_error"};
    // Any other type ends here too, so its rows stay unmarked.
    return {"", std::nullopt};
}

void PXMLiveStreamAnswerCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    contentView()->addSubview(container_);
    optionLabel_ = std::make_shared<ui::Label>();
    optionLabel_->setFont(ui::Font::system(15));
    optionLabel_->setTextColor(theme.subtitleColor);
    optionLabel_->setTextAlignment(ui::TextAlignment::center);
    optionLabel_->layer()->setCornerRadius(kOptionBadgeSide / 2);
    optionLabel_->layer()->setBorderColor(*ui::Color::fromHex("979797"));
    optionLabel_->layer()->setBorderWidth(theme.separatorHeight);
    container_->addSubview(optionLabel_);
    statusImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_answer_selected"));
    container_->addSubview(statusImageView_);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(16));
    titleLabel_->setTextColor(theme.titleColor);
    // Zero lifts the line limit, so a long option wraps.
    titleLabel_->setNumberOfLines(0);
    container_->addSubview(titleLabel_);

    // Must be the font size given to titleLabel_, or a row of one line misses kOptionRowHeight.
    const double lineHeight = ui::Font::system(16).lineHeight();
    const double vertical = (kOptionRowHeight - lineHeight) / 2;
    ui::ConstraintMaker::makeConstraints(*container_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*contentView()).offset(kOptionCardSide);
        make.right().equalTo(*contentView()).offset(-kOptionCardSide);
        make.top().bottom().equalTo(*contentView());
    });
    // The label and the icon get the same frame, as handle shows one of them at a time. The casts
    // give the braced list a single element type, which the loop needs.
    for (const auto& badge : {std::static_pointer_cast<ui::View>(optionLabel_),
                              std::static_pointer_cast<ui::View>(statusImageView_)}) {
        ui::ConstraintMaker::makeConstraints(*badge, [&](ui::ConstraintMaker& make) {
            make.left().equalTo(*container_).offset(kOptionBadgeLeft);
            make.top().equalTo(*container_).offset(kOptionBadgeTop);
            make.width().height().equalTo(kOptionBadgeSide);
        });
    }
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kOptionBadgeLeft + kOptionBadgeSide + kOptionTextGap);
        make.right().equalTo(*container_).offset(-kOptionTextRight);
        // Pinning both top and bottom lets the text set the row's height. With a line height of 18
        // the margins are 14, so one line gives 46 and two give 64.
        make.top().equalTo(*container_).offset(vertical);
        make.bottom().equalTo(*container_).offset(-vertical);
    });
}

void PXMLiveStreamAnswerCL::handle(const PXMLiveStreamAnswerDTO& model, const PXMLiveStreamAnswerOptionDTO& option,
                                   unsigned type) {
    optionLabel_->setText(option.option.value_or(""));
    titleLabel_->setText(option.content.value_or(""));
    const Marking marking = markingFor(model, option, type);
    const auto& theme = PXMThemeManager::sharedManager();
    // Set on each call, also for an unmarked option, so a row filled again loses its earlier
    // colour.
    container_->setBackgroundColor(marking.background.empty() ? theme.backgroundColor
                                                               : *ui::Color::fromHex(marking.background));
    optionLabel_->setHidden(marking.statusImage.has_value());
    statusImageView_->setHidden(!marking.statusImage);
    if (marking.statusImage) statusImageView_->setImage(ui::Image::named(*marking.statusImage));
}
