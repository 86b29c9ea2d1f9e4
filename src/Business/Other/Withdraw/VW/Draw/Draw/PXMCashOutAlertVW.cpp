/*
 * Sizes a notice from its text before any view exists, then lays out the views to fit that size.
 * The constructor works out the frame with heightForContent(), and setupViews() later reads the
 * height back from the frame and gives the text label its share through the same contentHeight().
 * Measuring and drawing must therefore agree on width, font and line spacing, or the text would be
 * cut off or leave a gap.
 */
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutAlertVW.h"

#include "Extension/NSString+TextSize.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <limits>

namespace {

// The text is inset by this much on both sides, and kNoticeMeasureInset is the sum, 2 * 29.5 = 59.
// If one changes without the other, the text wraps differently from how it was measured.
constexpr double kNoticeTextInset = 29.5;
constexpr double kNoticeMeasureInset = 59;
constexpr double kNoticeLineSpacing = 3;
constexpr double kNoticeMinContentHeight = 49.5;
// Title top, title height and content top make 20 + 25.5 + 18 = 63.5, which kNoticeFixedHeight
// holds as a plain number. It does not follow a change made here.
constexpr double kNoticeTitleTop = 20;
constexpr double kNoticeTitleHeight = 25.5;
constexpr double kNoticeContentTop = 18;
// The title with its gaps (63.5), the space under the text (62.5) and the
// card's overhang below the view (20).
constexpr double kNoticeFixedHeight = 63.5 + 62.5 + 20;
constexpr double kNoticeOverhang = 20;
// Must not exceed kNoticeOverhang, or part of the lower rounding would show inside the view.
constexpr double kNoticeCorner = 20;
constexpr double kNoticeContentAlpha = 0.6;

// Font and line spacing match those contentHeight() measures with; change them in both places.
ui::TextAttributes noticeContentAttributes() {
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = kNoticeLineSpacing;
    paragraph.alignment = ui::TextAlignment::justified;
    return ui::TextAttributes{
        .font = ui::Font::system(13, ui::FontWeight::medium),
        .foregroundColor = PXMThemeManager::sharedManager().titleColor.withAlpha(kNoticeContentAlpha),
        .paragraphStyle = paragraph};
}

}  // namespace

std::shared_ptr<PXMCashOutAlertVW> PXMCashOutAlertVW::viewWithTitle(const std::string& title,
                                                                    const std::string& content) {
    return PXMBaseAlertSTVW::create<PXMCashOutAlertVW>(title, content);
}

double PXMCashOutAlertVW::contentHeight(const std::string& content) {
    const ui::Size limit{zt_shorterSide() - kNoticeMeasureInset, std::numeric_limits<double>::max()};
    const double measured =
        boundingRectWithfont(content, ui::Font::system(13, ui::FontWeight::medium), limit, kNoticeLineSpacing).height;
    // A text measured at 80 gets 81, and one measured at 40 gets 49.5. The whole notice is then 81
    // + 146 = 227 or 195.5 high.
    return std::max(measured + 1, kNoticeMinContentHeight);
}

double PXMCashOutAlertVW::heightForContent(const std::string& content) {
    return contentHeight(content) + kNoticeFixedHeight;
}

// The base class is initialised before the members, so the height is read from the parameter
// content while it still holds the text, before the move into content_.
PXMCashOutAlertVW::PXMCashOutAlertVW(std::string title, std::string content)
    : PXMBaseAlertSTVW(ui::Rect{0, 0, zt_shorterSide(), heightForContent(content)}),
      title_(std::move(title)),
      content_(std::move(content)) {}

void PXMCashOutAlertVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    const double height = frame().height();
    auto card = std::make_shared<ui::View>();
    card->setBackgroundColor(ui::Color::white());
    card->layer()->setCornerRadius(kNoticeCorner);
    card->setClipsToBounds(true);
    pxm_addChildView(*this, card);
    // The card is as high as the view but sits 20 points lower. In a view 227 high it spans 20 to
    // 247, and the text ends at 20 + 144.5 = 164.5, which leaves 62.5 visible points under it.
    pxm_createMasonries(*card, [this, height](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this);
        make.height().equalTo(height);
        // The lower corners lie outside the view, so only the upper ones show rounded.
        make.bottom().equalTo(*this).offset(kNoticeOverhang);
    });
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(title_);
    titleLabel_->setFont(ui::Font::system(17, ui::FontWeight::medium));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    titleLabel_->setAdjustsFontSizeToFitWidth(true);
    pxm_addChildView(*card, titleLabel_);
    pxm_createMasonries(*titleLabel_, [&card](ui::ConstraintMaker& make) {
        make.top().equalTo(*card).offset(kNoticeTitleTop);
        make.left().equalTo(*card).offset(kNoticeTextInset);
        make.right().equalTo(*card).offset(-kNoticeTextInset);
        make.height().equalTo(kNoticeTitleHeight);
    });
    contentLabel_ = std::make_shared<ui::Label>();
    contentLabel_->setNumberOfLines(0);
    contentLabel_->setAttributedText(ui::AttributedString(content_, noticeContentAttributes()));
    pxm_addChildView(*card, contentLabel_);
    // The same calculation that went into the frame, so the label fits the space reserved for it.
    const double textHeight = contentHeight(content_);
    pxm_createMasonries(*contentLabel_, [this, textHeight](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kNoticeContentTop);
        make.height().equalTo(textHeight);
    });
}
