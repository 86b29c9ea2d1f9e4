/*
 * Keeps the month and the sort order chosen for a list and draws the header in which they are
 * picked. The title button changes date_ and yearMonth_ through a month picker, and the sort
 * buttons change sortType_. Each change is stored first and block_ is called last; it carries no
 * arguments, so the listener reads the finished values from the header. The two sort buttons
 * exclude each other, a change on one resetting the other. Subviews are placed by constraints,
 * except the column band, which gets a frame.
 */
#include "Business/Other/Invite/VW/friends/PXMFriendsCashHD.h"

#include "Business/Common/View/PXMSortButton.h"
#include "Business/Other/Account/VC/New/PXMBirthdayAgeRule.h"
#include "Extension/UIApplication+EndEditing.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/DateFormatter.h"
#include "Util/Picker/PXMDatePickerVW.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

// The title spans 17 to 37, so its centre is at 27. The sort buttons, 24 high and centred on it,
// span 15 to 39 and stay clear of the band that starts at 49.
constexpr double kCashHeaderTitleLeft = 20;
constexpr double kCashHeaderTitleTop = 17;
constexpr double kCashHeaderTitleHeight = 20;
constexpr double kCashHeaderTitleImageGap = 3;
constexpr double kCashHeaderSortRight = 20;
constexpr double kCashHeaderSortGap = 12;
constexpr double kCashHeaderSortHeight = 24;
constexpr double kCashHeaderSortPadding = 36;
// Half the sort button's height of 24, which makes its ends fully round.
constexpr double kCashHeaderSortRadius = 12;
constexpr double kCashHeaderBandTop = 49;
constexpr double kCashHeaderBandHeight = 40;
constexpr double kCashHeaderBandRadius = 13;
constexpr double kCashHeaderBandInset = 15;
constexpr double kCashHeaderFontSize = 14;
constexpr const char* kCashHeaderBackgroundRgb = "f2f2f2";
constexpr const char* kCashHeaderMonthFormat = "yyyy-MM";
constexpr const char* kCashHeaderPickerLanguage = "en";
// The values sortType_ can take. The first is both the starting order and the one that
// daysTypeChanged falls back to.
constexpr const char* kSortVolumeDescending = "LOST_DESC";
constexpr const char* kSortVolumeAscending = "LOST_ASC";
constexpr const char* kSortDaysAscending = "DAY_ASC";
constexpr const char* kSortDaysDescending = "DAY_DESC";

// Reads the main run loop's clock, the same one that limits the picker in p_showPickerView, so
// both agree on which month is the current one.
Date nowDate() { return Date(std::chrono::milliseconds(core::RunLoop::main().clock().wallMs())); }

// A date in March 2024 gives "2024-03"; the same text serves as the button's title and as
// yearMonth_.
std::string monthText(Date date) { return DateFormatter(kCashHeaderMonthFormat).stringFromDate(date); }

}  // namespace

// The setup hands this to weakCallback, so it runs only once a shared_ptr owns the header.
std::shared_ptr<PXMFriendsCashHD> PXMFriendsCashHD::init() {
    auto header = std::make_shared<PXMFriendsCashHD>();
    header->p_setupViews();
    return header;
}

// The start of that day in milliseconds, the unit the picker's limits are given in;
// p_showPickerView uses it as the lower one.
int64_t PXMFriendsCashHD::earliestMonthMs() {
    using namespace std::chrono;
    return PXMBirthdayAgeRule::startOfDayMs(year(2023) / March / 1);
}

// The frame comes first because setupColumnBand reads its width, and the date before the title
// that is made from it. The sort buttons are centred on titleButton_, so it has to exist before
// setupSortButtons runs.
void PXMFriendsCashHD::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    setFrame({0, 0, zt_shorterSide(), kHeight});
    setBackgroundColor(*ui::Color::fromHex(kCashHeaderBackgroundRgb));
    date_ = nowDate();
    yearMonth_ = monthText(date_);
    sortType_ = kSortVolumeDescending;

    titleButton_ = std::make_shared<ui::Button>();
    titleButton_->setTitle(monthText(date_), ui::ControlState::normal);
    titleButton_->setTitleColor(theme.titleColor, ui::ControlState::normal);
    titleButton_->titleLabel()->setFont(ui::Font::system(kCashHeaderFontSize));
    titleButton_->setImage(ui::Image::named("icon_calendar_arrow_down"), ui::ControlState::normal);
    titleButton_->setImage(ui::Image::named("icon_calendar_arrow_up"), ui::ControlState::selected);
    titleButton_->setIdentifier("friendsCashMonth");
    titleButton_->addTarget(core::weakCallback(this, [](PXMFriendsCashHD& header, ui::Control&) {
                                header.p_showTitlePicker();
                            }),
                            ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, titleButton_);
    pxm_createMasonries(*titleButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kCashHeaderTitleLeft);
        make.top().equalTo(*this).offset(kCashHeaderTitleTop);
        make.height().equalTo(kCashHeaderTitleHeight);
    });
    setupSortButtons();
    setupColumnBand();
}

