#include "Business/Other/Account/View/PXMMetaTraderOpenAgreementsVW.h"

#include "Extension/SafeStringsJoin.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/window/Screen.h"

namespace {

constexpr double kCornerRadius = 6;
constexpr double kOpenAgreementsSideInset = 15;
constexpr double kTitleTop = 20;
constexpr double kSubBelowTitle = 20;
constexpr double kTableBelowSub = 10;
constexpr double kTableAboveButtons = 10;
constexpr double kOpenAgreementsButtonHeight = 50;
constexpr double kOpenAgreementsButtonBottomInset = 5;
constexpr int kRowLabelTag = 1000;
constexpr const char* kCellIdentifier = "UITableViewCell";

struct DocumentEntry {
    const char* titleKey;
    const char* path;
};
constexpr DocumentEntry kDocuments[] = {
    {"Open_Agreement_ClentAgreement", "protocol/client.html"},
    {"Open_Agreement_Privacy", "protocol/cookie.html"},
    {"Open_Agreement_TradeConditionNotice", "protocol/conditions.html"},
    {"Open_Agreement_OrderExecutionPolicy", "protocol/execution.html"},
    {"Open_Agreement_RiskDisclosureNotice", "protocol/risk.html"},
    {"Open_Agreement_ConflictsInterestPolicy", "protocol/conflicts.html"},
    {"Open_Agreement_TradeResponsiblyNotice", "protocol/responsibly.html"},
    {"Open_Agreement_DeclarationClient", "protocol/statement.html"},
};

std::shared_ptr<ui::Label> makeLabel(const std::string& text, const ui::Font& font, const ui::Color& color,
                                     double width) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(ui::TextAlignment::left);
    label->setNumberOfLines(0);
    label->setPreferredMaxLayoutWidth(width);
    return label;
}

std::shared_ptr<ui::TableViewCell> makeRow(const std::string& identifier) {
    auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::value1, identifier);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    cell->setSeparatorInset({});
    auto label = std::make_shared<ui::Label>();
    label->setTag(kRowLabelTag);
    label->setFont(ui::Font::system(14));
    label->setTextColor(PXMThemeManager::sharedManager().mainColor);
    label->setTextAlignment(ui::TextAlignment::left);
    ui::View& content = *cell->contentView();
    pxm_addChildView(content, label);
    pxm_createMasonries(*label, [&content](ui::ConstraintMaker& make) {
        make.left().centerY().equalTo(content);
    });
    return cell;
}

}  // namespace

bool PXMMetaTraderOpenAgreementsVW::shouldShowAgreementView() {
    return !core::UserDefaults::standard().boolForKey(kAcceptedKey);
}

std::shared_ptr<PXMMetaTraderOpenAgreementsVW> PXMMetaTraderOpenAgreementsVW::showOpenAgreementOnController(
    const std::shared_ptr<ui::ViewController>& controller, ItemClickBlock onClickItem, AcceptBlock onCompletion) {
    auto sheet = create<PXMMetaTraderOpenAgreementsVW>();
    sheet->onItemClickBlock = std::move(onClickItem);
    sheet->onAcceptBlock = std::move(onCompletion);
    sheet->showAlertViewStyleOnParentController(controller);
    return sheet;
}

std::string PXMMetaTraderOpenAgreementsVW::handled(const std::string& path) {
    return SafeStringsJoin({PXMRunInfo::sharedManager().settingModel().webDomain, path});
}

std::vector<PXMMetaTraderOpenAgreementsVW::Document> PXMMetaTraderOpenAgreementsVW::agreementDocuments() {
    std::vector<Document> documents;
    for (const DocumentEntry& entry : kDocuments) {
        documents.emplace_back(BundleEx::localized(entry.titleKey), handled(entry.path));
    }
    return documents;
}

const std::vector<PXMMetaTraderOpenAgreementsVW::Document>& PXMMetaTraderOpenAgreementsVW::dataSourceArray() {
    if (dataSourceArray_.empty()) dataSourceArray_ = agreementDocuments();
    return dataSourceArray_;
}

void PXMMetaTraderOpenAgreementsVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    setCorner(*this, kCornerRadius);
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    makeTexts();
    makeTable();
    makeButtons();
}

