/*
 * Lays out a landscape quote bar and fills it from two separate feeds, the live symbol and the
 * day's detail. The symbol block is built first and the figures second, because the layout of the
 * figures also limits the price labels. updateSymbolDetail stores the detail and fills the four
 * day figures; updateSymbolModel fills the rest and gets the change from changeOf with the stored
 * detail. Taps on the symbol block and the close button leave through changeBlock and closeBlock,
 * which the owner sets.
 */
#include "Business/Quotation/VW/detail/PXMNewHorizonDetailHeaderVW.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailDTO.h"
#include "Business/Quotation/VW/detail/PXMNewHorizonDetailHeaderAlignLabelView.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+TextSize.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/TextLayout.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

constexpr double kLeftMargin = 20;
constexpr double kCodeTop = 4.5;
constexpr double kCodeHeight = 20;
constexpr double kIconSize = 14;
constexpr double kIconGap = 8;
constexpr double kPriceGap = 15;
// Below the description's resistance to compression: the price moves rather
// than the description being cut to keep it close.
constexpr double kPriceHugPriority = ui::LayoutPriority::defaultLow - 50;
// Two 19-point pairs and two 3-point edges fill the 44-point bar exactly: the upper pair spans 3
// to 22 and the lower one 22 to 41. Changing one of these sizes alone makes the pairs overlap or
// drift apart.
constexpr double kPairEdge = 3;
constexpr double kColumnGap = 15;
constexpr double kCloseGap = 25;
// Has to equal the font size of the pair's title label, or columnWidth measures a different text
// from the one drawn.
constexpr double kTitleMeasureFont = 15;

std::string pairTitle(const char* key) { return BundleEx::localized(key) + ":"; }

}  // namespace

// Works from its arguments alone, so it needs no view. With a bid of 1.09450, a previous close of
// 1.10000 and five digits, the result is kRiseDown with "-0.00550" and "-0.50".
PXMNewHorizonDetailHeaderVW::Change PXMNewHorizonDetailHeaderVW::changeOf(
    const std::optional<std::string>& bid, const std::optional<std::string>& previousClose, bool hasDetail,
    int64_t priceScale) {
    // Before the first price there is no change, rather than one of -100%.
    if (!hasDetail || !bid || !isPlainDecimalText(*bid)) return {PXMMarketUtil::kRiseNone, "0", "0"};
    Change change;
    // The previous close is the first operand, so a negative order means that the bid is the
    // higher one.
    const int order = PXMMarketUtil::compare(previousClose, bid);
    change.rise = order < 0 ? PXMMarketUtil::kRiseUp : order > 0 ? PXMMarketUtil::kRiseDown : PXMMarketUtil::kRiseNone;
    const auto day = PXMMarketUtil::dayChange(*bid, previousClose, priceScale);
    change.offset = day.change;
    change.percent = day.percent;
    return change;
}

std::shared_ptr<PXMNewHorizonDetailHeaderVW> PXMNewHorizonDetailHeaderVW::initWithCanChange(bool canChange) {
    auto header = std::make_shared<PXMNewHorizonDetailHeaderVW>(Key{}, canChange);
    header->p_setupViews();
    return header;
}

void PXMNewHorizonDetailHeaderVW::p_setupViews() {
    setFrame(ui::Rect(0, 0, ui::Screen::main().longerSide(), kHeight));
    setBackgroundColor(ui::Color::white());
    setupSymbolBlock();
    setupFigures();
}

