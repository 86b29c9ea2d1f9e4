/*
 * Lays out a time label above a rounded card whose height follows its text. The constraints run
 * without a gap from the content view's top through the label and the card to the content view's
 * bottom, which is what allows the table to size rows automatically. Views are created once in
 * pxm_initUI, and setMsgListModel then only replaces their texts, so it must come after that
 * set-up.
 */
#include "Business/Other/Message/VW/PXMCorrespondenceListTVCL.h"

#include "Business/Common/View/PXMLabel.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDateFormatter.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kTimeTop = 20;
constexpr double kTimeHeight = 24;
constexpr double kTimeFont = 14;
constexpr double kTimeCorner = 3;
// Space kept around the time text inside its own background.
const ui::EdgeInsets kTimeInsets{3, 5, 3, 5};
constexpr double kCardSide = 12;
constexpr double kCardTop = 12;
constexpr double kCardCorner = 4;
constexpr double kCardInset = 15;
constexpr double kNameFont = 16;
constexpr double kDescFont = 14;
constexpr double kDescTop = 10;
constexpr const char* kDescRgb = "777B83";
constexpr const char* kNoTimeText = "--";

}  // namespace

std::string PXMCorrespondenceListTVCL::timeText(double milliseconds) {
    // Written as a negated comparison so that NaN is caught along with zero and negative values.
    if (!(milliseconds > 0)) return kNoTimeText;
    const std::string text = PXMDateFormatter::stringFromTimeInteval(
        milliseconds, PXMDateFormatter::commonFormatter().dateFormat(), false);
    // A formatter result without text falls back to the same placeholder, so the time label is
    // never blank.
    return text.empty() ? kNoTimeText : text;
}

void PXMCorrespondenceListTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    content.setBackgroundColor(theme.darkBackgroundColor);

    timeLabel_ = PXMLabel::labelWithInset(kTimeInsets, "", theme.titleColor, ui::Font::system(kTimeFont),
                                          ui::TextAlignment::center);
    timeLabel_->setBackgroundColor(theme.backgroundColor);
    timeLabel_->layer()->setCornerRadius(kTimeCorner);
    timeLabel_->setClipsToBounds(true);
    pxm_addChildView(content, timeLabel_);
    // Only centre and height are fixed; the width follows the text and its insets.
    pxm_createMasonries(*timeLabel_, [&content](ui::ConstraintMaker& make) {
        make.top().equalTo(content).offset(kTimeTop);
        make.centerX().equalTo(content);
        make.height().equalTo(kTimeHeight);
    });

    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(kCardCorner);
    container_->setClipsToBounds(true);
    pxm_addChildView(content, container_);
    pxm_createMasonries(*container_, [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kCardSide);
        make.right().equalTo(content).offset(-kCardSide);
        make.top().equalTo(ui::bottomAnchor(*timeLabel_)).offset(kCardTop);
        // Closes the chain to the row's bottom. A card 93 high gives a row of 20 + 24 + 12 + 93 =
        // 149; without this line the card's height would not reach the row.
        make.bottom().equalTo(content);
    });

    nameLabel_ = std::make_shared<ui::Label>();
    nameLabel_->setFont(ui::Font::system(kNameFont, ui::FontWeight::semibold));
    nameLabel_->setTextColor(theme.titleColor);
    // The headline stays on one line, so a long title is shortened and does not push the body
    // down.
    nameLabel_->setNumberOfLines(1);
    pxm_addChildView(*container_, nameLabel_);
    pxm_createMasonries(*nameLabel_, [this](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*container_).offset(kCardInset);
        make.right().equalTo(*container_).offset(-kCardInset);
    });

    descLabel_ = std::make_shared<ui::Label>();
    descLabel_->setFont(ui::Font::system(kDescFont));
    descLabel_->setTextColor(*ui::Color::fromHex(kDescRgb));
    // Zero means no line limit: the body is the part that makes cards differ in height.
    descLabel_->setNumberOfLines(0);
    pxm_addChildView(*container_, descLabel_);
    pxm_createMasonries(*descLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*nameLabel_);
        make.top().equalTo(ui::bottomAnchor(*nameLabel_)).offset(kDescTop);
        // Ties the card's height to the body. A headline 19 high and a body 34 high give 15 + 19 +
        // 10 + 34 + 15 = 93. The subclass with a details line replaces this set of constraints,
        // because there the body is no longer the last view in the card.
        make.bottom().equalTo(*container_).offset(-kCardInset);
    });
}

void PXMCorrespondenceListTVCL::setMsgListModel(const PXMCorrespondenceListDTO& model) {
    // Missing fields are written as empty text, not skipped, since a reused cell still holds the
    // previous message.
    nameLabel_->setText(model.title.value_or(""));
    descLabel_->setText(model.content.value_or(""));
    timeLabel_->setText(timeText(model.time));
}
