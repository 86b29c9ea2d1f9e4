/*
 * Lays out a plain news row once and then refills the same views for each item it is given.
 * pxm_initUI creates the views and their constraints, and it has to run before setModel, which
 * writes into those views without checking that they exist. setModel keeps a copy of the item and
 * pushes its title, time, counts and like state into the views. A tap travels out through
 * likeBlock_ together with a confirm callback, and the answer comes back through that callback to
 * the button.
 */
#include "Business/Home/VW/news/PXMHeadlinesTVCL.h"

#include "Extension/UIButton+Kelvaro.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDateFormatter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"

#include <string>

namespace {

constexpr double kNewsRowSide = 20;
constexpr double kNewsRowTop = 12;
constexpr double kNewsRowTimeTop = 8;
constexpr double kNewsRowSmallHeight = 16;
constexpr double kNewsRowBottom = 10;
constexpr double kNewsRowLikeLeft = 90;
constexpr double kNewsRowCounterSpacing = 4;

// Both counters start at "0" with the light colour and no target. The caller adds what differs:
// the like button gets a selected look and an action, the read counter loses its touches.
std::shared_ptr<ui::Button> newsRowCounter(const char* image) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto button = std::make_shared<ui::Button>();
    button->setTitle("0", ui::ControlState::normal);
    button->setTitleColor(theme.lightTitleColor, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(13));
    button->setImage(ui::Image::named(image), ui::ControlState::normal);
    return button;
}

}  // namespace

void PXMHeadlinesTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    line_ = std::make_shared<ui::View>();
    line_->setBackgroundColor(theme.separatorColor);
    pxm_addChildView(content, line_);
    pxm_createMasonries(*line_, [&content, &theme](ui::ConstraintMaker& make) {
        make.left().right().equalTo(content).inset(kNewsRowSide);
        make.top().equalTo(content);
        make.height().equalTo(theme.separatorHeight);
    });
    titleL_ = createACustomStyleLabelWithText(std::string(), ui::Font::system(15, ui::FontWeight::medium),
                                              theme.titleColor, ui::TextAlignment::justified);
    // No height is constrained for the title, so its text decides between one line and two.
    titleL_->setNumberOfLines(2);
    pxm_addChildView(content, titleL_);
    pxm_createMasonries(*titleL_, [&content](ui::ConstraintMaker& make) {
        make.left().right().equalTo(content).inset(kNewsRowSide);
        make.top().equalTo(content).offset(kNewsRowTop);
    });
    timeL_ = createACustomStyleLabelWithText(std::string(), ui::Font::system(12), theme.lightTitleColor,
                                             ui::TextAlignment::left);
    pxm_addChildView(content, timeL_);
    // The time hangs from the bottom of the title and borrows its sides, so it moves up under a
    // one-line headline and follows a row type that narrows the title.
    pxm_createMasonries(*timeL_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*titleL_)).offset(kNewsRowTimeTop);
        make.left().right().equalTo(*titleL_);
        make.height().equalTo(kNewsRowSmallHeight);
    });
    // A button is used only to show an icon beside a number. With interaction off it takes no
    // taps.
    seeB_ = newsRowCounter("icon_home_see_normal");
    seeB_->setUserInteractionEnabled(false);
    pxm_addChildView(content, seeB_);
    pxm_createMasonries(*seeB_, [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(*titleL_);
        make.height().equalTo(kNewsRowSmallHeight);
        // The counters are tied to the bottom edge, not to the time label. In a row 112 high they
        // start at 112 - 10 - 16 = 86, however many lines the title has.
        make.bottom().equalTo(content).offset(-kNewsRowBottom);
    });
    likeB_ = newsRowCounter("icon_home_like_normal");
    likeB_->setImage(ui::Image::named("icon_home_like_selected"), ui::ControlState::selected);
    likeB_->setTitleColor(theme.mainColor, ui::ControlState::selected);
    // The cell owns the button and the button owns this callback, so a strong reference to the
    // cell would keep both alive forever.
    likeB_->addTarget(core::weakCallback(this, [](PXMHeadlinesTVCL& cell, ui::Control&) { cell.onLikeTapped(); }),
                      ui::ControlEvents::touchUpInside);
    pxm_addChildView(content, likeB_);
    pxm_createMasonries(*likeB_, [&content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kNewsRowLikeLeft);
        make.height().equalTo(kNewsRowSmallHeight);
        make.bottom().equalTo(content).offset(-kNewsRowBottom);
    });
}

void PXMHeadlinesTVCL::setModel(const PXMHeadlinesDTO& model) {
    model_ = model;
    const auto& theme = PXMThemeManager::sharedManager();
    ui::ParagraphStyle paragraph;
    paragraph.alignment = ui::TextAlignment::justified;
    paragraph.lineSpacing = 3;
    paragraph.lineBreakMode = ui::LineBreakMode::truncatingTail;
    // The font is read back from the label instead of being named here, so a derived row that sets
    // another font in pxm_initUI keeps it through every refill.
    titleL_->setAttributedText(ui::AttributedString(
        model_.title.value_or(""), ui::TextAttributes{.font = titleL_->font(), .foregroundColor = theme.titleColor,
                                                      .paragraphStyle = paragraph}));
    timeL_->setText(PXMDateFormatter::stringFromTimeInteval(model_.time, kTimeFormat, false));
    const std::string likes = std::to_string(model_.support);
    // Both states get the same count, so the number does not depend on whether the button is
    // selected.
    likeB_->setTitle(likes, ui::ControlState::normal);
    likeB_->setTitle(likes, ui::ControlState::selected);
    likeB_->setSelected(model_.supportFlag);
    // Repeated on each fill and after the title is set, since the width of the count can change
    // from one item to the next.
    adjustAt(*likeB_, KelvaroTitlePosition::right, kNewsRowCounterSpacing);
    seeB_->setTitle(std::to_string(model_.pageviews), ui::ControlState::normal);
    adjustAt(*seeB_, KelvaroTitlePosition::right, kNewsRowCounterSpacing);
}

void PXMHeadlinesTVCL::onLikeTapped() {
    // Without a block the tap has no effect at all.
    if (!likeBlock_) return;
    // The cell is held weakly because the answer may arrive after the row is gone; a refusal
    // leaves the button as it was.
    likeBlock_(core::weakCallback(this, [](PXMHeadlinesTVCL& cell, bool accepted) {
        if (accepted) toggleCounter(*cell.likeB_, kNewsRowCounterSpacing);
    }));
}
