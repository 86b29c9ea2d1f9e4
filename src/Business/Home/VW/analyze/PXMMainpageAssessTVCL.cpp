/*
 * Lays out one market analysis row and fills it from a model. The views form a vertical chain of
 * constraints from the top gap through title bar, separator and text to the time, whose bottom is
 * tied to the cell, so the text's length determines the row's height. pxm_initUI must have run
 * before setModel, which rewrites the texts, colours and button states on each call and so suits
 * reused cells. Taps change nothing in the row directly: they go to blocks set from outside, and
 * the like counter moves only once its block reports acceptance.
 */
#include "Business/Home/VW/analyze/PXMMainpageAssessTVCL.h"

#include "Business/Common/View/PXMLabel.h"
#include "Extension/UIButton+Kelvaro.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDateFormatter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

#include <string>

namespace {

constexpr double kAssessRowGap = 8;
constexpr double kAssessRowBarHeight = 52;
constexpr double kAssessRowSide = 15;
constexpr double kAssessRowTagGap = 10;
constexpr double kAssessRowTagHeight = 18;
constexpr double kAssessRowSubscribeHeight = 24;
constexpr double kAssessRowSubscribeRoom = 20;
constexpr double kAssessRowContentTop = 10;
constexpr double kAssessRowTimeTop = 15;
constexpr double kAssessRowBottom = 20;
constexpr double kAssessRowSeeToLike = 35;
constexpr double kAssessRowTintAlpha = 0.1;
constexpr const char* kAssessRowGreyRgb = "C9CDD5";

// Starts at zero until setModel writes the real count. Only the normal state is dressed here; the
// like button adds its selected look itself.
std::shared_ptr<ui::Button> assessRowCounter(const char* image, double fontSize) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto button = std::make_shared<ui::Button>();
    button->setTitle("0", ui::ControlState::normal);
    button->setTitleColor(theme.lightTitleColor, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(fontSize));
    button->setImage(ui::Image::named(image), ui::ControlState::normal);
    return button;
}

}  // namespace

void PXMMainpageAssessTVCL::pxm_initUI() {
    // The order matters: the body hangs from the separator made by the title bar, and the counters
    // align with the time label made by the body. Swapping the calls would dereference a null
    // view.
    setupTitleBar();
    setupBody();
    setupCounters();
}

void PXMMainpageAssessTVCL::setupTitleBar() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    // The dark band at the top is part of the cell and separates it from the row above.
    auto gap = std::make_shared<ui::View>();
    gap->setBackgroundColor(theme.darkBackgroundColor);
    pxm_addChildView(content, gap);
    pxm_createMasonries(*gap, [&content](ui::ConstraintMaker& make) {
        make.top().left().right().equalTo(content);
        make.height().equalTo(kAssessRowGap);
    });
    auto bar = std::make_shared<ui::View>();
    pxm_addChildView(content, bar);
    pxm_createMasonries(*bar, [&content, &gap](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*gap));
        make.left().right().equalTo(content);
        make.height().equalTo(kAssessRowBarHeight);
    });
    titleL_ = createACustomStyleLabelWithText(std::string(), ui::Font::system(18, ui::FontWeight::semibold),
                                              theme.titleColor, ui::TextAlignment::left);
    pxm_addChildView(*bar, titleL_);
    pxm_createMasonries(*titleL_, [&bar](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*bar);
        make.left().equalTo(*bar).offset(kAssessRowSide);
    });
    typeL_ = PXMLabel::labelWithInset({0, 8, 0, 8}, "", theme.increasePriceColor,
                                      ui::Font::system(13, ui::FontWeight::medium), ui::TextAlignment::center);
    typeL_->layer()->setCornerRadius(2);
    typeL_->setClipsToBounds(true);
    pxm_addChildView(*bar, typeL_);
    pxm_createMasonries(*typeL_, [this](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*titleL_);
        // The tag follows the end of the title and moves with its length: a title 60 wide starts
        // at 15 and ends at 75, so the tag begins at 85.
        make.left().equalTo(ui::rightAnchor(*titleL_)).offset(kAssessRowTagGap);
        make.height().equalTo(kAssessRowTagHeight);
    });
    subscribeB_ = std::make_shared<ui::Button>();
    subscribeB_->titleLabel()->setFont(ui::Font::system(13));
    // Titles and images of both states have to be in place before the button is measured below.
    styleSubscribeButton();
    subscribeB_->addTarget(core::weakCallback(this, [](PXMMainpageAssessTVCL& cell, ui::Control&) {
                               // The block is looked up at the time of the tap, so it may be set
                               // or replaced after the cell is built; without one the tap does
                               // nothing.
                               if (cell.subscribeBlock_) cell.subscribeBlock_();
                           }),
                           ui::ControlEvents::touchUpInside);
    // The wider of the two titles sets the width once, so that the button
    // keeps its place whichever state it shows.
    subscribeB_->setSelected(true);
    // Measured in the selected state, which offers to subscribe, and then in the normal one. With
    // widths of 60 and 72, the button becomes 72 + 20 = 92 wide.
    double fitted = subscribeB_->sizeThatFits({1000, kAssessRowSubscribeHeight}).width;
    subscribeB_->setSelected(false);
    fitted = std::max(fitted, subscribeB_->sizeThatFits({1000, kAssessRowSubscribeHeight}).width);
    subscribeB_->layer()->setCornerRadius(2);
    subscribeB_->setClipsToBounds(true);
    pxm_addChildView(*bar, subscribeB_);
    pxm_createMasonries(*subscribeB_, [&bar, fitted](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*bar);
        make.right().equalTo(*bar).offset(-kAssessRowSide);
        make.height().equalTo(kAssessRowSubscribeHeight);
        make.width().equalTo(fitted + kAssessRowSubscribeRoom);
    });
    separator_ = std::make_shared<ui::View>();
    separator_->setBackgroundColor(theme.separatorColor);
    pxm_addChildView(content, separator_);
    pxm_createMasonries(*separator_, [&content, &bar, &theme](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*bar));
        make.left().right().equalTo(content).inset(kAssessRowSide);
        make.height().equalTo(theme.separatorHeight);
    });
}

