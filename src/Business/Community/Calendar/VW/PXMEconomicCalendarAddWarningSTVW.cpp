/*
 * Builds the sheet on which the user picks how long before an economic event a reminder goes out,
 * and sends that choice to the server. setupViews stacks the pieces from top to bottom, with
 * constraints that point at views made earlier, so the build order matters. The wheel, the
 * send-time line and the request all index dataModels_, which the constructor fills, so a row
 * number means the same option in all three. A tap on an action button runs p_handleRemind; its
 * completion updates the shared event record, posts the notification and then, if the sheet still
 * exists, calls p_didRemind for the visible result.
 */
#include "Business/Community/Calendar/VW/PXMEconomicCalendarAddWarningSTVW.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Community/Calendar/Network/PXMEconomicCalendarNetwork.h"
#include "Extension/NSString+Format.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/DateFormatter.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/PickerView.h"
#include "ui/kit/StarRatingView.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/TextAttachment.h"
#include "ui/text/Utf16.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kRemindSheetSide = 20;
constexpr double kRemindSheetCloseTop = 28;
constexpr double kRemindSheetCloseHeight = 18;
constexpr double kRemindSheetPanelTop = 13;
constexpr double kRemindSheetPanelInset = 13;
constexpr double kRemindSheetPanelGap = 6;
constexpr double kRemindSheetPanelBottom = 15;
constexpr double kRemindSheetFlagSize = 13;
constexpr double kRemindSheetStarSize = 12;
// Equals three rows of kRemindSheetRowHeight (3 * 36 = 108), which leaves room for the chosen row
// and one neighbour above and below. Change the two together.
constexpr double kRemindSheetPickerHeight = 108;
constexpr double kRemindSheetRowHeight = 36;
constexpr double kRemindSheetButtonTop = 12;
constexpr double kRemindSheetButtonHeight = 42;
constexpr double kRemindSheetButtonGap = 15;
constexpr double kRemindSheetCorner = 16;
// ui::Color::fromHex must be able to parse this string and the row colour below, because its
// result is dereferenced directly where they are used.
constexpr const char* kRemindSheetPanelRgb = "F6F8FA";
constexpr const char* kRemindSheetSelectedRowRgb = "FBF6F6";
constexpr double kRemindSheetSelectedRowCorner = 2;
constexpr const char* kRemindSheetTimeFormat = "MM-dd HH:mm";

// Formats the event time moved back by minutesBefore. An event at 03-05 14:00 with 30 gives "03-05
// 13:30", and one at 03-05 00:10 gives "03-04 23:40", so the date can change too. With 0 the
// result is the event time itself, which the panel's publish line relies on. An event without a
// time gives "--" whatever the offset.
std::string remindSheetTimeText(const std::optional<Date>& moment, int64_t minutesBefore) {
    if (!moment) return "--";
    return DateFormatter(kRemindSheetTimeFormat).stringFromDate(*moment - std::chrono::minutes(minutesBefore));
}

}  // namespace

// The sheet has to be owned by a shared_ptr before its views are set up, because p_setupPicker
// calls shared_from_this. That is why setup does not happen in the constructor.
std::shared_ptr<PXMEconomicCalendarAddWarningSTVW> PXMEconomicCalendarAddWarningSTVW::viewWithModel(
    std::shared_ptr<PXMEconomicCalendarListDTO> model, bool isModify) {
    return create<PXMEconomicCalendarAddWarningSTVW>(std::move(model), isModify);
}

// dataModels_ is initialised from the member model_, not from the parameter, which is empty after
// the move. This works because model_ is declared before dataModels_ in the class; keep that
// order. The model must not be null, as it is dereferenced here.
PXMEconomicCalendarAddWarningSTVW::PXMEconomicCalendarAddWarningSTVW(std::shared_ptr<PXMEconomicCalendarListDTO> model,
                                                                     bool isModify)
    : model_(std::move(model)), isModify_(isModify), dataModels_(model_->pickerDataModels()) {}

void PXMEconomicCalendarAddWarningSTVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    layer()->setCornerRadius(kRemindSheetCorner);
    // Rounds the two corners on the top edge and leaves the bottom ones square. Clipping, set
    // next, makes child views follow the curve as well.
    layer()->setMaskedCorners(ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner);
    setClipsToBounds(true);
    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setTitle(BundleEx::localized("Btn_Cancel"), ui::ControlState::normal);
    closeButton_->setTitleColor(theme.lightTitleColor, ui::ControlState::normal);
    closeButton_->titleLabel()->setFont(ui::Font::system(14));
    // The callback holds the sheet weakly. The sheet owns the button, so a strong reference here
    // would form a cycle that keeps both alive.
    closeButton_->addTarget(core::weakCallback(this, [](PXMEconomicCalendarAddWarningSTVW& sheet, auto&&...) {
                                sheet.doDismissAlertAndSheetView();
                            }),
                            ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, closeButton_);
    pxm_createMasonries(*closeButton_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*this).offset(-kRemindSheetSide);
        make.top().equalTo(*this).offset(kRemindSheetCloseTop);
        make.height().equalTo(kRemindSheetCloseHeight);
    });
    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Calendar_Alert"),
                                                  ui::Font::system(18, ui::FontWeight::semibold), theme.titleColor,
                                                  ui::TextAlignment::left);
    pxm_addChildView(*this, titleLabel_);
    // The title takes its vertical position from closeButton_, so the button has to be created and
    // added first. The event panel then hangs from the title's bottom edge.
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kRemindSheetSide);
        make.centerY().equalTo(*closeButton_);
        make.height().equalTo(22);
    });
    // The order is fixed by the constraints: the picker section is placed below grayContainer_,
    // and the buttons below picker_. Swapping the calls would dereference a view that is still
    // null.
    p_setupEventPanel();
    p_setupPicker();
    p_setupButtons();
}

void PXMEconomicCalendarAddWarningSTVW::p_setupEventPanel() {
    const auto& theme = PXMThemeManager::sharedManager();
    grayContainer_ = std::make_shared<ui::View>();
    grayContainer_->setBackgroundColor(*ui::Color::fromHex(kRemindSheetPanelRgb));
    grayContainer_->layer()->setCornerRadius(4);
    pxm_addChildView(*this, grayContainer_);
    // No height is set. It follows from the chain of labels inside, which runs from the top inset
    // of currencyLabel_ to the bottom inset of eventTitleLabel_, so a longer title makes the panel
    // taller.
    pxm_createMasonries(*grayContainer_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this).inset(kRemindSheetSide);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kRemindSheetPanelTop);
    });
    ui::View& panel = *grayContainer_;
    currencyLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(15, ui::FontWeight::medium),
                                                     theme.titleColor, ui::TextAlignment::left);
    // The trailing space separates the currency from the flag appended below. Without a currency
    // the text starts empty and the flag, if there is one, stands alone.
    ui::AttributedString currency(model_->currency ? *model_->currency + " " : "",
                                  {.font = currencyLabel_->font(), .foregroundColor = currencyLabel_->textColor()});
    if (const auto flag = model_->u_flagImageName()) {
        currency.append(ui::AttributedString::attachment(ui::TextAttachment::image(
            ui::Image::named(*flag), {0, -2, kRemindSheetFlagSize, kRemindSheetFlagSize})));
    }
    currencyLabel_->setAttributedText(currency);
    pxm_addChildView(panel, currencyLabel_);
    pxm_createMasonries(*currencyLabel_, [&panel](ui::ConstraintMaker& make) {
        make.left().equalTo(panel).offset(kRemindSheetSide);
        make.top().equalTo(panel).offset(kRemindSheetPanelInset);
        make.height().equalTo(19);
    });
    starView_ = std::make_shared<ui::StarRatingView>(static_cast<int>(PXMEconomicCalendarListDTO::kMaxLevel),
                                                     kRemindSheetStarSize, ui::Image::named("icon_calendar_star_empty"),
                                                     ui::Image::named("icon_calendar_star_fill"));
    // The score is a fraction of the full row of stars, so the highest level gives 1. The cast
    // comes before the division, since dividing whole numbers would turn each level between zero
    // and the maximum into 0.
    starView_->setScore(static_cast<double>(model_->level) / PXMEconomicCalendarListDTO::kMaxLevel);
    pxm_addChildView(panel, starView_);
    pxm_createMasonries(*starView_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*currencyLabel_)).offset(kRemindSheetPanelGap);
        make.centerY().equalTo(*currencyLabel_);
        make.width().equalTo(kRemindSheetStarSize * PXMEconomicCalendarListDTO::kMaxLevel);
        make.height().equalTo(kRemindSheetStarSize);
    });
    // Four sides are taken off: the panel is inset by 20 left and right, and the text by another
    // 20 inside it. A 375-point screen leaves 375 - 80 = 295. The value has to match the insets
    // below, or the wrapped height would be measured for the wrong width.
    const double textWidth = zt_shorterSide() - 4 * kRemindSheetSide;
    publishTimeLabel_ = createACustomStyleLabelWithText(
        stringWithFormat(BundleEx::localized("Calendar_Will_Publish_At"), {remindSheetTimeText(model_->u_eventTime(), 0)}),
        ui::Font::system(13), theme.subtitleColor, ui::TextAlignment::left);
    eventTitleLabel_ = createACustomStyleLabelWithText(model_->eventTitle.value_or(""),
                                                       ui::Font::system(14, ui::FontWeight::medium), theme.titleColor,
                                                       ui::TextAlignment::left);
    // Tracks the view that the next label hangs from: the publish time goes under the currency,
    // then the title under the publish time. The constraint block captures the pointer by value,
    // so it keeps the view meant for that round when the variable moves on.
    ui::View* above = currencyLabel_.get();
    for (const auto& label : {publishTimeLabel_, eventTitleLabel_}) {
        label->setNumberOfLines(0);
        label->setPreferredMaxLayoutWidth(textWidth);
        pxm_addChildView(panel, label);
        pxm_createMasonries(*label, [&panel, above](ui::ConstraintMaker& make) {
            make.left().right().equalTo(panel).inset(kRemindSheetSide);
            make.top().equalTo(ui::bottomAnchor(*above)).offset(kRemindSheetPanelGap);
        });
        above = label.get();
    }
    // Closes the vertical chain of the panel. Without this bottom constraint nothing would tie the
    // panel's height to its labels.
    pxm_createMasonries(*eventTitleLabel_, [&panel](ui::ConstraintMaker& make) {
        make.bottom().equalTo(panel).offset(-kRemindSheetPanelBottom);
    });
}

