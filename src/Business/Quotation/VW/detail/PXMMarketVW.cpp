/*
 * Lets the user choose market or pending and sell or buy, and shows both prices with the spread
 * between them. Taps on a title or a price tile all end in report(), which sends the whole choice,
 * order type and side, to onSideChangeBlock_. The form answers through updateSymbolAskAndBid and
 * setIsPending. The side has no field of its own: it is read from whether aView_ is selected, so
 * the two tiles must be kept opposite.
 */
#include "Business/Quotation/VW/detail/PXMMarketVW.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/detail/PXMPriceView.h"
#include "Extension/NSString+TextSize.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Label.h"
#include "ui/kit/CategoryIndicatorLineView.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kSideTitleFontSize = 14;
// Has to match the order of the titles given to titleView_: market at 0, pending at 1.
constexpr int kPendingIndex = 1;
// The box the titles are measured in.
const ui::Size kTitleMeasureBox{1000, 40};

}  // namespace

std::shared_ptr<PXMMarketVW> PXMMarketVW::create(const ui::Rect& frame) {
    auto view = std::make_shared<PXMMarketVW>(Key{}, frame);
    // Set-up cannot move into the constructor: setupTitleView calls shared_from_this(), which
    // works only once a shared_ptr owns the view.
    view->setupViews();
    return view;
}

PXMMarketVW::PXMMarketVW(Key, const ui::Rect& frame) : ui::View(frame) {}

void PXMMarketVW::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setupTitleView();

    bView_ = PXMPriceView::create();
    bView_->nameLabel()->setText(BundleEx::localized("Deal_Sell"));
    bView_->setOnSelectBlock(core::weakCallback(this, [](PXMMarketVW& view) {
        // Must come before report(), which reads the side from aView_; the other way round, a tap
        // on sell would still be told as buy.
        view.aView_->setSelected(false);
        view.report();
    }));
    aView_ = PXMPriceView::create();
    aView_->nameLabel()->setText(BundleEx::localized("Deal_Buy"));
    aView_->setOnSelectBlock(core::weakCallback(this, [](PXMMarketVW& view) {
        // Only the other tile is cleared here. report() gives buy on the strength of aView_ being
        // selected already when its block runs.
        view.bView_->setSelected(false);
        view.report();
    }));
    for (const auto& tile : {bView_, aView_}) tile->priceLabel()->setTextColor(theme.titleColor);

    mLabel_ = std::make_shared<ui::Label>();
    mLabel_->setTextAlignment(ui::TextAlignment::center);
    mLabel_->setFont(ui::Font::system(10));
    mLabel_->setTextColor(theme.subtitleColor);
    mLabel_->setBackgroundColor(theme.backgroundColor);
    mLabel_->layer()->setBorderWidth(1);
    mLabel_->layer()->setBorderColor(theme.separatorColor);

    addSubview(bView_);
    addSubview(aView_);
    // Added after the tiles, so the spread badge lies on top of the seam where they meet.
    addSubview(mLabel_);
    ui::ConstraintMaker::makeConstraints(*bView_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kTileInset);
        // Both tiles end at the centre line, which gives them equal widths at any width of the
        // view.
        make.right().equalTo(ui::centerXAnchor(*this));
        make.top().equalTo(ui::bottomAnchor(*titleView_)).offset(kBarTop);
        make.height().equalTo(kTileHeight);
        // Completes the chain that fixes the view's height: three times kBarTop plus kBarHeight
        // plus kTileHeight.
        make.bottom().equalTo(*this).offset(-kBarTop);
    });
    ui::ConstraintMaker::makeConstraints(*aView_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::centerXAnchor(*this));
        make.right().equalTo(*this).offset(-kTileInset);
        make.top().height().equalTo(*bView_);
    });
    ui::ConstraintMaker::makeConstraints(*mLabel_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.centerY().equalTo(*bView_);
        make.height().equalTo(kTileHeight / 2);
        // A minimum and not a fixed width, so a longer spread can widen the badge.
        make.width().greaterThanOrEqualTo(kMinBadgeWidth);
    });
}