void PXMMainpageAssessTVCL::setupBody() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    contentL_ = createACustomStyleLabelWithText(std::string(), ui::Font::system(15), theme.titleColor,
                                                ui::TextAlignment::justified);
    // Unlimited lines, so that the text shows in full and stretches the row.
    contentL_->setNumberOfLines(0);
    pxm_addChildView(content, contentL_);
    pxm_createMasonries(*contentL_, [this, &content](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*separator_)).offset(kAssessRowContentTop);
        make.left().right().equalTo(content).inset(kAssessRowSide);
    });
    timeL_ = createACustomStyleLabelWithText(std::string(), ui::Font::system(14), theme.lightTitleColor,
                                             ui::TextAlignment::left);
    pxm_addChildView(content, timeL_);
    pxm_createMasonries(*timeL_, [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(*contentL_);
        make.top().equalTo(ui::bottomAnchor(*contentL_)).offset(kAssessRowTimeTop);
        // Closes the vertical chain; without it the content would not set the cell's height. Text
        // 40 high and a time 17 high give 8 + 52 + 10 + 40 + 15 + 17 + 20 = 162, plus the
        // separator.
        make.bottom().equalTo(content).offset(-kAssessRowBottom);
    });
}

void PXMMainpageAssessTVCL::setupCounters() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    likeB_ = assessRowCounter("icon_home_like_normal", 14);
    likeB_->setImage(ui::Image::named("icon_home_like_selected"), ui::ControlState::selected);
    likeB_->setTitleColor(theme.mainColor, ui::ControlState::selected);
    likeB_->addTarget(core::weakCallback(this, [](PXMMainpageAssessTVCL& cell, ui::Control&) { cell.onLikeTapped(); }),
                      ui::ControlEvents::touchUpInside);
    pxm_addChildView(content, likeB_);
    // The counters are centred on the time label and stay outside the vertical chain, so they add
    // nothing to the row's height.
    pxm_createMasonries(*likeB_, [this, &content](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kAssessRowSide);
        make.centerY().equalTo(*timeL_);
    });
    seeB_ = assessRowCounter("icon_home_see_normal", 13);
    // The view count is for display only and takes no taps, unlike the like button beside it.
    seeB_->setUserInteractionEnabled(false);
    pxm_addChildView(content, seeB_);
    pxm_createMasonries(*seeB_, [this](ui::ConstraintMaker& make) {
        // Tied to the like button's left edge, so a longer like count pushes the view count to the
        // left and the gap stays 35.
        make.right().equalTo(ui::leftAnchor(*likeB_)).offset(-kAssessRowSeeToLike);
        make.centerY().equalTo(*timeL_);
    });
}

