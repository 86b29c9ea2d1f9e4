/*
 * Lays out and drives a table row offering preset amounts. pxm_initUI builds an empty container,
 * the conversion line and the strip once; setModel then has reloadViews drop the old tiles and
 * make one per amount. The index ties a tile to its amount: it gives the place in the grid, the
 * view tag and the argument of the tap callback. A tap ends in chooseTile, which updates tiles and
 * line before it calls customAmountBlock. pxm_initUI has to run before setModel, which works on
 * the views made there.
 */
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpCL.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpGirdCL.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kQuickRowSideInset = 15;
// The line's top and height and the strip's top and height add up to 15 + 24 + 12 + 8 = 59, the
// sum kBelowGrid spells out in the header; change them together.
constexpr double kQuickRowLineHeight = 24;
constexpr double kQuickRowLineTop = 15;
constexpr double kQuickRowStripTop = 12;
constexpr double kQuickRowStripHeight = 8;
// Half the line's height of 24, so its ends are fully round.
constexpr double kQuickRowLineCorner = 12;
constexpr double kQuickRowIconWidth = 24;
constexpr double kQuickRowLineFont = 13;
constexpr uint32_t kQuickRowLineRgb = 0x006EFF;

}  // namespace

// The row's height comes from the constraints set in pxm_initUI, which run unbroken from the
// content's top through container, line and strip to its bottom.
double PXMQuickTopUpCL::tableViewRowHeight() { return ui::TableView::kAutomaticDimension; }

double PXMQuickTopUpCL::containerHeight(std::size_t count) {
    if (count == 0) return 0;
    // Rounds up to whole rows, and the last row has no gap under it: 4 amounts give (4 + 2) / 3 =
    // 2 rows and 2 * 63 - 15 = 111. Without the early return, no amounts would come out as -15.
    const auto rows = static_cast<double>((count + kColumns - 1) / kColumns);
    return rows * (kTileHeight + kRowGap) - kRowGap;
}

double PXMQuickTopUpCL::tileWidth() {
    // On a shorter side of 375 this gives (375 - 30 - 24) / 3 = 107.
    return (zt_shorterSide() - 2 * kQuickRowSideInset - (kColumns - 1) * kTileGap) / kColumns;
}

std::string PXMQuickTopUpCL::conversionText(const PXMTopUpAmountListDTO& list, std::size_t index) {
    if (index >= list.amount.size()) return "";
    const std::string local = list.amount[index] + list.currency.value_or("");
    const auto dollars = list.amountInUSDAt(index);
    return dollars ? local + "=" + *dollars + "USD" : local;
}

void PXMQuickTopUpCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    content.setBackgroundColor(theme.darkBackgroundColor);
    amountContainer_ = std::make_shared<ui::View>();
    // The left inset of 32 keeps the text clear of the 24 wide icon that is laid over the label's
    // left end below.
    label_ = PXMLabel::labelWithInset({0, 32, 0, 12}, "", ui::Color::fromRgbValue(kQuickRowLineRgb),
                                      ui::Font::system(kQuickRowLineFont), ui::TextAlignment::center);
    label_->setBackgroundColor(theme.darkBackgroundColor);
    label_->layer()->setCornerRadius(kQuickRowLineCorner);
    label_->setClipsToBounds(true);
    labelImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("first_deposit_currency"));
    grayView_ = std::make_shared<ui::View>();
    grayView_->setBackgroundColor(theme.darkBackgroundColor);

    pxm_addChildView(content, amountContainer_);
    pxm_createMasonries(*amountContainer_, [&content](ui::ConstraintMaker& make) {
        make.top().left().right().equalTo(content);
        // A starting value; reloadViews adjusts this height once it knows the number of amounts.
        make.height().equalTo(0);
    });
    pxm_addChildView(content, label_);
    pxm_createMasonries(*label_, [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kQuickRowSideInset);
        make.top().equalTo(ui::bottomAnchor(*amountContainer_)).offset(kQuickRowLineTop);
        make.height().equalTo(kQuickRowLineHeight);
    });
    pxm_addChildView(*label_, labelImageView_);
    pxm_createMasonries(*labelImageView_, [this](ui::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(*label_);
        make.width().equalTo(kQuickRowIconWidth);
    });
    pxm_addChildView(content, grayView_);
    pxm_createMasonries(*grayView_, [this, &content](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(content);
        make.top().equalTo(ui::bottomAnchor(*label_)).offset(kQuickRowStripTop);
        make.height().equalTo(kQuickRowStripHeight);
    });
}

