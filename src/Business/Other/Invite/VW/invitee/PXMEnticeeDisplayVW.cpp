/*
 * Turns a binding record into three finished title and value texts and shows them in a small fixed
 * table inside the header card. initWithModel fills datas_ before p_setupViews makes the view the
 * table's data source, so the rows are there when the table first asks. The data source methods
 * answer from datas_ and never go back to the record. layoutSubviews places the icon and the table
 * from constants that together fill kHeight, so a change to one of them has to be balanced
 * elsewhere.
 */
#include "Business/Other/Invite/VW/invitee/PXMEnticeeDisplayVW.h"

#include "Business/Other/Invite/DTO/PXMEnticeBindInfoDTO.h"
#include "Business/Other/Invite/VW/invitee/PXMEnticeeHeaderCard.h"
#include "Extension/NSString+TimeSpan.h"
#include "Extension/SafeStringsJoin.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kDisplayMargin = 12;
constexpr double kDisplayIconTop = 22;
constexpr double kDisplayIconSide = 42;
constexpr double kDisplayListGap = 14;
constexpr double kDisplayListInset = 4;
// Has to equal the number of rows initWithModel puts in datas_. The table's height comes from this
// constant but its row count from datas_, and with scrolling off a row beyond the height could not
// be reached.
constexpr int kDisplayRowCount = 3;
constexpr const char* kDisplayCellID = "PXMEnticeeDisplayVW";

PXMEnticeeDisplayVW::Row displayRow(const char* titleKey, std::string value) {
    return {{"title", SafeStringsJoin({BundleEx::localized(titleKey), ":"})}, {"value", std::move(value)}};
}

// A figure, one blank and its unit; a unit text that brings its own
// leading blank (" days") is not given a second one.
std::string displayAmount(const std::optional<std::string>& figure, const char* unitKey) {
    std::string unit = BundleEx::localized(unitKey);
    // For an empty or all-blank unit find_first_not_of answers npos, and erase then clears the
    // whole string, so that case needs no test of its own.
    unit.erase(0, unit.find_first_not_of(' '));
    return SafeStringsJoin({figure.value_or("0"), " ", unit});
}

}  // namespace

std::shared_ptr<PXMEnticeeDisplayVW> PXMEnticeeDisplayVW::initWithModel(const PXMEnticeBindInfoDTO& model) {
    auto view = std::make_shared<PXMEnticeeDisplayVW>();
    // A missing nickname gives an empty value and missing days or volume count as "0", so the
    // table has its three rows whatever the record lacks.
    view->datas_ = {
        displayRow("Invite_Friends_Cash_Firends", model.nickname.value_or("")),
        displayRow("Invite_Friends_Cash_Binded_Friends", dayCountText(model.bindDays.value_or("0"))),
        displayRow("Invite_Friends_Cash_Month_Trade", displayAmount(model.monthVolume, "Deal_Lot")),
    };
    view->p_setupViews();
    return view;
}

void PXMEnticeeDisplayVW::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    container_ = addEnticeeHeaderCard(*this);
    imageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_invitee_bind"));
    container_->addSubview(imageView_);
    tableView_ = std::make_shared<ui::TableView>(ui::TableViewStyle::plain);
    // shared_from_this needs a shared_ptr that already owns the view, which is why this runs from
    // initWithModel and not from a constructor. The cast is needed because ui::View does not carry
    // the two table interfaces.
    const auto self = std::static_pointer_cast<PXMEnticeeDisplayVW>(shared_from_this());
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    tableView_->setBackgroundColor(theme.backgroundColor);
    tableView_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    tableView_->setRowHeight(kRowHeight);
    tableView_->setContentInset({kDisplayListInset, 0, kDisplayListInset, 0});
    tableView_->setScrollEnabled(false);
    tableView_->layer()->setCornerRadius(6);
    container_->addSubview(tableView_);
    setFrame({0, 0, width, kHeight});
}

void PXMEnticeeDisplayVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double cardWidth = bounds().width() - 2 * kDisplayMargin;
    container_->setFrame({kDisplayMargin, kDisplayMargin, cardWidth, bounds().height() - kDisplayMargin});
    imageView_->setFrame({(cardWidth - kDisplayIconSide) / 2, kDisplayIconTop, kDisplayIconSide, kDisplayIconSide});
    // For kHeight 224 the card is 212 high. The icon ends at 22 + 42 = 64, the table starts at 78
    // and is 3 * 38 + 2 * 4 = 122 high, so it ends at 200 and leaves 12 below it.
    const double listHeight = kDisplayRowCount * kRowHeight + 2 * kDisplayListInset;
    tableView_->setFrame(
        {kDisplayMargin, imageView_->frame().maxY() + kDisplayListGap, cardWidth - 2 * kDisplayMargin, listHeight});
}

int PXMEnticeeDisplayVW::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(datas_.size()); }

std::shared_ptr<ui::TableViewCell> PXMEnticeeDisplayVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                             const ui::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(kDisplayCellID);
    // Fonts and colours are the same for each row, so they are set once, when a cell is made.
    if (!cell) {
        const PXMThemeManager& theme = PXMThemeManager::sharedManager();
        cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::value1, kDisplayCellID);
        cell->textLabel()->setFont(ui::Font::system(15));
        cell->textLabel()->setTextColor(theme.lightTitleColor);
        cell->detailTextLabel()->setFont(ui::Font::system(15, ui::FontWeight::medium));
        cell->detailTextLabel()->setTextColor(theme.titleColor);
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    }
    const Row& row = datas_.at(static_cast<std::size_t>(indexPath.row));
    // Both texts are set on every call, as a reused cell still holds those of its former row.
    cell->textLabel()->setText(row.at("title"));
    cell->detailTextLabel()->setText(row.at("value"));
    return cell;
}
