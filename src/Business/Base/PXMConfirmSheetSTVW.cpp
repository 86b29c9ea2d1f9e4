/*
 * Lays out the confirmation sheet around a subclass's rows and lets one submission run at a time.
 * The views hang in a chain from title through rows and panel to the buttons, so the content
 * decides the sheet's height. Confirming sets isSubmitting_, shows the spinner and calls submit();
 * the flag then stays set until the subclass calls submissionEnded. The buttons, both tap handlers
 * and the background tap all follow that flag.
 */
#include "Business/Base/PXMConfirmSheetSTVW.h"

#include "Business/Base/PXMAlertController.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "core/WeakSelf.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kConfirmSheetCorner = 6;
constexpr double kConfirmSheetTitleTop = 15;
constexpr double kConfirmSheetRowGap = 10;
constexpr double kConfirmSheetPanelTop = 15;
constexpr double kConfirmSheetPanelRowGap = 5;
constexpr double kConfirmSheetButtonsTop = 20;
constexpr double kConfirmSheetButtonHeight = 40;
constexpr double kConfirmSheetButtonFont = 15;

}  // namespace

// A submission can only take the background tap away; otherwise the base's answer stands.
bool PXMConfirmSheetSTVW::backgoundTapDismissEnable() const {
    return !isSubmitting_ && PXMBaseAlertSTVW::backgoundTapDismissEnable();
}

// Each row must be non-null, since all five are dereferenced here. All views are added before the
// first constraint, because constraints between two views need a common ancestor. It must also run
// before anything changes the submitting state, which touches both buttons.
void PXMConfirmSheetSTVW::buildSheet(const Style& style, const Rows& rows) {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    layer()->setCornerRadius(kConfirmSheetCorner);
    setClipsToBounds(true);

    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(style.title);
    titleLabel_->setFont(style.titleFont);
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    // Zero lifts the line limit, so a long title wraps and pushes everything below it down.
    titleLabel_->setNumberOfLines(0);
    panelView_ = std::make_shared<ui::View>();
    panelView_->setBackgroundColor(theme.darkBackgroundColor);
    const auto makeButton = [&theme](const char* key) {
        auto button = std::make_shared<ui::Button>();
        button->setTitle(BundleEx::localized(key), ui::ControlState::normal);
        button->setTitleColor(theme.titleColor, ui::ControlState::normal);
        button->setTitleColor(theme.subtitleColor, ui::ControlState::disabled);
        button->titleLabel()->setFont(ui::Font::system(kConfirmSheetButtonFont));
        return button;
    };
    cancelButton_ = makeButton("Btn_Cancel");
    confirmButton_ = makeButton("Btn_Confirm");
    // The sheet owns the button and the button keeps its callback, so a strong hold on the sheet
    // here would be a cycle that never frees either.
    cancelButton_->addTarget(core::weakCallback(this, [](PXMConfirmSheetSTVW& self, auto&&...) {
                                 self.p_cancelAction();
                             }),
                             ui::ControlEvents::touchUpInside);
    confirmButton_->addTarget(core::weakCallback(this, [](PXMConfirmSheetSTVW& self, auto&&...) {
                                  self.p_confirmAction();
                              }),
                              ui::ControlEvents::touchUpInside);
    for (const auto& child : std::initializer_list<std::shared_ptr<ui::View>>{
             titleLabel_, rows.firstStacked, rows.secondStacked, panelView_, cancelButton_, confirmButton_}) {
        pxm_addChildView(*this, child);
    }
    for (const auto& row : rows.panel) pxm_addChildView(*panelView_, row);

    const double side = style.side;
    pxm_createMasonries(*titleLabel_, [this, side](ui::ConstraintMaker& make) {
        make.top().equalTo(*this).offset(kConfirmSheetTitleTop);
        make.left().equalTo(*this).offset(side);
        make.right().equalTo(*this).offset(-side);
    });
    // Copied into both closures. When it is empty no height constraint is made, and the row's own
    // content sets its height.
    const auto stackedHeight = style.stackedRowHeight;
    pxm_createMasonries(*rows.firstStacked, [this, stackedHeight](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kConfirmSheetRowGap);
        make.left().right().equalTo(*titleLabel_);
        if (stackedHeight) make.height().equalTo(*stackedHeight);
    });
    ui::View& firstStacked = *rows.firstStacked;
    pxm_createMasonries(*rows.secondStacked, [&firstStacked, stackedHeight](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(firstStacked)).offset(kConfirmSheetRowGap);
        make.left().right().equalTo(firstStacked);
        if (stackedHeight) make.height().equalTo(*stackedHeight);
    });
    ui::View& secondStacked = *rows.secondStacked;
    pxm_createMasonries(*panelView_, [this, &secondStacked](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(secondStacked)).offset(kConfirmSheetPanelTop);
        make.left().right().equalTo(*this);
    });
    ui::View& panel = *panelView_;
    // The first panel row carries the side insets; the later ones take their left and right edges
    // from it.
    pxm_createMasonries(*rows.panel[0], [&panel, side](ui::ConstraintMaker& make) {
        make.top().equalTo(panel).offset(kPanelInset);
        make.left().equalTo(panel).offset(side);
        make.right().equalTo(panel).offset(-side);
        make.height().equalTo(kPanelRowHeight);
    });
    // Starts at 1 because row 0 is already pinned to the panel's top; each later row hangs from
    // the one before.
    for (std::size_t index = 1; index < rows.panel.size(); ++index) {
        ui::View& above = *rows.panel[index - 1];
        pxm_createMasonries(*rows.panel[index], [&above](ui::ConstraintMaker& make) {
            make.top().equalTo(ui::bottomAnchor(above)).offset(kConfirmSheetPanelRowGap);
            make.left().right().equalTo(above);
            make.height().equalTo(kPanelRowHeight);
        });
    }
    // Adds a bottom edge to the last row, which is what gives the panel its height: 10 + 20 + 5 +
    // 20 + 5 + 20 + 10 = 90 for the three rows.
    pxm_createMasonries(*rows.panel.back(), [&panel](ui::ConstraintMaker& make) {
        make.bottom().equalTo(panel).offset(-kPanelInset);
    });
    // Tied to the panel above and the sheet's bottom below, this button closes the vertical chain.
    // It ends at the sheet's centre, and the confirm button fills the other half from there.
    pxm_createMasonries(*cancelButton_, [this](ui::ConstraintMaker& make) {
        make.left().bottom().equalTo(*this);
        make.right().equalTo(ui::centerXAnchor(*this));
        make.top().equalTo(ui::bottomAnchor(*panelView_)).offset(kConfirmSheetButtonsTop);
        make.height().equalTo(kConfirmSheetButtonHeight);
    });
    pxm_createMasonries(*confirmButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*cancelButton_));
        make.right().bottom().equalTo(*this);
        make.height().equalTo(*cancelButton_);
    });
}

