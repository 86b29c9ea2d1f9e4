/*
 * Runs a three-field password form whose checks, request and success handling come from a
 * subclass. Building a cell stores its input view in inputs_, at the row's index, and reading the
 * texts, marking errors and measuring rows all go through that array. Save reads the three texts,
 * stops at the first failed check or else starts the button's animation and sends the change. The
 * answer returns to onChangeAnswer, where each refusal ends the animation, while an accepted
 * change is left to the subclass. Rows must therefore follow the order of Field: old, new,
 * confirmation.
 */
#include "Business/User/Setting/VC/PXMPasswordChangeFormVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/User/Login/Input/PXMPasswordInputVW.h"
#include "Business/User/Setting/VW/PXMInputRowPlacing.h"
#include "Business/User/Setting/VW/PXMPwdInputTableViewCell.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double kFormTitleFontSize = 20;
constexpr double kFormRuleFontSize = 11;
constexpr double kFormHeadInset = 20;
constexpr double kFormRuleGap = 5;
constexpr double kFormRuleBottom = 50;
constexpr double kFormButtonInset = 24;
constexpr double kFormButtonHeight = 36;
constexpr double kFormButtonRadius = 18;
constexpr double kFormButtonBottom = 30;
constexpr double kFormButtonFontSize = 16;

// Zero lines means no limit, so a long translation wraps and makes the header taller.
std::shared_ptr<ui::Label> formHeadLabel(const char* key, const ui::Font& font, const ui::Color& color) {
    auto label = std::make_shared<ui::Label>();
    label->setText(BundleEx::localized(key));
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(ui::TextAlignment::center);
    label->setNumberOfLines(0);
    return label;
}

}  // namespace

PXMPasswordChangeFormVC::PXMPasswordChangeFormVC(Form form) : form_(std::move(form)) {}

// Registration and dequeuing must build the same string, so both call this. The three rows use
// "idenfier-0" to "idenfier-2".
std::string PXMPasswordChangeFormVC::reuseidentiferWithIndex(long index) {
    return "idenfier-" + std::to_string(index);
}

void PXMPasswordChangeFormVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    const auto& table = tableView();
    table->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table->setRowHeight(kRowHeight);
    // One identifier per row keeps a cell, with its typed text, from being reused for another
    // field. The registration has to come before the reload that dequeues these cells.
    for (long index = 0; index < static_cast<long>(form_.rows.size()); ++index) {
        table->registerCell(reuseidentiferWithIndex(index), [](const std::string& identifier) {
            return PXMBaseTVCL::create<PXMPwdInputTableViewCell>(ui::TableViewCellStyle::standard, identifier);
        });
    }
    table->setTableHeaderView(headView());
    setupNextButton();
    table->reloadData();
}

// Built on the first call and then returned as it is. Its size comes from the view's width at that
// first call and isn't computed again here.
const std::shared_ptr<ui::View>& PXMPasswordChangeFormVC::headView() {
    if (headView_) return headView_;
    const auto& theme = PXMThemeManager::sharedManager();
    headView_ = std::make_shared<ui::View>();
    headView_->setBackgroundColor(theme.backgroundColor);
    const auto title = formHeadLabel(form_.titleKey, ui::Font::system(kFormTitleFontSize, ui::FontWeight::medium),
                                     theme.titleColor);
    const auto rule = formHeadLabel(form_.ruleTipKey, ui::Font::system(kFormRuleFontSize), theme.subtitleColor);
    pxm_addChildView(*headView_, title);
    pxm_addChildView(*headView_, rule);
    const auto& head = headView_;
    pxm_createMasonries(*title, [&head](ui::ConstraintMaker& make) {
        make.top().equalTo(*head).offset(kFormHeadInset);
        make.left().equalTo(*head).offset(kFormHeadInset);
        make.right().equalTo(*head).offset(-kFormHeadInset);
    });
    pxm_createMasonries(*rule, [&head, &title](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*title)).offset(kFormRuleGap);
        make.left().right().equalTo(*title);
        // This closes the vertical chain from top to bottom, from which the height is measured.
        // With a title 24 high and a rule 14 high it is 20 + 24 + 5 + 14 + 50 = 113.
        make.bottom().equalTo(*head).offset(-kFormRuleBottom);
    });
    const double width = view()->bounds().width();
    // A table header is placed by its frame, so the constraints are resolved here first. The width
    // is required, while the height of 0 is only a weak wish that the content overrides.
    const ui::Size size = ui::systemLayoutSizeFittingSize(*headView_, ui::Size{width, 0},
                                                          ui::LayoutPriority::required,
                                                          ui::LayoutPriority::fittingSizeLevel);
    headView_->setFrame(ui::Rect{0, 0, width, size.height});
    return headView_;
}

// Created on first use, so callers get the same button each time. Placing it in the view is left
// to setupNextButton.
const std::shared_ptr<PXMTransitionButton>& PXMPasswordChangeFormVC::nextButton() {
    if (nextButton_) return nextButton_;
    const auto& theme = PXMThemeManager::sharedManager();
    nextButton_ = std::make_shared<PXMTransitionButton>();
    nextButton_->setTitle(BundleEx::localized("Btn_Save"), ui::ControlState::normal);
    nextButton_->titleLabel()->setFont(ui::Font::system(kFormButtonFontSize, ui::FontWeight::bold));
    nextButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    nextButton_->setBackgroundColor(theme.mainColor);
    nextButton_->layer()->setCornerRadius(kFormButtonRadius);
    nextButton_->setClipsToBounds(true);
    // The form owns the button, so the callback holds the form weakly. A strong capture would keep
    // both alive.
    nextButton_->addTarget(
        core::weakCallback(this, [](PXMPasswordChangeFormVC& self, ui::Control&) { self.p_onNextAction(); }),
        ui::ControlEvents::touchUpInside);
    return nextButton_;
}