void PXMEconomicCalendarAddWarningSTVW::p_setupPicker() {
    const auto& theme = PXMThemeManager::sharedManager();
    selectTimeTextLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Calendar_Select_Alert_Time"),
                                                           ui::Font::system(18, ui::FontWeight::semibold),
                                                           theme.titleColor, ui::TextAlignment::left);
    pxm_addChildView(*this, selectTimeTextLabel_);
    pxm_createMasonries(*selectTimeTextLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this).inset(kRemindSheetSide);
        make.top().equalTo(ui::bottomAnchor(*grayContainer_)).offset(13);
        make.height().equalTo(22);
    });
    // Created without text, but its font and colour matter already: p_handleSendTimeLabelText
    // reads them back from the label whenever it builds the line. The text is filled in at the end
    // of this method.
    sendTimeLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(13), theme.subtitleColor,
                                                     ui::TextAlignment::left);
    sendTimeLabel_->setNumberOfLines(0);
    sendTimeLabel_->setPreferredMaxLayoutWidth(zt_shorterSide() - 2 * kRemindSheetSide);
    pxm_addChildView(*this, sendTimeLabel_);
    pxm_createMasonries(*sendTimeLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*selectTimeTextLabel_);
        make.top().equalTo(ui::bottomAnchor(*selectTimeTextLabel_)).offset(8);
    });
    picker_ = std::make_shared<ui::PickerView>();
    // shared_from_this yields a pointer to a base type, so it is cast back to this class, which
    // implements both picker interfaces.
    const auto self = std::static_pointer_cast<PXMEconomicCalendarAddWarningSTVW>(shared_from_this());
    picker_->setDataSource(self);
    picker_->setDelegate(self);
    customSelectedRow();
    pxm_addChildView(*this, picker_);
    pxm_createMasonries(*picker_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kRemindSheetSide);
        make.top().equalTo(ui::bottomAnchor(*sendTimeLabel_)).offset(10);
        make.width().equalTo(zt_shorterSide() - 2 * kRemindSheetSide);
        make.height().equalTo(kRemindSheetPickerHeight);
    });
    // The data source and delegate are in place by now, so the wheel can load its rows before one
    // of them is selected below.
    picker_->reloadAllComponents();
    // The stored type, also one left from a cancelled reminder, is chosen
    // again; otherwise the wheel stays on its first row.
    for (size_t index = 0; index < dataModels_.size(); ++index) {
        if (dataModels_[index].type == model_->remindType) picker_->selectRow(static_cast<int>(index), 0);
    }
    // The row is read back from the picker, so the line below the heading agrees with the wheel
    // whether or not a stored type matched. A negative row means that nothing is selected; offset
    // 0 then shows the event time itself.
    const int row = picker_->selectedRowInComponent(0);
    p_handleSendTimeLabelText(row >= 0 ? dataModels_[static_cast<size_t>(row)].timeOffset : 0);
}

void PXMEconomicCalendarAddWarningSTVW::customSelectedRow() {
    // The picker keeps its band once given, so one call restyles every row
    // it draws later.
    picker_->setSelectionBand(
        ui::PickerView::SelectionBand{*ui::Color::fromHex(kRemindSheetSelectedRowRgb), kRemindSheetSelectedRowCorner});
}

