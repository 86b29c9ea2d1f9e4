#include "Business/Other/Quel/VW/Confirm/PXMDepositOrderLayout.h"

#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/view/Layer.h"

namespace PXMDepositOrderLayout {

namespace {

constexpr const char* kTipCellID = "PXMDepositOrderTipCell";
constexpr double kHeaderFont = 15;
constexpr double kTipFont = 11;
constexpr double kButtonFont = 13;
constexpr double kSide = 15;
constexpr double kPairHeight = 35;
constexpr double kPairGap = 15;
constexpr double kPairBottom = 15;
constexpr double kPairCorner = 4;
constexpr double kRecordGap = 5;
constexpr double kReportHeight = 36;
constexpr double kReportBottom = 10;
constexpr double kSubmitSide = 25;
constexpr double kSubmitHeight = 36;
constexpr double kSubmitBottom = 15;
constexpr double kSubmitFont = 16;
constexpr double kTableAboveSubmit = 5;
const ui::Color kCancelGrey{201 / 255.0, 201 / 255.0, 201 / 255.0, 1};

std::shared_ptr<ui::Button> makeButton(const std::string& titleKey, const ui::Color& titleColor,
                                       const std::optional<ui::Color>& background, double corner,
                                       std::function<void()> action) {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(BundleEx::localized(titleKey), ui::ControlState::normal);
    button->setTitleColor(titleColor, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(kButtonFont));
    if (background) button->setBackgroundColor(*background);
    button->layer()->setCornerRadius(corner);
    button->setClipsToBounds(true);
    button->addTarget([action = std::move(action)](auto&&...) { action(); }, ui::ControlEvents::touchUpInside);
    return button;
}

}  // namespace

std::shared_ptr<ui::View> sectionHeader(const std::string& title, bool darkBackground) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto header = std::make_shared<ui::View>();
    header->setBackgroundColor(darkBackground ? theme.darkBackgroundColor : theme.backgroundColor);
    auto label = std::make_shared<ui::Label>();
    label->setText(title);
    label->setFont(ui::Font::system(kHeaderFont, ui::FontWeight::bold));
    label->setTextColor(theme.titleColor);
    pxm_addChildView(*header, label);
    ui::View& host = *header;
    pxm_createMasonries(*label, [&host, &theme](ui::ConstraintMaker& make) {
        make.left().equalTo(host).offset(theme.xPadding);
        make.centerY().equalTo(host);
    });
    return header;
}

void registerTipCell(ui::TableView& tableView) { tableView.registerCellClass<ui::TableViewCell>(kTipCellID); }

std::shared_ptr<ui::TableViewCell> tipCell(ui::TableView& tableView, const std::string& text) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto cell = tableView.dequeueReusableCellWithIdentifier(kTipCellID);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    cell->setBackgroundColor(theme.backgroundColor);
    const auto& label = cell->textLabel();
    label->setText(text);
    label->setFont(ui::Font::system(kTipFont));
    label->setTextColor(theme.titleColor.withAlpha(0.5));
    label->setNumberOfLines(0);
    return cell;
}

std::shared_ptr<ui::Button> addSubmitButton(ui::View& root, ui::TableView& table, std::function<void()> onSubmit) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto button = makeButton("Btn_Submit", theme.themeTextColor, theme.mainColor, kSubmitHeight / 2, std::move(onSubmit));
    button->titleLabel()->setFont(ui::Font::system(kSubmitFont));
    pxm_addChildView(root, button);
    const double bottom = PXMSystemProfile::safeAreaBottomAdapter(kSubmitBottom);
    pxm_createMasonries(*button, [&root, bottom](ui::ConstraintMaker& make) {
        make.left().equalTo(root).offset(kSubmitSide);
        make.right().equalTo(root).offset(-kSubmitSide);
        make.height().equalTo(kSubmitHeight);
        make.bottom().equalTo(root).offset(-bottom);
    });
    ui::Button& submit = *button;
    gpt_recreateMasonries(table, [&root, &submit](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(root);
        make.bottom().equalTo(ui::topAnchor(submit)).offset(-kTableAboveSubmit);
    });
    return button;
}

Buttons addBottomButtons(ui::View& root, ui::TableView& table, const PXMDepositOrderActions& actions,
                         std::function<void()> onCancel, std::function<void()> onOk, std::function<void()> onRecord,
                         std::function<void()> onReport) {
    const auto& theme = PXMThemeManager::sharedManager();
    Buttons buttons;
    if (actions.kind == PXMDepositOrderActions::Kind::none) return buttons;
    if (actions.kind == PXMDepositOrderActions::Kind::report) {
        buttons.reportButton = makeButton(actions.reportTitleKey, theme.themeTextColor, theme.mainColor,
                                          kReportHeight / 2, std::move(onReport));
        pxm_addChildView(root, buttons.reportButton);
        const double bottom = PXMSystemProfile::safeAreaBottomAdapter(kReportBottom);
        pxm_createMasonries(*buttons.reportButton, [&root, bottom](ui::ConstraintMaker& make) {
            make.left().equalTo(root).offset(kSide);
            make.right().equalTo(root).offset(-kSide);
            make.height().equalTo(kReportHeight);
            make.bottom().equalTo(root).offset(-bottom);
        });
        buttons.top = buttons.reportButton;
    } else {
        buttons.cancelButton =
            makeButton("Btn_Cancel", ui::Color::white(), kCancelGrey, kPairCorner, std::move(onCancel));
        buttons.okButton = makeButton("Btn_Confirm", ui::Color::white(), theme.mainColor, kPairCorner, std::move(onOk));
        pxm_addChildView(root, buttons.cancelButton);
        pxm_addChildView(root, buttons.okButton);
        const double bottom = PXMSystemProfile::safeAreaBottomAdapter(kPairBottom);
        ui::Button& ok = *buttons.okButton;
        pxm_createMasonries(*buttons.cancelButton, [&root, &ok, bottom](ui::ConstraintMaker& make) {
            make.left().equalTo(root).offset(kSide);
            make.height().equalTo(kPairHeight);
            make.bottom().equalTo(root).offset(-bottom);
            make.width().equalTo(ok);
            make.right().equalTo(ui::leftAnchor(ok)).offset(-kPairGap);
        });
        pxm_createMasonries(ok, [&root, &buttons](ui::ConstraintMaker& make) {
            make.right().equalTo(root).offset(-kSide);
            make.top().bottom().equalTo(*buttons.cancelButton);
        });
        buttons.top = buttons.cancelButton;
        if (actions.hasRecordButton) {
            buttons.recordButton =
                makeButton("Deposit_Btn_Record", theme.mainColor, std::nullopt, 0, std::move(onRecord));
            buttons.recordButton->setHidden(actions.recordButtonHidden);
            pxm_addChildView(root, buttons.recordButton);
            pxm_createMasonries(*buttons.recordButton, [&root, &buttons](ui::ConstraintMaker& make) {
                make.centerX().equalTo(root);
                make.bottom().equalTo(ui::topAnchor(*buttons.cancelButton)).offset(-kRecordGap);
            });
            buttons.top = buttons.recordButton;
        }
    }
    ui::View& top = *buttons.top;
    gpt_recreateMasonries(table, [&root, &top](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(root);
        make.bottom().equalTo(ui::topAnchor(top));
    });
    return buttons;
}

}  // namespace PXMDepositOrderLayout