void PXMMetaTraderOpenAgreementsVW::makeTexts() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double textWidth = ui::Screen::main().shorterSide() * widthAdaptePercent() - 2 * kOpenAgreementsSideInset;
    titleLable_ = makeLabel(BundleEx::localized("Open_Agreement_Title"), ui::Font::system(20), theme.titleColor,
                            textWidth);
    pxm_addChildView(*this, titleLable_);
    pxm_createMasonries(*titleLable_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kOpenAgreementsSideInset);
        make.top().equalTo(*this).offset(kTitleTop);
        make.right().equalTo(*this).offset(-kOpenAgreementsSideInset);
    });
    subLabel_ = makeLabel(BundleEx::localized("Open_Agreement_SubTitle"), ui::Font::system(11), theme.subtitleColor,
                          textWidth);
    pxm_addChildView(*this, subLabel_);
    pxm_createMasonries(*subLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLable_);
        make.top().equalTo(ui::bottomAnchor(*titleLable_)).offset(kSubBelowTitle);
    });
}

void PXMMetaTraderOpenAgreementsVW::makeTable() {
    tableView_ = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    tableView_->setSectionHeaderTopPadding(0);
    tableView_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    tableView_->setTableFooterView(std::make_shared<ui::View>());
    tableView_->registerCell(kCellIdentifier, makeRow);
    const auto self = std::static_pointer_cast<PXMMetaTraderOpenAgreementsVW>(shared_from_this());
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    pxm_addChildView(*this, tableView_);
    const double height = kRowHeight * double(dataSourceArray().size());
    pxm_createMasonries(*tableView_, [this, height](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLable_);
        make.top().equalTo(ui::bottomAnchor(*subLabel_)).offset(kTableBelowSub);
        make.height().equalTo(height);
    });
}

void PXMMetaTraderOpenAgreementsVW::makeButtons() {
    const auto& theme = PXMThemeManager::sharedManager();
    cancelButton_ = createACustomStyleButtonWith(
        BundleEx::localized("Btn_Cancel"), theme.subtitleColor, ui::Font::system(16),
        core::weakCallback(this, [](PXMMetaTraderOpenAgreementsVW& self, auto&&...) { self.p_onCancelButtonAction(); }));
    cancelButton_->setTitleColor(ui::Color::fromHex("D3D3D3"), ui::ControlState::selected);
    acceptButton_ = createACustomStyleButtonWith(
        BundleEx::localized("Btn_Accept"), ui::Color::fromHex("FFBB17").value_or(theme.mainColor), ui::Font::system(16),
        core::weakCallback(this, [](PXMMetaTraderOpenAgreementsVW& self, auto&&...) { self.p_onAcceptButtonAction(); }));
    pxm_addChildView(*this, cancelButton_);
    pxm_addChildView(*this, acceptButton_);
    pxm_createMasonries(*cancelButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kOpenAgreementsSideInset);
        make.top().equalTo(ui::bottomAnchor(*tableView_)).offset(kTableAboveButtons);
        make.height().equalTo(kOpenAgreementsButtonHeight);
        make.bottom().equalTo(*this).offset(-kOpenAgreementsButtonBottomInset);
    });
    pxm_createMasonries(*acceptButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*cancelButton_));
        make.right().equalTo(*this).offset(-kOpenAgreementsSideInset);
        make.width().height().top().equalTo(*cancelButton_);
    });
}

int PXMMetaTraderOpenAgreementsVW::numberOfRowsInSection(ui::TableView&, int) {
    return int(dataSourceArray().size());
}

std::shared_ptr<ui::TableViewCell> PXMMetaTraderOpenAgreementsVW::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(kCellIdentifier, indexPath);
    if (auto label = std::dynamic_pointer_cast<ui::Label>(cell->contentView()->viewWithTag(kRowLabelTag))) {
        label->setText(dataSourceArray().at(std::size_t(indexPath.row)).first);
    }
    return cell;
}

std::optional<double> PXMMetaTraderOpenAgreementsVW::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
    return kRowHeight;
}

void PXMMetaTraderOpenAgreementsVW::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const std::string address = dataSourceArray().at(std::size_t(indexPath.row)).second;
    doDismissAlertAndSheetView();
    if (onItemClickBlock) onItemClickBlock(address);
}

void PXMMetaTraderOpenAgreementsVW::p_onCancelButtonAction() { doDismissAlertAndSheetView(); }

void PXMMetaTraderOpenAgreementsVW::p_onAcceptButtonAction() {
    core::UserDefaults::standard().setBool(true, kAcceptedKey);
    doDismissAlertAndSheetView();
    if (onAcceptBlock) onAcceptBlock();
}