void PXMFriendsCashHD::setupSortButtons() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const auto sortButton = [&theme](const char* titleKey) {
        auto button = PXMSortButton::create();
        button->setTitle(BundleEx::localized(titleKey), ui::ControlState::normal);
        button->setBackgroundColor(theme.backgroundColor);
        button->layer()->setCornerRadius(kCashHeaderSortRadius);
        return button;
    };
    volumeButton_ = sortButton("Invite_Friends_Cash_Volume");
    volumeButton_->setTypeChangedBlock(core::weakCallback(this, [](PXMFriendsCashHD& header, unsigned type) {
        header.volumeTypeChanged(type);
    }));
    pxm_addChildView(*this, volumeButton_);
    // Measured once from the title and then fixed in the constraint, with 36 added for the room
    // around it. A title changed later would need the constraint made again.
    const double volumeWidth = volumeButton_->sizeThatFits({0, 0}).width + kCashHeaderSortPadding;
    pxm_createMasonries(*volumeButton_, [this, volumeWidth](ui::ConstraintMaker& make) {
        make.right().equalTo(*this).offset(-kCashHeaderSortRight);
        make.centerY().equalTo(*titleButton_);
        make.height().equalTo(kCashHeaderSortHeight);
        make.width().equalTo(volumeWidth);
    });

    daysButton_ = sortButton("Invite_Friends_Cash_Days");
    // Starts hidden but already placed and wired, so showing it takes no more than setHidden. Its
    // right edge hangs on volumeButton_, which therefore has to be made first.
    daysButton_->setHidden(true);
    daysButton_->setTypeChangedBlock(core::weakCallback(this, [](PXMFriendsCashHD& header, unsigned type) {
        header.daysTypeChanged(type);
    }));
    pxm_addChildView(*this, daysButton_);
    const double daysWidth = daysButton_->sizeThatFits({0, 0}).width + kCashHeaderSortPadding;
    pxm_createMasonries(*daysButton_, [this, daysWidth](ui::ConstraintMaker& make) {
        make.right().equalTo(ui::leftAnchor(*volumeButton_)).offset(-kCashHeaderSortGap);
        make.centerY().equalTo(*titleButton_);
        make.height().equalTo(kCashHeaderSortHeight);
        make.width().equalTo(daysWidth);
    });
}

void PXMFriendsCashHD::setupColumnBand() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    bottomContainer_ = std::make_shared<ui::View>();
    bottomContainer_->setBackgroundColor(theme.backgroundColor);
    bottomContainer_->layer()->setCornerRadius(kCashHeaderBandRadius);
    bottomContainer_->layer()->setMaskedCorners(ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner);
    // Takes the header's width as it is at this moment; the band has no constraint that would
    // follow a later change.
    bottomContainer_->setFrame({0, kCashHeaderBandTop, frame().width(), kCashHeaderBandHeight});
    pxm_addChildView(*this, bottomContainer_);

    leftSubtitleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Invite_Friends_Cash_Info"),
                                                         ui::Font::system(kCashHeaderFontSize), theme.lightTitleColor,
                                                         ui::TextAlignment::left);
    pxm_addChildView(*bottomContainer_, leftSubtitleLabel_);
    pxm_createMasonries(*leftSubtitleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*bottomContainer_).offset(kCashHeaderBandInset);
        make.centerY().equalTo(*bottomContainer_);
    });

    const std::string rightTitle = BundleEx::localized("Invite_Friends_Cash_Amount") + "/" +
                                   BundleEx::localized("Invite_Friends_Cash_Month_Volume");
    rightSubtitleLabel_ = createACustomStyleLabelWithText(rightTitle, ui::Font::system(kCashHeaderFontSize),
                                                          theme.lightTitleColor, ui::TextAlignment::right);
    pxm_addChildView(*bottomContainer_, rightSubtitleLabel_);
    pxm_createMasonries(*rightSubtitleLabel_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*bottomContainer_).offset(-kCashHeaderBandInset);
        // Only a minimum gap: the right title keeps its right edge and the two titles cannot run
        // into each other.
        make.left().greaterThanOrEqualTo(ui::rightAnchor(*leftSubtitleLabel_)).offset(kCashHeaderBandInset);
        make.centerY().equalTo(*bottomContainer_);
    });
}

