/*
 * Draws one symbol row and keeps it in step with two sources: the bound symbol and the common
 * symbol list. pxm_initUI builds the views once and layoutParts fixes their places; after that
 * setSymbolModel rewrites the texts and colours on each bind. Both a bind and a change of the
 * common list end in handleTagAndLevel, which sets the chips and moves the description to make
 * room for the tag. The chips are looked up from symbolModel_, so a bind has to store the model
 * first.
 */
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleChangeCL.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/Manager/PXMCommonSymbolListManager.h"
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListTVCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

// The same 54 is written in tableViewRowHeight(), and the two must change together: the container
// is fixed to this height whatever height the table gives the row.
constexpr double kRowHeight = 54;
constexpr double kSideMargin = 15;       // on the design width
constexpr double kChipWidth = 75;    // on the design width
constexpr double kChipHeight = 28;
constexpr double kDescHeight = 15;

std::shared_ptr<PXMLabel> chip(const ui::Color& textColor, std::optional<ui::Color> background) {
    auto label = PXMLabel::labelWithInset({2, 2, 2, 2}, "", textColor, ui::Font::system(10, ui::FontWeight::medium),
                                          ui::TextAlignment::center);
    if (background) label->setBackgroundColor(*background);
    // Starts hidden, because a chip has nothing to show until handleTagAndLevel finds a tag or
    // level.
    label->setHidden(true);
    return label;
}

}  // namespace

std::shared_ptr<ui::View> PXMSymbolListStyleChangeCL::makeGradient(const ui::Color& color) const {
    const auto& theme = PXMThemeManager::sharedManager();
    // The gradient layer is made from these bounds before any layout has run, so the view needs a
    // real size here. The edge constraints in layoutParts come later.
    auto view = std::make_shared<ui::View>(ui::Rect(0, 0, rowScaled(375), kRowHeight));
    createViewGradientLayerWithFrame(*view, view->bounds(), PXMGradientStyle::leftToRight, theme.backgroundColor,
                                     gradientColorWithColor(color));
    // Invisible at rest; only a flash from setSymbolModel is meant to show it. With interaction
    // off it takes no touches meant for the row.
    view->setAlpha(0);
    view->setUserInteractionEnabled(false);
    return view;
}

void PXMSymbolListStyleChangeCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    // The common list can change while a row stays bound, so the chips are refreshed without a new
    // bind. The prices are left alone, which also means that no flash starts from here.
    commonListObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMCommonSymbolListManager::kCommonSymbolListChangedNotification, nullptr,
        core::weakCallback(this, [](PXMSymbolListStyleChangeCL& row, const core::Notification&) {
            row.handleTagAndLevel();
        }));

    container_ = std::make_shared<ui::View>();
    pxm_addChildView(*contentView(), container_);
    riseGradient_ = makeGradient(theme.increasePriceColor);
    fallGradient_ = makeGradient(theme.decreasePriceColor);
    titleLabel_ = createACustomStyleLabelWithText("", ui::Font::system(16, ui::FontWeight::semibold), theme.titleColor,
                                                  ui::TextAlignment::left);
    descLabel_ = createACustomStyleLabelWithText("", ui::Font::system(11), theme.lightTitleColor,
                                                 ui::TextAlignment::left);
    // The tag has no background yet because both of its colours are set with every lookup, while
    // the level chip keeps the colours given here.
    tagLabel_ = chip(rowHexColor("158BFF"), std::nullopt);
    levelLabel_ = chip(rowHexColor("488A84"), rowHexColor("ECF4F6"));
    closeImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_closed"));
    chgLabel_ = PXMLabel::labelWithInset({0, 5, 0, 5}, "", theme.themeTextColor,
                                         CommonKit::numberFontWithFontName("Roboto-Medium", 16),
                                         ui::TextAlignment::center);
    // The chip has a fixed width, so a long percentage shrinks its font instead of being cut off.
    chgLabel_->setAdjustsFontSizeToFitWidth(true);
    chgLabel_->layer()->setCornerRadius(3);
    chgLabel_->setClipsToBounds(true);
    bidLabel_ = createACustomStyleLabelWithText("", CommonKit::numberFontWithFontName("Roboto-Medium", 14),
                                                theme.subtitleColor, ui::TextAlignment::right);
    timeLabel_ = createACustomStyleLabelWithText("", CommonKit::numberFontWithFontName("Roboto-Regular", 11),
                                                 theme.subtitleColor, ui::TextAlignment::right);
    longTapHandleView_ = std::make_shared<ui::View>();
    // The order is the stacking order: the gradients come first and lie behind the texts, and the
    // long press view comes last so that it covers the whole row.
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{
             riseGradient_, fallGradient_, titleLabel_, descLabel_, tagLabel_, levelLabel_, closeImageView_,
             chgLabel_, bidLabel_, timeLabel_, longTapHandleView_}) {
        pxm_addChildView(*container_, part);
    }
    // The block reads the model when the press happens, so a reused row offers the symbol it shows
    // now and not the one it had at set-up. It holds the row weakly, since the row owns the view
    // that the gesture sits on.
    addLongPressToShowQuickTranscationWithBlock(
        longTapHandleView_, [weak = core::weakSelf(this)]() -> std::shared_ptr<PXMSymbolSideModel> {
            const auto row = weak.lock();
            // Returns null when the row is gone, nothing is bound yet or the symbol has no code.
            if (!row || !row->symbolModel_ || !row->symbolModel_->symbolCode) return nullptr;
            return PXMSymbolSideModel::modelWithSymbol(*row->symbolModel_->symbolCode, PXMMarketUtil::kSideSell);
        });
    layoutParts();
}

