#include "Business/Other/Quel/VW/Card/PXMCardIssureSelectVW.h"

#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/PickerView.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kIssuerCorner = 6;
constexpr double kIssuerTitleTop = 10;
constexpr double kIssuerTitleFont = 14;
constexpr double kIssuerWheelTop = 15;
constexpr double kIssuerWheelWidthShare = 0.8;
constexpr double kIssuerWheelHeight = 100;
constexpr double kIssuerButtonTop = 15;
constexpr double kIssuerButtonHeight = 36;
constexpr double kIssuerButtonBottom = 10;
constexpr double kIssuerButtonFont = 16;

}  // namespace

std::shared_ptr<PXMCardIssureSelectVW> PXMCardIssureSelectVW::showIssureSelectView(
    std::vector<PXMCardIssureDTO> issuers, const std::shared_ptr<ui::ViewController>& onController,
    SelectBlock onSelectBlock) {
    auto popup = create<PXMCardIssureSelectVW>(std::move(issuers), std::move(onSelectBlock));
    popup->showAlertViewStyleOnParentController(onController);
    return popup;
}

PXMCardIssureSelectVW::PXMCardIssureSelectVW(std::vector<PXMCardIssureDTO> issuers, SelectBlock selectBlock)
    : dataSourceArray_(std::move(issuers)), selectBlock_(std::move(selectBlock)) {}

void PXMCardIssureSelectVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    layer()->setCornerRadius(kIssuerCorner);
    setClipsToBounds(true);
    nameLabel_ = std::make_shared<ui::Label>();
    nameLabel_->setText(BundleEx::localized("Card_Issure_AlertTitle"));
    nameLabel_->setFont(ui::Font::system(kIssuerTitleFont));
    nameLabel_->setTextColor(theme.titleColor);
    nameLabel_->setTextAlignment(ui::TextAlignment::center);
    pickerView_ = std::make_shared<ui::PickerView>();
    pickerView_->setTextColor(theme.titleColor);
    const auto self = std::static_pointer_cast<PXMCardIssureSelectVW>(shared_from_this());
    pickerView_->setDataSource(self);
    pickerView_->setDelegate(self);
    confirmButton_ = std::make_shared<ui::Button>();
    confirmButton_->setTitle(BundleEx::localized("Btn_Confirm"), ui::ControlState::normal);
    confirmButton_->setTitleColor(theme.titleColor, ui::ControlState::normal);
    confirmButton_->titleLabel()->setFont(ui::Font::system(kIssuerButtonFont));
    confirmButton_->addTarget(core::weakCallback(this, [](PXMCardIssureSelectVW& popup, auto&&...) {
                                  popup.p_onConfirmAction();
                              }),
                              ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, nameLabel_);
    pxm_addChildView(*this, pickerView_);
    pxm_addChildView(*this, confirmButton_);
    pxm_createMasonries(*nameLabel_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.top().equalTo(*this).offset(kIssuerTitleTop);
    });
    pxm_createMasonries(*pickerView_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*nameLabel_)).offset(kIssuerWheelTop);
        make.width().equalTo(*this).multipliedBy(kIssuerWheelWidthShare);
        make.height().equalTo(kIssuerWheelHeight);
    });
    pxm_createMasonries(*confirmButton_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*pickerView_)).offset(kIssuerButtonTop);
        make.height().equalTo(kIssuerButtonHeight);
        make.bottom().equalTo(*this).offset(-kIssuerButtonBottom);
    });
}

void PXMCardIssureSelectVW::p_onConfirmAction() {
    const int row = pickerView_->selectedRowInComponent(0);
    if (selectBlock_ && row >= 0 && static_cast<std::size_t>(row) < dataSourceArray_.size()) {
        selectBlock_(dataSourceArray_[static_cast<std::size_t>(row)]);
    }
    doDismissAlertAndSheetView();
}

int PXMCardIssureSelectVW::numberOfComponents(ui::PickerView&) { return 1; }

int PXMCardIssureSelectVW::numberOfRows(ui::PickerView&, int) { return static_cast<int>(dataSourceArray_.size()); }

std::optional<std::string> PXMCardIssureSelectVW::titleForRow(ui::PickerView&, int row, int) {
    if (row < 0 || static_cast<std::size_t>(row) >= dataSourceArray_.size()) return std::nullopt;
    return dataSourceArray_[static_cast<std::size_t>(row)].value.value_or("");
}