void PXMQuickTopUpCL::setModel(const std::optional<PXMChannelDTO>& model) {
    model_ = model;
    reloadViews();
}

std::size_t PXMQuickTopUpCL::amountCount() const {
    // A missing model and a model without a list both count as 0, so a count above 0 also proves
    // that the list may be dereferenced.
    return model_ && model_->amountList ? model_->amountList->amount.size() : 0;
}

void PXMQuickTopUpCL::reloadViews() {
    // Walks a copy of the child list, because removing a tile changes the container's own list
    // during the loop.
    for (const auto& tile : std::vector<std::shared_ptr<ui::View>>(amountContainer_->subviews())) {
        tile->removeFromSuperview();
    }
    const std::size_t count = amountCount();
    const double width = tileWidth();
    for (std::size_t index = 0; index < count; ++index) {
        const auto& list = *model_->amountList;
        auto tile = PXMQuickTopUpGirdCL::viewWithAmount(list.currencySymbol.value_or("") + list.amount[index]);
        // tileAt finds the tile again by this tag, so index 4 becomes tag 1004.
        tile->setTag(kTileTagBase + static_cast<int>(index));
        // With tiles 107 wide, index 4 falls in row 1, column 1, and so at x = 12 + 119 = 131 and
        // y = 63.
        const auto row = static_cast<double>(index / kColumns);
        const auto column = static_cast<double>(index % kColumns);
        tile->setFrame({kTileGap + column * (width + kTileGap), row * (kTileHeight + kRowGap), width, kTileHeight});
        // The cell owns its tiles through the container, so the callback holds the cell weakly; a
        // strong hold would keep both alive in a cycle.
        tile->selectBlock = core::weakCallback(this, [index](PXMQuickTopUpCL& cell) { cell.chooseTile(index); });
        amountContainer_->addSubview(tile);
    }
    if (count > 0) {
        gpt_adjustMasonries(*amountContainer_,
                            [count](ui::ConstraintMaker& make) { make.height().equalTo(containerHeight(count)); });
    }
    label_->setText(count > 0 ? conversionText(*model_->amountList, 0) : "");
    // This choice reports at once, so customAmountBlock must be set before setModel for the owner
    // to hear of it.
    if (count > 0 && model_->amountList->customAmountDisable) chooseTile(0);
}

std::shared_ptr<PXMQuickTopUpGirdCL> PXMQuickTopUpCL::tileAt(std::size_t index) const {
    if (index >= amountCount()) return nullptr;
    return std::dynamic_pointer_cast<PXMQuickTopUpGirdCL>(
        amountContainer_->viewWithTag(kTileTagBase + static_cast<int>(index)));
}

void PXMQuickTopUpCL::unselectAll() {
    for (std::size_t index = 0; index < amountCount(); ++index) {
        if (const auto tile = tileAt(index)) tile->setSelected(false);
    }
}

void PXMQuickTopUpCL::chooseTile(std::size_t index) {
    // An amount without its dollar value cannot be handed on as a deposit.
    const auto dollars = model_ && model_->amountList ? model_->amountList->amountInUSDAt(index) : std::nullopt;
    // Leaves before anything changes, so the earlier choice and its line stay as they were.
    if (!dollars) return;
    // Clearing all tiles first is what keeps the choice single; the tiles themselves know nothing
    // of each other.
    unselectAll();
    if (const auto tile = tileAt(index)) tile->setSelected(true);
    label_->setText(conversionText(*model_->amountList, index));
    if (!customAmountBlock) return;
    PXMFirstTopUpNoviceRechargeDTO record;
    record.money = dollars;
    customAmountBlock(record);
}