// The title takes 10 to 30 of the 54 pt height and the description 30 to 45. Across a design width
// of 375, the change chip spans 285 to 360 and the bid 195 to 270, with a margin of 15 between
// them.
void PXMSymbolListStyleChangeCL::layoutParts() {
    const double margin = rowScaled(kSideMargin);
    ui::ConstraintMaker::makeConstraints(*container_, [&](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(*contentView());
        make.height().equalTo(kRowHeight);
    });
    for (const auto& gradient : {riseGradient_, fallGradient_}) {
        ui::ConstraintMaker::makeConstraints(*gradient,
                                             [&](ui::ConstraintMaker& make) { make.edges().equalTo(*container_); });
    }
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(margin);
        make.top().equalTo(*container_).offset(10);
        make.height().equalTo(20);
    });
    ui::ConstraintMaker::makeConstraints(*closeImageView_, [&](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*container_);
    });
    // Starts without a tag, matching the hidden chip; handleTagAndLevel places the description
    // again on each lookup.
    placeDescription(false);
    ui::ConstraintMaker::makeConstraints(*levelLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*titleLabel_)).offset(8);
        make.centerY().equalTo(*titleLabel_);
    });
    // The tag takes its height position from the description, while the description may take its
    // left edge from the tag. The two depend on each other along different axes, so there is no
    // cycle.
    ui::ConstraintMaker::makeConstraints(*tagLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::leftAnchor(*titleLabel_));
        make.centerY().equalTo(*descLabel_);
    });
    ui::ConstraintMaker::makeConstraints(*chgLabel_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(*container_).offset(-margin);
        make.width().equalTo(rowScaled(kChipWidth));
        make.centerY().equalTo(*container_);
        make.height().equalTo(kChipHeight);
    });
    ui::ConstraintMaker::makeConstraints(*bidLabel_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(ui::leftAnchor(*chgLabel_)).offset(-margin);
        make.width().equalTo(ui::widthAnchor(*chgLabel_));
        make.centerY().equalTo(*titleLabel_);
    });
    ui::ConstraintMaker::makeConstraints(*timeLabel_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(ui::rightAnchor(*bidLabel_));
        make.centerY().equalTo(*descLabel_);
    });
    ui::ConstraintMaker::makeConstraints(*longTapHandleView_,
                                         [&](ui::ConstraintMaker& make) { make.edges().equalTo(*container_); });
}

// Under the code, or after the tag chip while a tag shows.
void PXMSymbolListStyleChangeCL::placeDescription(bool afterTag) {
    // Remade as a whole, because the left edge switches between two anchors and adding the new one
    // would leave the old one active. Top and height have to be repeated here for the same reason.
    ui::ConstraintMaker::remakeConstraints(*descLabel_, [&](ui::ConstraintMaker& make) {
        if (afterTag) {
            make.left().equalTo(ui::rightAnchor(*tagLabel_)).offset(4);
        } else {
            make.left().equalTo(ui::leftAnchor(*titleLabel_));
        }
        make.top().equalTo(ui::bottomAnchor(*titleLabel_));
        make.height().equalTo(kDescHeight);
    });
}

void PXMSymbolListStyleChangeCL::setSymbolModel(std::shared_ptr<PXMSymbolDTO> symbolModel) {
    if (!symbolModel) return;
    const auto& theme = PXMThemeManager::sharedManager();
    bool flash = PXMMarketPreferencesManager::shared().shining;
    symbolModel_ = std::move(symbolModel);
    // The parameter has been moved from by now, so everything below reads the stored model.
    const PXMSymbolDTO& symbol = *symbolModel_;
    titleLabel_->setText(symbol.symbolCode.value_or(""));
    descLabel_->setText(symbol.desc.value_or(""));
    timeLabel_->setText(PXMSymbolListTVCL::quoteTimeText(symbol.t));
    const std::string bid = symbol.bid.value_or("");
    // The text on screen is the reference, so this has to come before setText. With 1.0850
    // showing, another 1.0850 drops the flash, while 1.0852 keeps it if the setting is on.
    if (bidLabel_->text() == bid) flash = false;
    bidLabel_->setText(bid);
    bidLabel_->setTextColor(PXMMarketUtil::colorWithRise(symbol.bidRiseType, theme.subtitleColor));
    closeImageView_->setHidden(symbol.tradeOpen);
    const std::string amplitude = symbol.u_amplitude();
    chgLabel_->setText(amplitude);
    // The colour is derived from the same string that is shown, so the chip and its text cannot
    // disagree.
    chgLabel_->setBackgroundColor(amplitudeColor(amplitude, rowHexColor(PXMMarketUtil::kNeutralPriceHex)));
    handleTagAndLevel();
    // Overrides the rise or fall colour set above, so the bid of a closed symbol looks neutral. It
    // has to stay after that call.
    if (!symbol.tradeOpen) bidLabel_->setTextColor(theme.subtitleColor);
    if (flash) flashPrice(riseGradient_, fallGradient_, symbol.bidRiseType);
}

void PXMSymbolListStyleChangeCL::handleTagAndLevel() {
    // The common list may change before the first bind. Without a model the lookup gets no code,
    // and the row then shows whatever chips that gives.
    const PXMSymbolChips chips = PXMSymbolChips::forSymbol(symbolModel_ ? symbolModel_->symbolCode : std::nullopt);
    tagLabel_->setHidden(!chips.tag);
    tagLabel_->setText(chips.tag.value_or(""));
    tagLabel_->setTextColor(chips.tagTextColor);
    tagLabel_->setBackgroundColor(chips.tagBackgroundColor);
    // Follows the tag on every call, so a reused row whose new symbol has no tag gets its
    // description back under the code.
    placeDescription(chips.tag.has_value());
    levelLabel_->setHidden(!chips.level);
    levelLabel_->setText(chips.level.value_or(""));
}