// Builds the part that all action buttons share: look, height and vertical position. The caller
// adds the horizontal constraints and the tap target. picker_ must exist already, since the button
// is placed below it.
std::shared_ptr<ui::Button> PXMEconomicCalendarAddWarningSTVW::p_actionButton(const char* titleKey, bool primary) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto button = std::make_shared<ui::Button>();
    button->setTitle(BundleEx::localized(titleKey), ui::ControlState::normal);
    button->setTitleColor(primary ? theme.themeTextColor : theme.lightTitleColor, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::medium));
    button->setBackgroundColor(primary ? theme.mainColor : *ui::Color::fromHex(kRemindSheetPanelRgb));
    button->layer()->setCornerRadius(4);
    // Without options there is no type to send, so the button is disabled, the one that cancels a
    // reminder included. p_handleRemind makes the matching check on the selected row.
    button->setEnabled(!dataModels_.empty());
    pxm_addChildView(*this, button);
    pxm_createMasonries(*button, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*picker_)).offset(kRemindSheetButtonTop);
        make.height().equalTo(kRemindSheetButtonHeight);
        // Ties the sheet's bottom edge to its content, so the sheet's height comes from the stack
        // above plus a bottom margin adapted to the safe area.
        make.bottom().equalTo(*this).offset(-PXMSystemProfile::safeAreaBottomAdapter(kRemindSheetSide));
    });
    return button;
}

void PXMEconomicCalendarAddWarningSTVW::p_setupButtons() {
    const double width = zt_shorterSide();
    // Makes a tap handler for a given status. The handler keeps the bare pointer, so status must
    // outlive the button; the constants passed below do. The sheet itself is held weakly, as for
    // the close button.
    const auto send = [this](const char* status) {
        return core::weakCallback(this, [status](PXMEconomicCalendarAddWarningSTVW& sheet, auto&&...) {
            sheet.p_handleRemind(status);
        });
    };
    // The add variant gets one full-width button and returns, which leaves cancelButton_ and
    // modifyButton_ null. In the change variant bottomButton_ stays null instead.
    if (!isModify_) {
        bottomButton_ = p_actionButton("Calendar_Add_Alert", true);
        bottomButton_->addTarget(send(PXMEconomicCalendarListDTO::kRemindEnable), ui::ControlEvents::touchUpInside);
        pxm_createMasonries(*bottomButton_, [this, width](ui::ConstraintMaker& make) {
            make.left().equalTo(*this).offset(kRemindSheetSide);
            make.width().equalTo(width - 2 * kRemindSheetSide);
        });
        return;
    }
    // Splits what remains after both margins and the gap. With a width of 375 this is (375 - 40 -
    // 15) / 2 = 160, so the buttons span 20 to 180 and 195 to 355, leaving 20 on the right.
    const double half = (width - 2 * kRemindSheetSide - kRemindSheetButtonGap) / 2;
    cancelButton_ = p_actionButton("Calendar_Cancel_Alert", false);
    cancelButton_->addTarget(send(PXMEconomicCalendarListDTO::kRemindDisable), ui::ControlEvents::touchUpInside);
    modifyButton_ = p_actionButton("Calendar_Save_Change", true);
    modifyButton_->addTarget(send(PXMEconomicCalendarListDTO::kRemindEnable), ui::ControlEvents::touchUpInside);
    pxm_createMasonries(*cancelButton_, [this, half](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kRemindSheetSide);
        make.width().equalTo(half);
    });
    pxm_createMasonries(*modifyButton_, [this, half](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*cancelButton_)).offset(kRemindSheetButtonGap);
        make.width().equalTo(half);
    });
}

// Rewrites the line that tells when the reminder goes out, with the time in the main colour. It
// runs once during setup and again whenever didSelectRow accepts a new row.
void PXMEconomicCalendarAddWarningSTVW::p_handleSendTimeLabelText(int64_t minutes) {
    const auto& theme = PXMThemeManager::sharedManager();
    const std::string moment = remindSheetTimeText(model_->u_eventTime(), minutes);
    const std::string text = stringWithFormat(BundleEx::localized("Calendar_Will_Alert_At"), {moment});
    ui::AttributedString line(text, {.font = sendTimeLabel_->font(), .foregroundColor = sendTimeLabel_->textColor()});
    // find counts UTF-8 bytes, but the attribute range is in UTF-16 units, so both start and
    // length are converted. If two Chinese characters and a space precede the time, it starts at
    // byte 7 but at unit 3. If the localized text does not contain the time, the line keeps one
    // colour.
    if (const auto at = text.find(moment); at != std::string::npos) {
        line.addAttributes({.foregroundColor = theme.mainColor},
                           {ui::utf16::length(std::string_view(text).substr(0, at)), ui::utf16::length(moment)});
    }
    sendTimeLabel_->setAttributedText(line);
}

