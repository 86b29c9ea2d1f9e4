/*
 * Draws the row of column titles over a symbol list and rewords it when the quotation settings
 * change. Setup builds the labels once, then runs the same reload that the settings notification
 * triggers, so the first display and later changes follow one path. The header keeps no copy of
 * the settings: each reload reads the shared preferences again and changes texts, alignment and
 * visibility, while the constraints stay as they were first made.
 */
#include "Business/Quotation/VW/symbol/PXMSymbolListSNHD.h"

#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kLabelHeight = 16;
constexpr double kLabelBottom = 4;
constexpr double kSymbolListSNHDNameLeft = 15;       // scaled
constexpr double kAskRight = 15;
constexpr double kPriceWidth = 78;
constexpr double kBidToAsk = 32;
constexpr double kChangeToBid = 20;    // scaled
constexpr double kChangeWidth = 70;    // scaled
constexpr double kNameFontSize = 11;
constexpr double kColumnFontSize = 12;

// Lengths marked "scaled" go through here with 375 as the base width; the others are used as plain
// points on every screen.
double scaled(double length) { return zt_scaleValueBaseOnWidth(length, 375); }

std::shared_ptr<ui::Label> columnLabel(const ui::Font& font, const ui::Color& color, ui::TextAlignment alignment) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    return label;
}

}  // namespace

// The order matters: the reload writes to labels that setupColumnRow creates.
void PXMSymbolListSNHD::p_setupViews() {
    setupColumnRow();
    reloadWhenSettingChanged();
}

void PXMSymbolListSNHD::setupColumnRow() {
    // The callback holds the header weakly, so the subscription does not keep it alive.
    settingObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMMarketPreferencesManager::kQuotationSettingChangedNotification, nullptr,
        core::weakCallback(this, [](PXMSymbolListSNHD& self, const auto&...) { self.reloadWhenSettingChanged(); }));

    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    // The shorter side is the same in portrait and landscape, so the row keeps one width when the
    // device turns.
    const double width = zt_shorterSide();
    container_ = std::make_shared<ui::View>(ui::Rect{0, 0, width, containerViewHeight()});
    container_->setBackgroundColor(theme.darkBackgroundColor);
    addSubview(container_);
    ui::ConstraintMaker::makeConstraints(*container_, [&](ui::ConstraintMaker& make) {
        // The row sits on the header's bottom edge; in a header taller than containerViewHeight()
        // the extra space lies above it.
        make.left().bottom().equalTo(*this);
        make.width().equalTo(width);
        make.height().equalTo(containerViewHeight());
    });

    auto separator = std::make_shared<ui::View>();
    separator->setBackgroundColor(theme.separatorColor);
    container_->addSubview(separator);
    ui::ConstraintMaker::makeConstraints(*separator, [&](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*container_);
        make.height().equalTo(theme.separatorHeight);
    });
    addColumnLabels();
}

