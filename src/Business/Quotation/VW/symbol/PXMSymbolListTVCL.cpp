/*
 * Runs the standard quote row, whose look depends on both the symbol and the user's market
 * settings. pxm_initUI builds and places the parts, subscribes to settings and common-list
 * changes, and applies the settings once. From then on setSymbolModel refills the row for each
 * quote, p_reload reapplies the settings to the symbol already held, and handleTagAndLevel
 * refreshes the chips. All three touch the visibility of shared parts, so the order of their steps
 * matters. p_reload and handleTagAndLevel also run before any symbol has arrived and must cope
 * with a null symbolModel_.
 */
#include "Business/Quotation/VW/symbol/PXMSymbolListTVCL.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/Manager/PXMCommonSymbolListManager.h"
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/setting/PXMMarketLineVW.h"
#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/DateFormatter.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <chrono>
#include <cmath>

namespace {

constexpr double kSymbolListRowHeight = 69;
constexpr double kBoxWidth = 78;
constexpr double kBoxHeight = 28;
constexpr double kBoxGap = 32;
constexpr double kBoxRaise = 5;  // above the centre while the day range shows
constexpr double kMiddleBandLeft = 85;
// Equals what the price boxes take from the right edge: 15 margin + 78 ask + 32 gap + 78 bid =
// 203. It has to change together with the box sizes.
constexpr double kMiddleBandRightReserve = 203;
constexpr const char* kEmptyPrice = "--";

std::shared_ptr<PXMLabel> badge(const ui::Color& textColor, std::optional<ui::Color> background) {
    auto label = PXMLabel::labelWithInset({2, 2, 2, 2}, "", textColor, ui::Font::system(12, ui::FontWeight::medium),
                                          ui::TextAlignment::center);
    // The tag chip passes no background because handleTagAndLevel sets its colours on each update;
    // the level chip keeps the colours given here.
    if (background) label->setBackgroundColor(*background);
    // Hidden until handleTagAndLevel finds a chip for the symbol, so an empty badge does not show.
    label->setHidden(true);
    return label;
}

std::shared_ptr<PXMLabel> priceBox() {
    auto box = PXMLabel::labelWithInset({0, 5, 0, 5}, kEmptyPrice, PXMThemeManager::sharedManager().subtitleColor,
                                        CommonKit::numberFontWithFontName("Roboto-Medium", 20),
                                        ui::TextAlignment::center);
    box->setAdjustsFontSizeToFitWidth(true);
    // The corner radius rounds the background; the price stays 5 points in
    // from the sides, far from the corners, so nothing needs clipping to the
    // rounded shape, which would cost most of a quote's redraw.
    box->layer()->setCornerRadius(2);
    // Needed for the sell and buy taps that pxm_initUI attaches to the boxes.
    box->setUserInteractionEnabled(true);
    return box;
}

std::shared_ptr<PXMLabel> dayRange(const char* key) {
    auto label = PXMLabel::labelWithInset({}, BundleEx::localized(key) + " 0.00",
                                          PXMThemeManager::sharedManager().subtitleColor, ui::Font::system(12),
                                          ui::TextAlignment::center);
    label->setAdjustsFontSizeToFitWidth(true);
    return label;
}

}  // namespace

const DateFormatter& PXMSymbolListTVCL::formatter() {
    // Built on the first call and then shared by all rows, so filling a row does not construct a
    // formatter for every quote.
    static const DateFormatter shared("HH:mm:ss");
    return shared;
}

std::string PXMSymbolListTVCL::quoteTimeText(double milliseconds) {
    // NaN and infinity have to be turned away before the cast below, because converting them to an
    // integer is undefined behaviour. The second line is then simply empty.
    if (!std::isfinite(milliseconds)) return "";
    const auto ms = std::chrono::milliseconds(static_cast<int64_t>(milliseconds));
    return formatter().stringFromDate(Date(ms));
}

void PXMSymbolListTVCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    buildParts();
    layoutParts();
    auto& center = core::NotificationCenter::defaultCenter();
    // Both observers hold the row weakly, so a notification that arrives after the row is gone
    // does nothing and the subscription does not keep the row alive.
    settingsObserver_ = center.addObserver(
        PXMMarketPreferencesManager::kQuotationSettingChangedNotification, nullptr,
        core::weakCallback(this, [](PXMSymbolListTVCL& row, const core::Notification&) { row.p_reload(); }));
    commonListObserver_ = center.addObserver(
        PXMCommonSymbolListManager::kCommonSymbolListChangedNotification, nullptr,
        core::weakCallback(this, [](PXMSymbolListTVCL& row, const core::Notification&) { row.handleTagAndLevel(); }));
    addLongPressToShowQuickTranscationWithBlock(
        contentView(), [weak = core::weakSelf(this)]() -> std::shared_ptr<PXMSymbolSideModel> {
            const auto row = weak.lock();
            if (!row || !row->symbolModel_ || !row->symbolModel_->symbolCode) return nullptr;
            return PXMSymbolSideModel::modelWithSymbol(*row->symbolModel_->symbolCode, PXMMarketUtil::kSideSell);
        });
    // A tap on the bid means selling and a tap on the ask means buying. onSideTapBlock is read at
    // the moment of the tap, so it may be set, replaced or left empty after the row is built.
    addTapAction(bidLabel_, core::weakCallback(this, [](PXMSymbolListTVCL& row) {
                     if (row.onSideTapBlock) row.onSideTapBlock(PXMMarketUtil::kSideSell);
                 }));
    addTapAction(askLabel_, core::weakCallback(this, [](PXMSymbolListTVCL& row) {
                     if (row.onSideTapBlock) row.onSideTapBlock(PXMMarketUtil::kSideBuy);
                 }));
    // Comes last because p_reload updates the ask box's vertical constraint, which layoutParts
    // must have made, and shows or hides parts that buildParts must have created.
    p_reload();
}

void PXMSymbolListTVCL::buildParts() {
    const auto& theme = PXMThemeManager::sharedManager();
    container_ = std::make_shared<ui::View>();
    pxm_addChildView(*contentView(), container_);
    nameLabel_ = createACustomStyleLabelWithText("", ui::Font::system(16, ui::FontWeight::semibold), theme.titleColor,
                                                 ui::TextAlignment::left);
    descLabel_ = createACustomStyleLabelWithText("", ui::Font::system(12), theme.subtitleColor,
                                                 ui::TextAlignment::left);
    aImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_closed"));
    askLabel_ = priceBox();
    bidLabel_ = priceBox();
    spreadL_ = PXMLabel::labelWithInset({2, 3, 2, 3}, "-", rowHexColor("010612"),
                                        ui::Font::system(11, ui::FontWeight::medium), ui::TextAlignment::center);
    spreadL_->setBackgroundColor(rowHexColor("F2F2F2"));
    spreadL_->setAdjustsFontSizeToFitWidth(true);
    spreadL_->layer()->setCornerRadius(1);
    minPriceL_ = dayRange("Deal_Setting_Min");
    maxPriceL_ = dayRange("Deal_Setting_Max");
    // Created at its default size; layoutParts reads that size and uses it for the day change
    // label too.
    lineView_ = PXMMarketLineVW::create();
    riseFallL_ = createACustomStyleLabelWithText("", ui::Font::system(12, ui::FontWeight::medium), theme.subtitleColor,
                                                 ui::TextAlignment::center);
    riseFallL_->setAdjustsFontSizeToFitWidth(true);
    tagLabel_ = badge(rowHexColor("158BFF"), std::nullopt);
    levelLabel_ = badge(rowHexColor("488A84"), rowHexColor("ECF4F6"));
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{
             nameLabel_, descLabel_, aImageView_, askLabel_, bidLabel_, spreadL_, minPriceL_, maxPriceL_, lineView_,
             riseFallL_, tagLabel_, levelLabel_}) {
        pxm_addChildView(*container_, part);
    }
}