// Keeps the sheet up while a request runs, even if called by something other than the disabled
// button.
void PXMConfirmSheetSTVW::p_cancelAction() {
    if (isSubmitting_) return;
    doDismissAlertAndSheetView();
}

void PXMConfirmSheetSTVW::p_confirmAction() {
    if (isSubmitting_) return;
    // Set before submit(), so that an answer arriving within that call can clear the flag without
    // it being set again afterwards.
    setSubmitting(true);
    showHUDLoading(*this);
    submit();
}

// Gives the buttons and the background tap back; the spinner is not taken down here.
void PXMConfirmSheetSTVW::submissionEnded() { setSubmitting(false); }

void PXMConfirmSheetSTVW::setSubmitting(bool submitting) {
    // The flag comes first because backgoundTapDismissEnable, asked below, reads it. The presenter
    // holds its own copy of the setting, so it has to be told on each change; without a presenter
    // there is nothing to update.
    isSubmitting_ = submitting;
    cancelButton_->setEnabled(!submitting);
    confirmButton_->setEnabled(!submitting);
    if (const auto presenter = alertPresenter()) presenter->setDismissesOnBackgroundTap(backgoundTapDismissEnable());
}

// Having no presenter is taken to mean the sheet has gone. The message then goes to the parent's
// view if that is loaded; in every other case, a missing parent included, it goes on the sheet
// itself.
void PXMConfirmSheetSTVW::showAnswerMessage(const std::string& message) {
    const auto parent = controller();
    if (!alertPresenter() && parent && parent->isViewLoaded()) {
        showHUDMessage(*parent->view(), message);
        return;
    }
    showHUDMessage(*this, message);
}

// Text is returned as it came, without a check that it is a number: "1.50" stays "1.50", and the
// integer 12 becomes "12". Missing data, an empty string, a fraction such as 1.5 or an object
// gives nullopt.
std::optional<std::string> PXMConfirmSheetSTVW::numberInAnswer(const PXMResponseResult& result) {
    const auto* data = result.rawData();
    if (!data) return std::nullopt;
    if (data->is_string() && !data->get<std::string>().empty()) return data->get<std::string>();
    if (data->is_number_integer()) return std::to_string(data->get<int64_t>());
    return std::nullopt;
}