// Starts the request for either status. It returns before the loading indicator appears if no row
// is selected or the event has no id, so no indicator is left waiting for an answer.
void PXMEconomicCalendarAddWarningSTVW::p_handleRemind(const char* status) {
    const int row = picker_->selectedRowInComponent(0);
    if (row < 0 || !model_->id) return;
    // Copied into a string of its own, because the completion may run after the sheet and its
    // dataModels_ are gone.
    const std::string type = dataModels_[static_cast<size_t>(row)].type;
    showHUDLoading(*this);
    // The record is held by the completion itself: a success that comes
    // after the sheet has gone still reaches the event and its row.
    const auto weak = core::weakSelf(this);
    PXMEconomicCalendarNetwork::addRemindWithCalendarEconomicRecordId(
        *model_->id, type, status,
        [weak, model = model_, type, status = std::string(status)](const PXMResponseResult& result) {
            // Locked before the notification goes out: if the sheet exists at this point, no
            // observer can cause it to be destroyed before p_didRemind has run.
            const auto sheet = weak.lock();
            if (result.isSuccess()) {
                // Both fields are written before the post, so observers that read the record see
                // the new state. A cancellation stores the type as well, which lets the wheel
                // start on that option next time.
                model->remindStatus = status;
                model->remindType = type;
                core::NotificationCenter::defaultCenter().post(kUpdateNotification, model.get());
            }
            if (sheet) sheet->p_didRemind(result);
        });
}

// Shows the outcome on the sheet. The loading indicator goes first on every path, and a sheet that
// is no longer presented gets no message. After a failure the sheet stays open, so the user can
// try again.
void PXMEconomicCalendarAddWarningSTVW::p_didRemind(const PXMResponseResult& result) {
    dismissHUDLoading(*this);
    if (!isPresented()) return;
    if (!result.isSuccess()) {
        showHUDMessage(*this, result.responseMessage().value_or(BundleEx::localized("Net_Error")));
        return;
    }
    showHUDMessage(*this, BundleEx::localized("Msg_Successful"));
    // The delay is given in milliseconds: 0.25 * 1000 = 250. The sheet may be closed and released
    // during the wait, hence the weak callback.
    core::RunLoop::main().dispatchAfter(static_cast<int64_t>(kCloseDelay * 1000),
                                        core::weakCallback(this, [](PXMEconomicCalendarAddWarningSTVW& sheet) {
                                            sheet.doDismissAlertAndSheetView();
                                        }));
}

int PXMEconomicCalendarAddWarningSTVW::numberOfComponents(ui::PickerView&) { return 1; }

int PXMEconomicCalendarAddWarningSTVW::numberOfRows(ui::PickerView&, int) {
    return static_cast<int>(dataModels_.size());
}

// Gives the selected row a larger font and the main colour. The style depends on the selection at
// the moment of the call, so rows must be asked for again after a change, which didSelectRow sees
// to.
std::optional<ui::AttributedString> PXMEconomicCalendarAddWarningSTVW::attributedTitleForRow(ui::PickerView& pickerView,
                                                                                             int row, int) {
    if (row < 0 || static_cast<size_t>(row) >= dataModels_.size()) return std::nullopt;
    const auto& theme = PXMThemeManager::sharedManager();
    const bool selected = pickerView.selectedRowInComponent(0) == row;
    return ui::AttributedString(dataModels_[static_cast<size_t>(row)].title,
                                {.font = ui::Font::system(selected ? 14 : 12),
                                 .foregroundColor = selected ? theme.mainColor : theme.lightTitleColor});
}

double PXMEconomicCalendarAddWarningSTVW::rowHeightForComponent(ui::PickerView&, int) { return kRemindSheetRowHeight; }

void PXMEconomicCalendarAddWarningSTVW::didSelectRow(ui::PickerView& pickerView, int row, int) {
    if (row < 0 || static_cast<size_t>(row) >= dataModels_.size()) return;
    // Makes the wheel fetch its titles again; otherwise the previous row would keep the selected
    // style and the new one would lack it.
    pickerView.reloadAllComponents();
    p_handleSendTimeLabelText(dataModels_[static_cast<size_t>(row)].timeOffset);
}