void PXMSymbolListTVCL::layoutParts() {
    // Pinned to the top with a fixed height, so the parts keep their places even if the content
    // view is taller than 69 points.
    ui::ConstraintMaker::makeConstraints(*container_, [&](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(*contentView());
        make.height().equalTo(kSymbolListRowHeight);
    });
    ui::ConstraintMaker::makeConstraints(*aImageView_, [&](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*container_);
        make.width().height().equalTo(27);
    });
    ui::ConstraintMaker::makeConstraints(*nameLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(15);
        make.top().equalTo(*container_).offset(16);
        make.height().equalTo(18);
    });
    ui::ConstraintMaker::makeConstraints(*levelLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*nameLabel_)).offset(10);
        make.centerY().equalTo(*nameLabel_);
    });
    // This first call has to get past the early return in placeDescription, so descAfterTag_ must
    // not start out equal to false; otherwise the description would have no constraints. The tag
    // chip below is centred on that label.
    placeDescription(false);
    ui::ConstraintMaker::makeConstraints(*tagLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::leftAnchor(*nameLabel_));
        make.centerY().equalTo(*descLabel_);
    });
    // The row's centre is at 34.5, so raised by 5 the 28-point box spans 15.5 to 43.5, and the day
    // range label starts at 45.5. The bid box, spread and range labels all hang on this box and
    // move with it.
    ui::ConstraintMaker::makeConstraints(*askLabel_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(*container_).offset(-15);
        make.width().equalTo(kBoxWidth);
        make.height().equalTo(kBoxHeight);
        make.centerY().equalTo(*container_).offset(-kBoxRaise);
    });
    ui::ConstraintMaker::makeConstraints(*bidLabel_, [&](ui::ConstraintMaker& make) {
        make.width().height().equalTo(*askLabel_);
        make.top().equalTo(ui::topAnchor(*askLabel_));
        make.right().equalTo(ui::leftAnchor(*askLabel_)).offset(-kBoxGap);
    });
    ui::ConstraintMaker::makeConstraints(*spreadL_, [&](ui::ConstraintMaker& make) {
        make.height().equalTo(14);
        // The spread is centred in the 32-point gap. As its left edge stays at least 4 from the
        // bid box, it can be at most 24 wide, and longer texts shrink their font.
        make.centerX().equalTo(ui::rightAnchor(*bidLabel_)).offset(kBoxGap / 2);
        make.left().greaterThanOrEqualTo(ui::rightAnchor(*bidLabel_)).offset(4);
        make.centerY().equalTo(*askLabel_);
    });
    // The day's high goes under the bid and the low under the ask.
    for (const auto& [label, box] : {std::pair{maxPriceL_, bidLabel_}, std::pair{minPriceL_, askLabel_}}) {
        // box is copied by name because a structured binding cannot be captured by reference
        // before C++20.
        ui::ConstraintMaker::makeConstraints(*label, [&, box = box](ui::ConstraintMaker& make) {
            make.width().centerX().equalTo(*box);
            make.top().equalTo(ui::bottomAnchor(*box)).offset(2);
        });
    }
    const ui::Size line = lineView_->frame().size;
    const double lineLeft =
        kMiddleBandLeft + (zt_shorterSide() - kMiddleBandLeft - kMiddleBandRightReserve - line.width) / 2;
    for (const auto& middle : std::initializer_list<std::shared_ptr<ui::View>>{lineView_, riseFallL_}) {
        ui::ConstraintMaker::makeConstraints(*middle, [&](ui::ConstraintMaker& make) {
            make.size().equalTo(line);
            make.centerY().equalTo(*container_).offset(-3);
            make.left().equalTo(*container_).offset(lineLeft);
        });
    }
}

// At the code's left edge, or 4 right of the tag chip while a tag shows.
void PXMSymbolListTVCL::placeDescription(bool afterTag) {
    // Quotes arrive far more often than tags change, so constraints are rebuilt only when the
    // position really switches.
    if (descAfterTag_ == afterTag) return;
    descAfterTag_ = afterTag;
    // Remaking drops the earlier constraints. Adding the new left edge beside the old one would
    // tie the label to two places at once.
    ui::ConstraintMaker::remakeConstraints(*descLabel_, [&](ui::ConstraintMaker& make) {
        if (afterTag) {
            make.left().equalTo(ui::rightAnchor(*tagLabel_)).offset(4);
        } else {
            make.left().equalTo(ui::leftAnchor(*nameLabel_));
        }
        make.top().equalTo(ui::bottomAnchor(*nameLabel_)).offset(1);
        make.height().equalTo(16);
    });
}

std::string PXMSymbolListTVCL::secondLineText() const {
    // The description wins over the time when both settings are on. symbolModel_ must not be null
    // here; p_reload checks it before calling, and setSymbolModel has just stored it.
    if (PXMMarketPreferencesManager::shared().showDesc) return symbolModel_->desc.value_or("");
    return quoteTimeText(symbolModel_->t);
}

// Boxes coloured by each side's last move while trading, flat grey otherwise.
void PXMSymbolListTVCL::applyBoxBackgrounds() {
    // Without a symbol both boxes are grey, which is the case when p_reload runs from pxm_initUI.
    const bool trading = symbolModel_ && symbolModel_->tradeOpen;
    const ui::Color grey = rowHexColor(PXMMarketUtil::kNeutralPriceHex);
    askLabel_->setBackgroundColor(trading ? PXMMarketUtil::colorWithRise(symbolModel_->askRiseType) : grey);
    bidLabel_->setBackgroundColor(trading ? PXMMarketUtil::colorWithRise(symbolModel_->bidRiseType) : grey);
}

