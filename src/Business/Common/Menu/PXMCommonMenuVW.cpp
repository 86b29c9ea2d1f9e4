#include "Business/Common/Menu/PXMCommonMenuVW.h"

#include "Business/Common/Menu/PXMCommonMenuCell.h"
#include "Business/Common/Menu/PXMCommonMenuDataModel.h"
#include "Business/Common/Menu/PXMCommonMenuTextCell.h"
#include "Extension/NSString+TextSize.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "ui/controller/NavigationController.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

constexpr double kMenuCornerRadius = 4;
constexpr double kMenuShadowRadius = 4;
constexpr double kShadowOpacity = 0.1;
const ui::Color kMenuSeparatorColor = ui::Color::black(0.1);
const ui::Color kMenuDarkBackground = ui::Color::fromRgbValue(0x414969);
const ui::Color kDarkSeparator = ui::Color::fromRgbValue(0x7A8096);

}  // namespace

std::shared_ptr<PXMCommonMenuVW> PXMCommonMenuVW::initWithModels(
    std::vector<std::shared_ptr<PXMCommonMenuDataModel>> models) {
    auto menu = std::make_shared<PXMCommonMenuVW>(Key{}, std::move(models));
    menu->setupViews();
    return menu;
}

PXMCommonMenuVW::PXMCommonMenuVW(Key, std::vector<std::shared_ptr<PXMCommonMenuDataModel>> models)
    : models_(std::move(models)) {}

double PXMCommonMenuVW::listWidth() const {
    const ui::Font font = ui::Font::system(kTitleFontSize);
    const ui::Size bound{ui::Screen::main().shorterSide() - kTitleWidthReserve, font.lineHeight()};
    double widest = kMinTitleWidth;
    for (const auto& model : models_) widest = std::max(widest, boundingRectWithfont(model->title, font, bound).width);
    return widest + kRowExtraWidth;
}

void PXMCommonMenuVW::setupViews() {
    setFrame({0, 0, ui::Screen::main().shorterSide(), ui::Screen::main().longerSide()});
    setBackgroundColor(ui::Color::clear());

    const double rows = static_cast<double>(models_.size());
    table_ = std::make_shared<ui::TableView>(ui::Rect(0, 0, listWidth(), PXMCommonMenuCell::kRowHeight * rows),
                                             ui::TableViewStyle::plain);
    const auto self = std::static_pointer_cast<PXMCommonMenuVW>(shared_from_this());
    table_->setDelegate(self);
    table_->setDataSource(self);
    table_->setRowHeight(PXMCommonMenuCell::kRowHeight);
    table_->setShowsVerticalScrollIndicator(false);
    table_->setScrollEnabled(false);
    registeReuseCellWithClass<PXMCommonMenuCell>(*table_);
    registeReuseCellWithClass<PXMCommonMenuTextCell>(*table_);
    table_->setSeparatorInset({});
    table_->layer()->setCornerRadius(kMenuCornerRadius);
    applyLook();
    makeShadowWithColor(*table_, ui::Color::black(), kMenuShadowRadius, {0, 0}, kShadowOpacity);
    addSubview(table_);

    const std::weak_ptr<PXMCommonMenuVW> weakSelf = self;
    auto outsideTap = std::make_shared<ui::TapGestureRecognizer>([weakSelf](ui::GestureRecognizer&) {
        if (const auto menu = weakSelf.lock()) menu->hide();
    });
    outsideTap->setDelegate(self);
    ui::ViewGestureRecognizers::add(shared_from_this(), outsideTap);
}

void PXMCommonMenuVW::applyLook() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    table_->setBackgroundColor(blackStyle_ ? kMenuDarkBackground : theme.backgroundColor);
    table_->setSeparatorColor(blackStyle_ ? kDarkSeparator : kMenuSeparatorColor);
}

void PXMCommonMenuVW::setBlackStyle(bool blackStyle) {
    blackStyle_ = blackStyle;
    applyLook();
    table_->reloadData();
}

void PXMCommonMenuVW::setKlineStyle(bool klineStyle) {
    klineStyle_ = klineStyle;
    if (klineStyle_) table_->setRowHeight(PXMCommonMenuTextCell::kRowHeight);
    table_->reloadData();
}

void PXMCommonMenuVW::show() {
    const auto navigation = CommonKit::currentNavigationViewController();
    if (!navigation) return;
    navigation->view()->addSubview(shared_from_this());
}

void PXMCommonMenuVW::hide() { removeFromSuperview(); }

int PXMCommonMenuVW::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(models_.size()); }

std::shared_ptr<ui::TableViewCell> PXMCommonMenuVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                          const ui::IndexPath& indexPath) {
    const auto& model = models_.at(static_cast<std::size_t>(indexPath.row));
    if (klineStyle_) {
        auto cell = std::static_pointer_cast<PXMCommonMenuTextCell>(tableView.dequeueReusableCellWithIdentifier(
            PXMBaseTVCL::tableViewCellID<PXMCommonMenuTextCell>(), indexPath));
        cell->setModel(model);
        return cell;
    }
    auto cell = std::static_pointer_cast<PXMCommonMenuCell>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMCommonMenuCell>(), indexPath));
    cell->setBlackStyle(blackStyle_);
    cell->setModel(model);
    return cell;
}

void PXMCommonMenuVW::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto& model = models_.at(static_cast<std::size_t>(indexPath.row));
    // The action runs while the menu still shows; it closes right after.
    if (model->block) model->block();
    hide();
}

bool PXMCommonMenuVW::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
    const ui::Point point = recognizer.locationInView(this);
    const ui::Rect list = table_->frame();
    const bool onList =
        point.x >= list.x() && point.x <= list.maxX() && point.y >= list.y() && point.y <= list.maxY();
    return !onList;
}