// The button is added to the view before its constraints are made, because they refer to that
// view. It is not part of the table and doesn't scroll with it.
void PXMPasswordChangeFormVC::setupNextButton() {
    const auto& button = nextButton();
    pxm_addChildView(*view(), button);
    pxm_createMasonries(*button, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*view()).offset(kFormButtonInset);
        make.right().equalTo(*view()).offset(-kFormButtonInset);
        make.height().equalTo(kFormButtonHeight);
        // The offset is negative because positive values point down, out of the view.
        make.bottom().equalTo(*view()).offset(-PXMSystemProfile::safeAreaBottomAdapter(kFormButtonBottom));
    });
}

// Null until the field's cell has been built, so callers test the result.
PXMPasswordInputVW* PXMPasswordChangeFormVC::inputOf(Field field) const {
    return inputs_[static_cast<std::size_t>(field)].get();
}

// A field whose cell doesn't exist yet reads as empty, and the checks see it as such.
std::string PXMPasswordChangeFormVC::textOf(Field field) const {
    const auto* input = inputOf(field);
    return input ? input->textField()->text() : std::string();
}

void PXMPasswordChangeFormVC::p_onNextAction() {
    const std::string origin = textOf(Field::origin);
    const std::string fresh = textOf(Field::pwdNew);
    // The checks work on the same two strings that are sent later, so what was checked is what
    // goes out.
    if (const auto warning = firstFailedCheck(origin, fresh, textOf(Field::confirm))) {
        if (auto* input = inputOf(warning->field)) input->showWarnMessage(BundleEx::localized(warning->key));
        // A rule that wraps makes its row taller.
        tableView()->beginUpdates();
        tableView()->endUpdates();
        return;
    }
    // Starts before the request, so that an answer arriving at once still finds a running
    // animation to stop.
    nextButton()->startBtnAnimation();
    sendChange(origin, fresh, core::weakCallback(this, [](PXMPasswordChangeFormVC& self, const PXMResponseResult& result) {
                   self.onChangeAnswer(result);
               }));
}

// Expects the button to be animating. Success returns at once without touching it, so
// changeDidSucceed has to end the animation itself.
void PXMPasswordChangeFormVC::onChangeAnswer(const PXMResponseResult& result) {
    if (result.isSuccess()) {
        changeDidSucceed();
        return;
    }
    const std::string message = result.responseMessage().value_or("");
    // Handed to the button as its completion, so the message waits for the animation to end. The
    // text is captured by value because result may be gone by then.
    const auto showMessage = core::weakCallback(this, [message](PXMPasswordChangeFormVC& self) {
        showHUDMessage(*self.view(), message);
    });
    // Handled before the fields are marked, since a local failure says nothing about either
    // password.
    if (result.responseCode() == PXMResponseResult::kCodeLocalFailure) {
        nextButton()->stopFailedActionAnimationWithCompletion(showMessage);
        return;
    }
    // For example, 604 marks the old password, and a refusal with 605 would mark the new one. The
    // confirmation is never marked here, as it isn't sent.
    const Field refused = result.responseCode() == kCodeWrongOldPassword ? Field::origin : Field::pwdNew;
    if (auto* input = inputOf(refused)) input->showRedErrorLineAndShake();
    // The success ending only gives the button back.
    nextButton()->stopSuccessActionAnimationWithCompletion(showMessage);
}

int PXMPasswordChangeFormVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return 1;
}

int PXMPasswordChangeFormVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    return section == 0 ? static_cast<int>(form_.rows.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PXMPasswordChangeFormVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                  const ui::IndexPath& indexPath) {
    const auto at = static_cast<std::size_t>(indexPath.row);
    if (indexPath.row < 0 || at >= form_.rows.size()) return std::make_shared<ui::TableViewCell>();
    // The cast gives null for a missing cell or one of another class, and a blank cell is returned
    // then.
    const auto cell = std::dynamic_pointer_cast<PXMPwdInputTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(reuseidentiferWithIndex(indexPath.row), indexPath));
    if (!cell) return std::make_shared<ui::TableViewCell>();
    const Row& row = form_.rows[at];
    const auto& input = cell->pwdInputView();
    input->nameLabel()->setText(BundleEx::localized(row.captionKey));
    setInputRowPlaceholder(*input, row.placeholder);
    input->setTextLengthLimit(row.limit);
    // Keeps the input reachable by field, even while its row is off screen. The index is that of
    // Field, and form_.rows and inputs_ both hold three entries, so the check above covers both.
    inputs_[at] = input;
    return cell;
}

std::optional<double> PXMPasswordChangeFormVC::heightForRowAtIndexPath(ui::TableView& tableView,
                                                                       const ui::IndexPath& indexPath) {
    // A negative row becomes a huge number here, fails the size test and gets the default height.
    const auto at = static_cast<std::size_t>(indexPath.row);
    const PXMPasswordInputVW* input = at < inputs_.size() ? inputs_[at].get() : nullptr;
    // The table may ask for heights before the cells exist, and the plain row height applies until
    // then.
    if (!input) return kRowHeight;
    // The input is measured at the table's width less the inset on both sides. A fitting height of
    // 80 gives 80, while 50 is raised to 62, so a warning can only make a row taller than the
    // default.
    return std::max(kRowHeight, input->heightFittingWidth(tableView.bounds().width() - 2 * kInputRowSideInset));
}