void PXMSymbolListTVCL::setSymbolModel(std::shared_ptr<PXMSymbolDTO> symbolModel) {
    // A null symbol leaves the row showing the previous one, gestures included.
    if (!symbolModel) return;
    const auto& settings = PXMMarketPreferencesManager::shared();
    symbolModel_ = std::move(symbolModel);
    const PXMSymbolDTO& symbol = *symbolModel_;
    nameLabel_->setText(symbol.symbolCode.value_or(""));
    descLabel_->setText(secondLineText());
    // The pairs point into the symbol itself, which symbolModel_ keeps alive during the loop. A
    // side without a prepared price text falls back to "--", so a reused row does not keep another
    // symbol's price.
    for (const auto& [box, text] : {std::pair{askLabel_, &symbol.askAttr}, std::pair{bidLabel_, &symbol.bidAttr}}) {
        if (*text) {
            box->setAttributedText(*text);
        } else {
            box->setText(kEmptyPrice);
        }
    }
    // With the colour setting off, the boxes stay clear as p_reload left them.
    if (settings.showColor) applyBoxBackgrounds();
    lineView_->setHidden(!(symbol.tradeOpen && settings.showUpdateTime));
    lineView_->setModel(symbolModel_);
    riseFallL_->setHidden(!(symbol.tradeOpen && settings.showDesc));
    riseFallL_->setText(symbol.u_amplitude());
    aImageView_->setHidden(symbol.tradeOpen);
    const std::string spread = symbol.u_spread();
    spreadL_->setText(spread);
    // An empty spread is hidden even when the setting is on, since the label would otherwise show
    // as a bare grey chip.
    spreadL_->setHidden(spread.empty() || !settings.showSpread);
    maxPriceL_->setText(BundleEx::localized("Deal_Setting_Max") + " " + symbol.u_max.value_or(""));
    minPriceL_->setText(BundleEx::localized("Deal_Setting_Min") + " " + symbol.u_min.value_or(""));
    // Has to follow the line's visibility above: a level chip hides the trend line, and the
    // earlier setHidden would undo that.
    handleTagAndLevel();
}

void PXMSymbolListTVCL::p_reload() {
    const auto& settings = PXMMarketPreferencesManager::shared();
    const auto& theme = PXMThemeManager::sharedManager();
    if (!settings.showSpread) spreadL_->setHidden(true);
    // White is for text on the filled boxes; without the fill it would be lost on a light row, so
    // the subtitle colour is used.
    const ui::Color placeholderColor = settings.showColor ? ui::Color::white() : theme.subtitleColor;
    askLabel_->setTextColor(placeholderColor);
    bidLabel_->setTextColor(placeholderColor);
    if (settings.showColor) {
        applyBoxBackgrounds();
    } else {
        askLabel_->setBackgroundColor(ui::Color::clear());
        bidLabel_->setBackgroundColor(ui::Color::clear());
    }
    maxPriceL_->setHidden(!settings.showPrice);
    minPriceL_->setHidden(!settings.showPrice);
    // The blocks from here on override one another, and the last one to apply wins. With both
    // settings on, the description block shows the day change first, then the time block hides it
    // and shows the line instead.
    if (settings.showDesc) {
        riseFallL_->setHidden(false);
        if (symbolModel_) riseFallL_->setText(symbolModel_->u_amplitude());
        lineView_->setHidden(true);
    } else {
        riseFallL_->setHidden(true);
    }
    if (settings.showUpdateTime) {
        lineView_->setHidden(false);
        riseFallL_->setHidden(true);
    } else {
        lineView_->setHidden(true);
    }
    if (symbolModel_) descLabel_->setText(secondLineText());
    descLabel_->setHidden(!settings.showDesc && !settings.showUpdateTime);
    // A closed market overrides the settings, so this check has to stay after them. With no symbol
    // yet, the settings alone decide.
    if (symbolModel_ && !symbolModel_->tradeOpen) {
        lineView_->setHidden(true);
        riseFallL_->setHidden(true);
    }
    // Only the offset of the existing constraint changes. With the day range off, the box returns
    // to the centre and spans 20.5 to 48.5 instead of 15.5 to 43.5.
    ui::ConstraintMaker::updateConstraints(*askLabel_, [&](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*container_).offset(settings.showPrice ? -kBoxRaise : 0);
    });
    container_->layoutIfNeeded();
}

void PXMSymbolListTVCL::handleTagAndLevel() {
    // Without a symbol the lookup gets no code. The chips are looked up afresh on each call, so a
    // change in the common list shows up without waiting for a new quote.
    const PXMSymbolChips chips = PXMSymbolChips::forSymbol(symbolModel_ ? symbolModel_->symbolCode : std::nullopt);
    tagLabel_->setHidden(!chips.tag);
    tagLabel_->setText(chips.tag.value_or(""));
    tagLabel_->setTextColor(chips.tagTextColor);
    tagLabel_->setBackgroundColor(chips.tagBackgroundColor);
    // Moves the description beside the tag, or back to the name's left edge when there is none.
    placeDescription(chips.tag.has_value());
    levelLabel_->setHidden(!chips.level);
    levelLabel_->setText(chips.level.value_or(""));
    // This only ever hides the line. When the level goes away, the line comes back with the next
    // setSymbolModel or p_reload, if the settings and the market state allow it.
    if (chips.level) lineView_->setHidden(true);
}
