#include "Business/User/Setting/VW/Leverage/PXMLeverageAlertVW.h"

#include "Business/User/Setting/DTO/PXMLeverageDTO.h"
#include "Business/User/Setting/VW/Leverage/PXMLeverageCVCL.h"
#include "Extension/NSString+TextSize.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr double kAlertSideCut = 76;
constexpr double kAlertTextCut = 106;
constexpr double kAlertRadius = 10;
constexpr double kAlertInset = 15;
constexpr double kAlertTitleHeight = 25;
constexpr double kAlertTitleFont = 18;
constexpr double kAlertContentGap = 8;
constexpr double kAlertTextFont = 13;
constexpr double kAlertLineSpacing = 3;
constexpr double kAlertTextAlpha = 0.6;
constexpr double kAlertTipGap = 10;
constexpr double kAlertTipHeight = 15;
constexpr double kAlertGridGap = 5;
constexpr double kAlertTileWidth = 110.5;
constexpr double kAlertTileHeight = 30.5;
constexpr double kAlertTileSpacing = 30;
constexpr double kAlertTileSideInset = 23;
constexpr double kAlertButtonFont = 17;
constexpr long kAlertTilesPerLine = 2;

std::string alertContentText(const std::string& leverageText) {
    return BundleEx::localized("Leverage_Content") + "\n" + leverageText;
}

}  // namespace

std::shared_ptr<PXMLeverageAlertVW> PXMLeverageAlertVW::viewWithDatas(Datas datas, std::string leverageText,
                                                                      ChoiceBlock dismissBlock) {
    return PXMBaseAlertSTVW::create<PXMLeverageAlertVW>(std::move(datas), std::move(leverageText),
                                                        std::move(dismissBlock));
}

PXMLeverageAlertVW::PXMLeverageAlertVW(Datas datas, std::string leverageText, ChoiceBlock dismissBlock)
    : datas_(std::move(datas)), leverageText_(std::move(leverageText)), dismissBlock_(std::move(dismissBlock)) {}

double PXMLeverageAlertVW::gridHeightWithItemCount(long count) {
    const long lines = (std::max(count, 0L) + kAlertTilesPerLine - 1) / kAlertTilesPerLine;
    return kGridLineHeight * static_cast<double>(lines) + kGridMargin;
}

void PXMLeverageAlertVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    p_setupViews();
}

void PXMLeverageAlertVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double shorter = ui::Screen::main().shorterSide();
    const double width = shorter - kAlertSideCut;
    const ui::Font textFont = ui::Font::system(kAlertTextFont, ui::FontWeight::medium);
    const std::string content = alertContentText(leverageText_);
    const double textHeight =
        boundingRectWithfont(content, textFont,
                             ui::Size{shorter - kAlertTextCut, std::numeric_limits<double>::max()}, kAlertLineSpacing)
            .height +
        1;
    const double gridHeight = gridHeightWithItemCount(static_cast<long>(datas_.size()));
    setFrame(ui::Rect{0, 0, width, kFixedHeight + textHeight + gridHeight});
    setBackgroundColor(ui::Color::white());
    layer()->setCornerRadius(kAlertRadius);
    setClipsToBounds(true);

    auto title = std::make_shared<ui::Label>(ui::Rect{0, kAlertInset, width, kAlertTitleHeight});
    title->setText(BundleEx::localized("Leverage"));
    title->setFont(ui::Font::system(kAlertTitleFont, ui::FontWeight::medium));
    title->setTextColor(theme.titleColor);
    title->setTextAlignment(ui::TextAlignment::center);
    addSubview(title);

    const double contentTop = title->frame().maxY() + kAlertContentGap;
    auto contentLabel =
        std::make_shared<ui::Label>(ui::Rect{kAlertInset, contentTop, width - 2 * kAlertInset, textHeight});
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = kAlertLineSpacing;
    paragraph.alignment = ui::TextAlignment::justified;
    contentLabel->setAttributedText(ui::AttributedString(
        content, ui::TextAttributes{.font = textFont,
                                    .foregroundColor = theme.titleColor.withAlpha(kAlertTextAlpha),
                                    .paragraphStyle = paragraph}));
    contentLabel->setNumberOfLines(0);
    addSubview(contentLabel);

    auto tip = std::make_shared<ui::Label>(
        ui::Rect{kAlertInset, contentLabel->frame().maxY() + kAlertTipGap, width - 2 * kAlertInset, kAlertTipHeight});
    tip->setText(BundleEx::localized("Leverage_Select_Tip"));
    tip->setFont(textFont);
    tip->setTextColor(theme.titleColor.withAlpha(kAlertTextAlpha));
    tip->setTextAlignment(ui::TextAlignment::left);
    addSubview(tip);

    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::vertical);
    layout->setItemSize(ui::Size{kAlertTileWidth, kAlertTileHeight});
    layout->setMinimumInteritemSpacing(kAlertTileSpacing);
    layout->setMinimumLineSpacing(kGridMargin);
    layout->setSectionInset(ui::EdgeInsets{kGridMargin, kAlertTileSideInset, kGridMargin, kAlertTileSideInset});
    collection_ = std::make_shared<ui::CollectionView>(
        ui::Rect{0, tip->frame().maxY() + kAlertGridGap, width, gridHeight}, layout);
    collection_->setBackgroundColor(ui::Color::white());
    collection_->setScrollEnabled(false);
    collection_->registerCell(PXMLeverageCVCL::tableViewCellID(), [] { return std::make_shared<PXMLeverageCVCL>(); });
    const auto self = std::static_pointer_cast<PXMLeverageAlertVW>(shared_from_this());
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    addSubview(collection_);

    auto separator = std::make_shared<ui::View>(
        ui::Rect{0, collection_->frame().maxY(), width, theme.separatorHeight});
    separator->setBackgroundColor(theme.separatorColor);
    addSubview(separator);

    const double buttonTop = separator->frame().maxY();
    confirmButton_ = std::make_shared<ui::Button>(ui::Rect{0, buttonTop, width, frame().height() - buttonTop});
    confirmButton_->setTitle(BundleEx::localized("Setting_Logout_Alert_Btn_Confirm"), ui::ControlState::normal);
    confirmButton_->setTitleColor(theme.mainColor, ui::ControlState::normal);
    confirmButton_->titleLabel()->setFont(ui::Font::system(kAlertButtonFont, ui::FontWeight::medium));
    confirmButton_->addTarget(
        core::weakCallback(this, [](PXMLeverageAlertVW& alert, ui::Control&) { alert.p_confirmAction(); }),
        ui::ControlEvents::touchUpInside);
    addSubview(confirmButton_);
}

void PXMLeverageAlertVW::p_confirmAction() {
    std::optional<std::string> chosen;
    for (const auto& choice : datas_) {
        if (choice->current) chosen = choice->proportion;
    }
    const auto block = dismissBlock_;
    doDismissAlertAndSheetView([block, chosen] {
        if (block) block(chosen);
    });
}

int PXMLeverageAlertVW::numberOfItemsInSection(ui::CollectionView& collectionView, int section) {
    (void)collectionView;
    return section == 0 ? static_cast<int>(datas_.size()) : 0;
}

std::shared_ptr<ui::CollectionViewCell> PXMLeverageAlertVW::cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                                   const ui::IndexPath& indexPath) {
    const auto tile = std::dynamic_pointer_cast<PXMLeverageCVCL>(
        collectionView.dequeueReusableCell(PXMLeverageCVCL::tableViewCellID(), indexPath));
    if (!tile) return std::make_shared<ui::CollectionViewCell>();
    const auto at = static_cast<std::size_t>(indexPath.row);
    tile->setModel(indexPath.row >= 0 && at < datas_.size() ? datas_[at] : nullptr);
    return tile;
}

void PXMLeverageAlertVW::didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    const auto at = static_cast<std::size_t>(indexPath.row);
    if (indexPath.row < 0 || at >= datas_.size()) return;
    for (const auto& choice : datas_) choice->current = false;
    datas_[at]->current = true;
    collectionView.reloadData();
}