void PXMSymbolListSNHD::addColumnLabels() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const ui::Font columnFont = ui::Font::system(kColumnFontSize);
    nameLabel_ = columnLabel(ui::Font::system(kNameFontSize, ui::FontWeight::medium), theme.subtitleColor,
                             ui::TextAlignment::left);
    askLabel_ = columnLabel(columnFont, theme.lightTitleColor, ui::TextAlignment::center);
    bidLabel_ = columnLabel(columnFont, theme.lightTitleColor, ui::TextAlignment::center);
    changeLabel_ = columnLabel(columnFont, theme.lightTitleColor, ui::TextAlignment::center);
    for (const auto& label : {nameLabel_, askLabel_, bidLabel_, changeLabel_}) container_->addSubview(label);

    // Shared by the four labels so that their texts stay on one line: each covers the band from 4
    // to 20 points above the container's bottom.
    const auto placeRow = [&](ui::ConstraintMaker& make) {
        make.height().equalTo(kLabelHeight);
        make.bottom().equalTo(*container_).offset(-kLabelBottom);
    };
    ui::ConstraintMaker::makeConstraints(*nameLabel_, [&](ui::ConstraintMaker& make) {
        placeRow(make);
        make.left().equalTo(*container_).offset(scaled(kSymbolListSNHDNameLeft));
    });
    // The price columns are placed from the right edge inwards. Measured from that edge, ask
    // covers 15 to 93 and bid, 32 further in, covers 125 to 203.
    ui::ConstraintMaker::makeConstraints(*askLabel_, [&](ui::ConstraintMaker& make) {
        placeRow(make);
        make.right().equalTo(*container_).offset(-kAskRight);
        make.width().equalTo(kPriceWidth);
    });
    ui::ConstraintMaker::makeConstraints(*bidLabel_, [&](ui::ConstraintMaker& make) {
        placeRow(make);
        make.right().equalTo(ui::leftAnchor(*askLabel_)).offset(-kBidToAsk);
        make.width().equalTo(kPriceWidth);
    });
    // Where scaled() leaves lengths unchanged, this column covers 223 to 293 from the right edge.
    // It hangs on the bid label, so a change to either price column's width or gap moves it too.
    ui::ConstraintMaker::makeConstraints(*changeLabel_, [&](ui::ConstraintMaker& make) {
        placeRow(make);
        make.right().equalTo(ui::leftAnchor(*bidLabel_)).offset(-scaled(kChangeToBid));
        make.width().equalTo(scaled(kChangeWidth));
    });

    // The change column gets its text only here; the reload just shows or hides it. The other
    // three texts are what remains on display when the list style matches no case of the reload.
    nameLabel_->setText(BundleEx::localized("Market_Product"));
    bidLabel_->setText(BundleEx::localized("Market_Bid"));
    askLabel_->setText(BundleEx::localized("Market_Ask"));
    changeLabel_->setText(BundleEx::localized("Deal_Change"));
}

// The same labels serve several styles, so a case must set again whatever another case may have
// altered.
void PXMSymbolListSNHD::reloadWhenSettingChanged() {
    const PXMMarketPreferencesManager& settings = PXMMarketPreferencesManager::shared();
    switch (settings.listStyle) {
    case PXMMarketPreferencesManager::kListStyleColumns:
        nameLabel_->setText(BundleEx::localized("Market_Product"));
        bidLabel_->setText(BundleEx::localized("Market_Bid"));
        // The change style leaves this label right-aligned, so the columns style has to centre it
        // again.
        bidLabel_->setTextAlignment(ui::TextAlignment::center);
        askLabel_->setText(BundleEx::localized("Market_Ask"));
        bidLabel_->setHidden(false);
        askLabel_->setHidden(false);
        break;
    case PXMMarketPreferencesManager::kListStyleChange:
        nameLabel_->setText(BundleEx::localized("Market_Product"));
        // In this style the bid label carries the price title and the ask label the rise/fall
        // title; only the wording and the alignment differ, not the positions.
        bidLabel_->setText(BundleEx::localized("Deal_Price"));
        bidLabel_->setTextAlignment(ui::TextAlignment::right);
        askLabel_->setText(BundleEx::localized("Deal_Setting_RiseFall"));
        bidLabel_->setHidden(false);
        askLabel_->setHidden(false);
        break;
    case PXMMarketPreferencesManager::kListStyleLine:
        // One label carries both titles, joined by a slash. The two hidden labels keep their old
        // texts, which the other styles rewrite before showing them again.
        nameLabel_->setText(BundleEx::localized("Market_Product") + "/" +
                            BundleEx::localized("Deal_Setting_RiseFall"));
        bidLabel_->setHidden(true);
        askLabel_->setHidden(true);
        break;
    default:
        // The grid covers the column row; other values keep the texts.
        break;
    }
    // Placed after the switch so that it runs for every style, the default included. The column
    // shows only when the columns style and showDesc are both on; leaving that style hides it even
    // if showDesc stays set.
    changeLabel_->setHidden(!(settings.listStyle == PXMMarketPreferencesManager::kListStyleColumns && settings.showDesc));
}