void PXMFriendsCashHD::layoutSubviews() {
    ui::View::layoutSubviews();
    // The Size is just a pair here, title width and arrow width. A new month text can change the
    // first, and then the two are arranged again.
    const ui::Size widths{titleButton_->titleLabel()->frame().width(), titleButton_->imageView()->frame().width()};
    // Arranging marks the button for layout again: only when the widths change.
    if (widths == arrangedWidths_) return;
    arrangedWidths_ = widths;
    zt_horizontalCenterTitleAndImage(*titleButton_, kCashHeaderTitleImageGap);
}

// Year and month are compared in local time: 31 January and 1 February differ, and so do March
// 2023 and March 2024, whose tm_mon is equal. Today is read afresh on each call, so the answer can
// change at the end of a month while date_ stays. A date that cannot be converted counts as not
// current.
bool PXMFriendsCashHD::isCurrent() const {
    const auto chosen = DateFormatter::localTime(date_);
    const auto today = DateFormatter::localTime(nowDate());
    return chosen && today && chosen->tm_year == today->tm_year && chosen->tm_mon == today->tm_mon;
}

// The first lambda may hold this directly, as it runs before p_showPickerView returns. The second
// is kept by the picker for later and so refers to the header weakly. The count passed to
// setSelectDate is in milliseconds only as long as Date ticks in milliseconds.
void PXMFriendsCashHD::p_showTitlePicker() {
    p_showPickerView(
        [this](PXMDatePickerVW& picker) { picker.setSelectDate(date_.time_since_epoch().count()); },
        core::weakCallback(this, [](PXMFriendsCashHD& header, Date date, const std::string&) {
            header.selectMonth(date);
        }));
}

// configure runs after the defaults and before show, so it can set the starting date or replace
// any default. onSelect is moved into the picker's block and outlives this call, so whatever it
// captures must too.
void PXMFriendsCashHD::p_showPickerView(const std::function<void(PXMDatePickerVW& picker)>& configure,
                                        std::function<void(Date date, const std::string& text)> onSelect) {
    pxm_endEditingInApplication();
    auto picker = PXMDatePickerVW::init();
    picker->setPickerMode(ui::DatePickerView::Mode::yearMonth);
    picker->setDateFormat(kCashHeaderMonthFormat);
    picker->setAutoSelect(true);
    picker->setShowsUnitLabels(true);
    picker->setMaxDate(core::RunLoop::main().clock().wallMs());
    picker->setMinDate(earliestMonthMs());
    // The language sets the wheels' words and default buttons; the buttons then take the app's own.
    picker->setLanguage(std::string(kCashHeaderPickerLanguage));
    picker->setCancelTitle(BundleEx::localized("Btn_Cancel"));
    picker->setDoneTitle(BundleEx::localized("Btn_Confirm"));
    if (configure) configure(*picker);
    // The picker reports milliseconds; they become a Date here, so the callers' blocks stay free
    // of the unit. An empty onSelect is allowed.
    picker->resultBlock = [onSelect = std::move(onSelect)](int64_t dateMs, const std::string& text) {
        if (onSelect) onSelect(Date(std::chrono::milliseconds(dateMs)), text);
    };
    picker->show();
}

// Picking the month already shown is not filtered out: block_ runs then as well.
void PXMFriendsCashHD::selectMonth(Date date) {
    date_ = date;
    titleButton_->setTitle(monthText(date_), ui::ControlState::normal);
    yearMonth_ = monthText(date_);
    // The new title may have another width, and layoutSubviews is where title and arrow are
    // arranged again.
    setNeedsLayout();
    if (block_) block_();
}

// Every type other than ascending, kTypeNone included, means descending, so this button always
// leaves the list with a volume order.
void PXMFriendsCashHD::volumeTypeChanged(unsigned type) {
    daysButton_->setSelected(false);
    daysButton_->setType(PXMSortButton::kTypeNone);
    sortType_ = type == PXMSortButton::kTypeAscending ? kSortVolumeAscending : kSortVolumeDescending;
    if (block_) block_();
}

// Here kTypeNone has a meaning of its own: ascending and descending sort by days, while any other
// type drops the days order and returns to volume descending.
void PXMFriendsCashHD::daysTypeChanged(unsigned type) {
    // The volume button is cleared before sortType_ is set and block_ called, so the listener
    // finds at most the days button marked.
    volumeButton_->setSelected(false);
    volumeButton_->setType(PXMSortButton::kTypeNone);
    if (type == PXMSortButton::kTypeAscending) {
        sortType_ = kSortDaysAscending;
    } else if (type == PXMSortButton::kTypeDescending) {
        sortType_ = kSortDaysDescending;
    } else {
        sortType_ = kSortVolumeDescending;
    }
    if (block_) block_();
}