void PXMNewHorizonDetailHeaderVW::setupSymbolBlock() {
    const auto& theme = PXMThemeManager::sharedManager();
    titleL_ = createACustomStyleLabelWithText("", ui::Font::system(16, ui::FontWeight::medium), theme.titleColor,
                                              ui::TextAlignment::left);
    changeImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_change"));
    changeImageView_->setHidden(!canChange_);
    descL_ = createACustomStyleLabelWithText("", ui::Font::system(11), theme.subtitleColor, ui::TextAlignment::left);
    createACompressionLowLayout(*descL_);
    currentPriceL_ = createACustomStyleLabelWithText("", ui::Font::system(16, ui::FontWeight::medium),
                                                     theme.titleColor, ui::TextAlignment::left);
    offsetL_ = createACustomStyleLabelWithText("", ui::Font::system(12), theme.titleColor, ui::TextAlignment::left);
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{titleL_, changeImageView_, descL_,
                                                                             currentPriceL_, offsetL_}) {
        addSubview(part);
    }
    ui::ConstraintMaker::makeConstraints(*titleL_, [&](ui::ConstraintMaker& make) {
        // The bar runs along the longer side of the screen, so the top adapter serves its left
        // margin and the bottom adapter the right edge of the close button.
        make.left().equalTo(*this).offset(PXMSystemProfile::safeAreaTopAdapter(kLeftMargin));
        make.top().equalTo(*this).offset(kCodeTop);
        make.height().equalTo(kCodeHeight);
    });
    ui::ConstraintMaker::makeConstraints(*changeImageView_, [&](ui::ConstraintMaker& make) {
        // Without the change icon both gap and size are zero, so the icon's right edge falls on
        // the title's and the price can be tied to it in either mode.
        make.left().equalTo(ui::rightAnchor(*titleL_)).offset(canChange_ ? kIconGap : 0);
        make.centerY().equalTo(ui::centerYAnchor(*titleL_));
        make.size().equalTo(canChange_ ? ui::Size{kIconSize, kIconSize} : ui::Size{0, 0});
    });
    // A description longer than the code ("Bitcoin / US Dollar" under
    // "BTCUSD") pushes the price right rather than being cut; it is cut
    // first only when the figures leave it no room.
    ui::ConstraintMaker::makeConstraints(*descL_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*titleL_));
        make.left().equalTo(ui::leftAnchor(*titleL_));
    });
    ui::ConstraintMaker::makeConstraints(*currentPriceL_, [&](ui::ConstraintMaker& make) {
        // These two required limits keep the price 15 points clear of both lines. With the icon
        // ending at 100 and the description at 160, the price starts at 175; the weaker tie below
        // asks for 115 and yields.
        make.left().greaterThanOrEqualTo(ui::rightAnchor(*changeImageView_)).offset(kPriceGap);
        make.left().greaterThanOrEqualTo(ui::rightAnchor(*descL_)).offset(kPriceGap);
        // As close to the symbol block as its wider line allows.
        make.left().equalTo(ui::rightAnchor(*changeImageView_)).offset(kPriceGap).priority(kPriceHugPriority);
        make.centerY().equalTo(ui::centerYAnchor(*titleL_));
    });
    // The change shares the price's left edge, so it moves along when a long description pushes
    // the price.
    ui::ConstraintMaker::makeConstraints(*offsetL_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::leftAnchor(*currentPriceL_));
        make.centerY().equalTo(ui::centerYAnchor(*descL_));
    });
    if (!canChange_) return;
    for (const auto& tappable : std::initializer_list<std::shared_ptr<ui::View>>{titleL_, changeImageView_, descL_}) {
        // changeBlock is looked up at the tap, so the owner may set or replace it after creation;
        // an empty one is ignored.
        addTapAction(tappable, core::weakCallback(this, [](PXMNewHorizonDetailHeaderVW& self) {
                         if (self.changeBlock) self.changeBlock();
                     }));
    }
}

// Measures both titles on an unlimited width, so neither is wrapped. Titles 70 and 82 points wide
// give 82 + 1 + 5 + 60 = 148.
double PXMNewHorizonDetailHeaderVW::columnWidth(const std::string& first, const std::string& second) {
    const ui::Size box{ui::TextLayout::unlimited, PXMNewHorizonDetailHeaderAlignLabelView::kHeight};
    const ui::Font font = ui::Font::system(kTitleMeasureFont);
    const double title = std::max(boundingRectWithfont(first, font, box).width, boundingRectWithfont(second, font, box).width);
    return title + 1 + PXMNewHorizonDetailHeaderAlignLabelView::kGap + PXMNewHorizonDetailHeaderAlignLabelView::kPriceWidth;
}