void PXMMarketVW::setupTitleView() {
    const auto& theme = PXMThemeManager::sharedManager();
    const std::string market = BundleEx::localized("Deal_Price_Market");
    const std::string pending = BundleEx::localized("Deal_Price_Pending");
    const ui::Font font = ui::Font::system(kSideTitleFontSize, ui::FontWeight::medium);
    titleView_ = std::make_shared<ui::CategoryTitleView>();
    titleView_->setTitles({market, pending});
    titleView_->setTitleColor(theme.subtitleColor);
    titleView_->setTitleSelectedColor(theme.titleColor);
    titleView_->setTitleFont(font);
    titleView_->setTitleSelectedFont(ui::Font::system(kSideTitleFontSize, ui::FontWeight::bold));
    auto indicator = std::make_shared<ui::CategoryIndicatorLineView>();
    indicator->setIndicatorColor(theme.mainColor);
    titleView_->setIndicators({indicator});
    // shared_from_this() returns a pointer to a base type, hence the cast back to this class,
    // which implements the delegate call.
    titleView_->setDelegate(std::static_pointer_cast<PXMMarketVW>(shared_from_this()));
    titleView_->reloadData();
    addSubview(titleView_);
    // The bar is centred, so it needs a width of its own: both titles measured as one string plus
    // two cell spacings. Titles 80 wide together with a spacing of 20 would give 120.
    const double width =
        zt_sizeWithFont(market + pending, font, kTitleMeasureBox).width + 2 * titleView_->cellSpacing();
    ui::ConstraintMaker::makeConstraints(*titleView_, [this, width](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.top().equalTo(*this).offset(kBarTop);
        make.height().equalTo(kBarHeight);
        make.width().equalTo(width);
    });
}

// The third argument is unnamed and has no effect. Without a symbol everything stays as it was,
// including the selected side.
void PXMMarketVW::updateSymbolAskAndBid(const std::shared_ptr<PXMSymbolDTO>& symbol, int64_t side,
                                        const std::optional<std::string>&) {
    if (!symbol) return;
    bView_->setPrice(symbol->bid);
    aView_->setPrice(symbol->ask);
    // From the first quote on, the rise colours replace the neutral title colour given in
    // setupViews.
    bView_->priceLabel()->setTextColor(PXMMarketUtil::colorWithRise(symbol->bidRiseType));
    aView_->priceLabel()->setTextColor(PXMMarketUtil::colorWithRise(symbol->askRiseType));
    const bool sell = side == PXMMarketUtil::kSideSell;
    // The form's side overrides the tiles on every update, so the form must have stored a reported
    // side before it sends the next quote. Every side but kSideSell selects buy.
    bView_->setSelected(sell);
    aView_->setSelected(!sell);
    const std::string spread = symbol->u_spread();
    mLabel_->setText(spread);
    // The badge has a border and a minimum width, so with an empty text it would still show as an
    // empty box.
    mLabel_->setHidden(spread.empty());
    symbolModel_ = symbol;
}

void PXMMarketVW::setIsPending(bool isPending) {
    // Updates may repeat the same value; returning here keeps them from selecting the title again
    // each time.
    if (isPending == isPending_) return;
    titleView_->selectItemAtIndex(isPending ? kPendingIndex : 0);
    isPending_ = isPending;
}

void PXMMarketVW::categoryViewDidSelectItemAtIndex(ui::CategoryTitleView&, int index) {
    // isPending_ is set first because report() sends it.
    isPending_ = index == kPendingIndex;
    report();
}

void PXMMarketVW::report() {
    if (!onSideChangeBlock_) return;
    // Both values go out even if only one has changed. With aView_ not selected the side is sell,
    // whatever the state of bView_.
    onSideChangeBlock_(isPending_, aView_->isSelected() ? PXMMarketUtil::kSideBuy : PXMMarketUtil::kSideSell);
}
