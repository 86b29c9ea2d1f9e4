#include "Business/Other/Quel/VW/Quel/PXMChannelSTVW.h"

#include "Business/Other/Quel/VW/PXMDepositChannelListTableViewCell.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

constexpr double kCloseSize = 20;
constexpr double kCloseRight = 20;
constexpr double kCloseTop = 13;
constexpr double kTableTop = 4;
constexpr double kBarHeight = 84;
constexpr double kChannelButtonSide = 25;
constexpr double kButtonTop = 8;
constexpr double kChannelButtonHeight = 42;
constexpr double kChannelButtonCorner = 4;
constexpr double kChannelCorner = 16;
constexpr double kChannelEstimatedRowHeight = 120;

}  // namespace

void PXMChannelSTVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named("icon_close"), ui::ControlState::normal);
    closeButton_->addTarget(core::weakCallback(this, [](PXMChannelSTVW& self, auto&&...) {
                                self.doDismissAlertAndSheetView([] {});
                            }),
                            ui::ControlEvents::touchUpInside);
    auto title = std::make_shared<ui::Label>();
    title->setText(BundleEx::localized("Deposit_Options"));
    title->setFont(ui::Font::system(17));
    title->setTextColor(theme.titleColor);
    title->setTextAlignment(ui::TextAlignment::center);
    table_ = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table_->setBackgroundColor(theme.backgroundColor);
    const auto self = core::weakSelf(this).lock();
    table_->setDataSource(self);
    table_->setDelegate(self);
    table_->setContentInset({0, 0, 15, 0});
    table_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table_->setRowHeight(ui::TableView::kAutomaticDimension);
    table_->setEstimatedRowHeight(kChannelEstimatedRowHeight);
    registeReuseCellWithClass<PXMDepositChannelListTableViewCell>(*table_);
    auto bar = std::make_shared<ui::View>();
    bar->setBackgroundColor(theme.backgroundColor);
    confirmButton_ = std::make_shared<ui::Button>();
    confirmButton_->setTitle(BundleEx::localized("Btn_Confirm"), ui::ControlState::normal);
    confirmButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    confirmButton_->setBackgroundColor(theme.mainColor);
    confirmButton_->layer()->setCornerRadius(kChannelButtonCorner);
    confirmButton_->addTarget(core::weakCallback(this, [](PXMChannelSTVW& sheet, auto&&...) { sheet.p_confirm(); }),
                              ui::ControlEvents::touchUpInside);
    for (const std::shared_ptr<ui::View>& view : {std::static_pointer_cast<ui::View>(closeButton_),
                                                 std::static_pointer_cast<ui::View>(title),
                                                 std::static_pointer_cast<ui::View>(table_), bar}) {
        pxm_addChildView(*this, view);
    }
    pxm_addChildView(*bar, confirmButton_);
    const ui::Size screen = ui::Screen::main().bounds().size;
    const double tableHeight = std::max(screen.width, screen.height) / 2;
    const double width = zt_shorterSide();
    pxm_createMasonries(*closeButton_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kCloseSize, kCloseSize});
        make.right().equalTo(*this).offset(-kCloseRight);
        make.top().equalTo(*this).offset(kCloseTop);
    });
    pxm_createMasonries(*title, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.centerY().equalTo(*closeButton_);
    });
    pxm_createMasonries(*table_, [this, tableHeight, width](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*closeButton_)).offset(kTableTop);
        make.height().equalTo(tableHeight);
        make.width().equalTo(width);
    });
    pxm_createMasonries(*bar, [this](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*table_));
        make.height().equalTo(kBarHeight);
    });
    pxm_createMasonries(*confirmButton_, [&bar](ui::ConstraintMaker& make) {
        make.left().equalTo(*bar).offset(kChannelButtonSide);
        make.right().equalTo(*bar).offset(-kChannelButtonSide);
        make.top().equalTo(*bar).offset(kButtonTop);
        make.height().equalTo(kChannelButtonHeight);
    });
    setFrame({0, 0, width, kCloseTop + kCloseSize + kTableTop + tableHeight + kBarHeight});
    layer()->setCornerRadius(kChannelCorner);
    layer()->setMaskedCorners(ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner);
}

void PXMChannelSTVW::handleChannels(Channels channels, int64_t selectIndex) {
    datas_ = std::move(channels);
    selectIndex_ = selectIndex;
    table_->reloadData();
}

int PXMChannelSTVW::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(std::visit([](const auto& list) { return list.size(); }, datas_));
}

std::shared_ptr<ui::TableViewCell> PXMChannelSTVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                        const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMDepositChannelListTableViewCell>(tableView.dequeueReusableCellWithIdentifier(
        PXMBaseTVCL::tableViewCellID<PXMDepositChannelListTableViewCell>()));
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (const auto* deposits = std::get_if<std::vector<PXMChannelDTO>>(&datas_)) {
        cell->setChannelModel((*deposits)[row]);
    } else {
        cell->setDrawChannelModel(std::get<std::vector<PXMCashOutChannelDTO>>(datas_)[row]);
    }
    cell->setSelectFlag(indexPath.row == selectIndex_);
    return cell;
}

void PXMChannelSTVW::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    selectIndex_ = indexPath.row;
    tableView.reloadData();
}

void PXMChannelSTVW::p_confirm() {
    const auto block = selectIndexBlock_;
    const int64_t index = selectIndex_;
    doDismissAlertAndSheetView([block, index] {
        if (block) block(index);
    });
}