void PXMNewHorizonDetailHeaderVW::setupFigures() {
    const auto pair = [](const char* key) {
        auto made = PXMNewHorizonDetailHeaderAlignLabelView::init();
        // The title has to be set before the columns are laid out, since columnWidth measures the
        // stored title.
        made->setTitle(pairTitle(key));
        return made;
    };
    open_ = pair("Deal_Today_Open");
    close_ = pair("Deal_Yesterday_Close");
    high_ = pair("Deal_Setting_Max");
    low_ = pair("Deal_Setting_Min");
    bid_ = pair("Market_Bid");
    ask_ = pair("Market_Ask");
    closeB_ = std::make_shared<ui::Button>();
    closeB_->setImage(ui::Image::named("icon_close"), ui::ControlState::normal);
    handleButtonSingleTapEvent(*closeB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMNewHorizonDetailHeaderVW& self, ui::Button&) {
                                   if (self.closeBlock) self.closeBlock();
                               }));
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{open_, close_, high_, low_, bid_, ask_,
                                                                             closeB_}) {
        addSubview(part);
    }
    ui::ConstraintMaker::makeConstraints(*closeB_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kHeight, kHeight});
        make.top().equalTo(*this);
        make.right().equalTo(*this).offset(-PXMSystemProfile::safeAreaBottomAdapter(0));
    });
    // Each column: its upper pair at the top, its lower pair at the bottom,
    // right edges together, left of the column to its right.
    const auto column = [&](PXMNewHorizonDetailHeaderAlignLabelView& upper,
                            PXMNewHorizonDetailHeaderAlignLabelView& lower, const ui::LayoutAnchor& rightOf,
                            double gap) {
        const ui::Size size{columnWidth(upper.title(), lower.title()), PXMNewHorizonDetailHeaderAlignLabelView::kHeight};
        ui::ConstraintMaker::makeConstraints(upper, [&](ui::ConstraintMaker& make) {
            make.size().equalTo(size);
            make.top().equalTo(*this).offset(kPairEdge);
            make.right().equalTo(rightOf).offset(-gap);
        });
        // Only the right edges are tied, but as both pairs share one size, their left edges and
        // the boundary between title and price line up too.
        ui::ConstraintMaker::makeConstraints(lower, [&](ui::ConstraintMaker& make) {
            make.size().equalTo(size);
            make.bottom().equalTo(*this).offset(-kPairEdge);
            make.right().equalTo(ui::rightAnchor(upper));
        });
    };
    // Columns are placed from right to left, each hanging on the left edge of the one placed
    // before it, with the close button as the first anchor.
    column(*bid_, *ask_, ui::leftAnchor(*closeB_), kCloseGap);
    column(*high_, *low_, ui::leftAnchor(*bid_), kColumnGap);
    column(*open_, *close_, ui::leftAnchor(*high_), kColumnGap);
    // The price and the change end before the figures; the description gives way first.
    for (const auto& left : {currentPriceL_, offsetL_}) {
        // open_ is in the leftmost column and as wide as close_ below it, so its left edge serves
        // as the limit for both rows.
        ui::ConstraintMaker::makeConstraints(*left, [&](ui::ConstraintMaker& make) {
            make.right().lessThanOrEqualTo(ui::leftAnchor(*open_)).offset(-kColumnGap);
        });
    }
}

// A null symbol is stored, but the labels go on showing the last one.
void PXMNewHorizonDetailHeaderVW::updateSymbolModel(std::shared_ptr<PXMSymbolDTO> symbol, int64_t priceScale) {
    symbolModel_ = std::move(symbol);
    if (!symbolModel_) return;
    titleL_->setText(symbolModel_->symbolCode.value_or(""));
    descL_->setText(symbolModel_->desc.value_or(""));
    currentPriceL_->setText(symbolModel_->bid.value_or(""));
    // The previous close comes from the stored detail, so the detail has to arrive before the
    // symbol for this price to show a change; without it the line reads "0 0%".
    const Change change = changeOf(symbolModel_->bid, symbolDetail_ ? symbolDetail_->c : std::nullopt,
                                   symbolDetail_ != nullptr, priceScale);
    const ui::Color color = PXMMarketUtil::colorWithRise(change.rise);
    currentPriceL_->setTextColor(color);
    offsetL_->setText(change.offset + " " + change.percent + "%");
    offsetL_->setTextColor(color);
    bid_->setPrice(symbolModel_->bid.value_or(""));
    ask_->setPrice(symbolModel_->ask.value_or(""));
    // The quote figures take the rise types carried by the symbol, not the change on the day, so
    // the same bid may appear in two colours.
    bid_->setTextColor(PXMMarketUtil::colorWithRise(symbolModel_->bidRiseType));
    ask_->setTextColor(PXMMarketUtil::colorWithRise(symbolModel_->askRiseType));
}

// Touches neither the price nor the change line; a new previous close reaches them at the next
// updateSymbolModel.
void PXMNewHorizonDetailHeaderVW::updateSymbolDetail(std::shared_ptr<PXMSymbolDetailDTO> detail) {
    symbolDetail_ = std::move(detail);
    if (!symbolDetail_) {
        // No day figures rather than another symbol's.
        for (const auto& pair : {open_, close_, high_, low_}) pair->setPrice("");
        return;
    }
    open_->setPrice(symbolDetail_->o.value_or(""));
    close_->setPrice(symbolDetail_->c.value_or(""));
    high_->setPrice(symbolDetail_->h.value_or(""));
    low_->setPrice(symbolDetail_->l.value_or(""));
}