// The selected state means not yet subscribed: it shows the offer to subscribe in the main colour,
// while the normal state shows the grey subscribed look. Code that sets the state must therefore
// pass the opposite of the subscription status.
void PXMMainpageAssessTVCL::styleSubscribeButton() {
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Color grey = *ui::Color::fromHex(kAssessRowGreyRgb);
    subscribeB_->setTitle(BundleEx::localized("Home_Market_Analysize_Subscribed"), ui::ControlState::normal);
    subscribeB_->setImage(ui::Image::named("icon_home_subscribe_normal"), ui::ControlState::normal);
    subscribeB_->setBackgroundImage(zt_imageWithPureColor(grey), ui::ControlState::normal);
    subscribeB_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    subscribeB_->setTitle(BundleEx::localized("Home_Market_Analysize_Subscribe"), ui::ControlState::selected);
    subscribeB_->setImage(ui::Image::named("icon_home_subscribe_selected"), ui::ControlState::selected);
    subscribeB_->setBackgroundImage(zt_imageWithPureColor(theme.backgroundColor), ui::ControlState::selected);
    subscribeB_->setTitleColor(theme.mainColor, ui::ControlState::selected);
}

void PXMMainpageAssessTVCL::setModel(const PXMMarketAssessDTO& model) {
    model_ = model;
    const auto& theme = PXMThemeManager::sharedManager();
    // A missing name becomes an empty text, which also clears what a reused cell showed before.
    titleL_->setText(model_.name.value_or(""));
    const bool bullish = model_.isBullish();
    const ui::Color tag = bullish ? theme.increasePriceColor : theme.decreasePriceColor;
    typeL_->setText(BundleEx::localized(bullish ? "Home_Market_Analysize_Bullish" : "Home_Market_Analysize_Bearish"));
    typeL_->setTextColor(tag);
    // The tag's ground is its own text colour at a tenth of the opacity, so both change together
    // with the direction.
    typeL_->setBackgroundColor(tag.withAlpha(kAssessRowTintAlpha));
    const auto milliseconds = model_.u_createTimeMs();
    // The creation time is optional; without it the label is emptied but stays in the chain that
    // sets the row's height.
    timeL_->setText(milliseconds ? PXMDateFormatter::stringFromTimeInteval(*milliseconds, kTimeFormat, false)
                                 : std::string());
    ui::ParagraphStyle paragraph;
    paragraph.alignment = ui::TextAlignment::justified;
    paragraph.lineSpacing = 5;
    paragraph.lineBreakMode = ui::LineBreakMode::charWrap;
    // Line spacing and character wrapping belong to the paragraph style, so the text is set as an
    // attributed string with its font and colour repeated.
    contentL_->setAttributedText(ui::AttributedString(
        model_.content.value_or(""),
        ui::TextAttributes{.font = ui::Font::system(15), .foregroundColor = theme.titleColor, .paragraphStyle = paragraph}));
    const std::string likes = std::to_string(model_.support);
    likeB_->setTitle(likes, ui::ControlState::normal);
    // Written for both states, so the number is the same whether or not the user has liked the
    // entry.
    likeB_->setTitle(likes, ui::ControlState::selected);
    likeB_->setSelected(model_.supportFlag);
    adjustAt(*likeB_, KelvaroTitlePosition::right, 6);
    seeB_->setTitle(std::to_string(model_.pageviews), ui::ControlState::normal);
    adjustAt(*seeB_, KelvaroTitlePosition::right, 4);
    const bool subscribed = model_.u_subscribeStatus();
    // Inverted on purpose, as selected stands for the offer to subscribe. A subscribed entry gets
    // the grey fill and no border; any other gets a 1-point border in the main colour.
    subscribeB_->setSelected(!subscribed);
    subscribeB_->layer()->setBorderWidth(subscribed ? 0 : 1);
    subscribeB_->layer()->setBorderColor(subscribed ? *ui::Color::fromHex(kAssessRowGreyRgb) : theme.mainColor);
    adjustAt(*subscribeB_, KelvaroTitlePosition::right, 4);
}

void PXMMainpageAssessTVCL::onLikeTapped() {
    if (!likeBlock_) return;
    // The row hands over a callback and waits: the counter toggles only when it is called with
    // true, and false leaves the row untouched. The callback holds the cell weakly, so a late
    // answer does not keep it alive.
    likeBlock_(core::weakCallback(this, [](PXMMainpageAssessTVCL& cell, bool accepted) {
        if (accepted) toggleCounter(*cell.likeB_, 4);
    }));
}
