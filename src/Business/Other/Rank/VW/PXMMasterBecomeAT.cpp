/*
 * Lays out the popup that tells a user of their place in the weekly or monthly ranking and lets
 * them set auto-follow. viewWithType creates it from the type and texts and attaches the dismiss
 * block. setupViews then stacks header and body, each view constrained to the one above, and reads
 * the popup's height off the finished constraints. The check box starts from the user's flag, and
 * confirming sends an update only where box and flag differ. The close and confirm buttons both
 * end in the same dismissal.
 */
#include "Business/Other/Rank/VW/PXMMasterBecomeAT.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kMasterCorner = 12;
constexpr double kMasterCloseSize = 15;
constexpr double kMasterCloseInset = 12;
constexpr double kMasterTitleFont = 17;
constexpr double kMasterTitleSide = 15;
constexpr double kMasterTitleTop = 88;
constexpr double kMasterTitleBottom = 8;
constexpr double kMasterTipsFont = 14;
constexpr double kMasterTipsStrongFont = 16;
constexpr double kMasterInset = 15;
constexpr double kMasterTipsTop = 20;
constexpr double kMasterGap = 10;
constexpr double kMasterCheckSize = 12;
constexpr double kMasterCheckTop = 2;
// Leaves room for the check box: the box starts at 15 and is 12 wide, so it ends at 27, 8 short of
// the text.
constexpr double kMasterPublishLeft = 35;
constexpr double kMasterPublishFont = 13;
constexpr double kMasterButtonInset = 25;
constexpr double kMasterButtonHeight = 42;
constexpr double kMasterButtonFont = 16;
constexpr double kMasterButtonCorner = 4;
constexpr double kMasterBottom = 20;
constexpr double kMasterLineSpacing = 5;

ui::TextAttributes masterText(double size, ui::FontWeight weight, const ui::Color& color, ui::TextAlignment alignment) {
    ui::TextAttributes attributes;
    attributes.font = ui::Font::system(size, weight);
    attributes.foregroundColor = color;
    attributes.paragraphStyle = ui::ParagraphStyle{.alignment = alignment, .lineSpacing = kMasterLineSpacing};
    return attributes;
}

}  // namespace

// Compares the box with the flag: ticked while the flag is off gives enable, unticked while it is
// on gives disable, and equal values give none, which spares the request.
PXMMasterBecomeAT::FollowChange PXMMasterBecomeAT::followChange(bool checked, bool autoFollowFlag) {
    if (checked && !autoFollowFlag) return FollowChange::enable;
    if (!checked && autoFollowFlag) return FollowChange::disable;
    return FollowChange::none;
}

std::shared_ptr<PXMMasterBecomeAT> PXMMasterBecomeAT::viewWithType(uint64_t type, const std::string& time,
                                                                   const std::string& rank, const std::string& limitLots,
                                                                   DismissBlock dismissBlock) {
    auto popup = PXMBaseAlertSTVW::create<PXMMasterBecomeAT>(type, time, rank, limitLots);
    // Attached once create has returned, so nothing that runs during creation can call it.
    popup->setOnDismissBlock(std::move(dismissBlock));
    return popup;
}

PXMMasterBecomeAT::PXMMasterBecomeAT(uint64_t type, std::string time, std::string rank, std::string limitLots)
    : type_(type), time_(std::move(time)), rank_(std::move(rank)), limitLots_(std::move(limitLots)) {}

// The share of the shorter screen side left after the side margin. For illustration, a side of 390
// and a margin of 40 would give 350 / 390, about 0.9.
double PXMMasterBecomeAT::widthAdaptePercent() const {
    const double width = zt_shorterSide();
    return (width - kSideMargin) / width;
}

// Type 0 is the week and any other value the month. Title and tips both take the text from here,
// and setupBody searches the tips for exactly this text.
std::string PXMMasterBecomeAT::periodText() const {
    return BundleEx::localized(type_ == 0 ? "Genius_Become_Week" : "Genius_Become_Month");
}

void PXMMasterBecomeAT::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    p_setupViews();
}

void PXMMasterBecomeAT::p_setupViews() {
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    layer()->setCornerRadius(kMasterCorner);
    // Keeps the header image, which reaches the popup's edges, inside the rounded corners.
    setClipsToBounds(true);
    setupHeader();
    setupBody();
    // Measured last, when the constraints run unbroken from the top image to the confirm button.
    // The width is required and the height of 0 has only the lowest priority, so the content
    // decides the height. The frame must already have its width, which setupHeader uses too.
    const ui::Size size = ui::systemLayoutSizeFittingSize(*this, {frame().width(), 0}, ui::LayoutPriority::required,
                                                          ui::LayoutPriority::fittingSizeLevel);
    setFrame(ui::Rect{frame().x(), frame().y(), frame().width(), size.height});
}

void PXMMasterBecomeAT::setupHeader() {
    auto image = std::make_shared<ui::ImageView>(ui::Image::named("icon_master_alert_bg"));
    image->setContentMode(ui::ContentMode::scaleAspectFill);
    image->setClipsToBounds(true);
    topImage_ = image;
    pxm_addChildView(*this, topImage_);
    pxm_createMasonries(*topImage_, [this](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(*this);
        // A plain number taken from the frame now, not a relation to the popup: it does not follow
        // a later change of width.
        make.width().equalTo(frame().width());
    });

    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setAttributedText(ui::AttributedString(
        stringWithFormat("%@\n%@", {BundleEx::localized("Genius_Become_Congratulations"), periodText()}),
        masterText(kMasterTitleFont, ui::FontWeight::semibold, ui::Color::white(), ui::TextAlignment::center)));
    pxm_addChildView(*topImage_, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*topImage_);
        // Together with the centering this keeps at least 15 on both sides, so a long title wraps
        // before it reaches the edges.
        make.left().greaterThanOrEqualTo(*topImage_).offset(kMasterTitleSide);
        make.top().equalTo(*topImage_).offset(kMasterTitleTop);
        // Pinning the label at top and bottom gives the image its height from the text: a title 50
        // high makes it 88 + 50 + 8 = 146.
        make.bottom().equalTo(*topImage_).offset(-kMasterTitleBottom);
    });

    closeButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    closeButton_->setImage(ui::Image::named("icon_close_white"), ui::ControlState::normal);
    closeButton_->setIdentifier("close");
    closeButton_->addTarget(core::weakCallback(this, [](PXMMasterBecomeAT& self, ui::Control&) {
                                self.doDismissAlertAndSheetView();
                            }),
                            ui::ControlEvents::touchUpInside);
    // Added to the popup after the image, so it lies on top of it.
    pxm_addChildView(*this, closeButton_);
    pxm_createMasonries(*closeButton_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kMasterCloseSize);
        make.top().equalTo(*this).offset(kMasterCloseInset);
        make.right().equalTo(*this).offset(-kMasterCloseInset);
    });
}

void PXMMasterBecomeAT::setupBody() {
    const auto& theme = PXMThemeManager::sharedManager();
    const std::string period = periodText();
    // The values fill the localized format in this order: period, rank, time, limit. A change of
    // order here has to match the text in each language.
    ui::AttributedString tips(
        stringWithFormat(BundleEx::localized("Genius_Become_Tips"), {period, rank_, time_, limitLots_}),
        masterText(kMasterTipsFont, ui::FontWeight::regular, theme.subtitleColor, ui::TextAlignment::center));
    const ui::TextAttributes strong =
        masterText(kMasterTipsStrongFont, ui::FontWeight::semibold, theme.titleColor, ui::TextAlignment::center);
    // Period and time stand out in the larger font. An empty part is skipped before the search,
    // and a part that the text does not contain is left without emphasis. The strong style shares
    // alignment and line spacing with the rest, so the paragraph stays even.
    for (const std::string& part : {period, time_}) {
        if (const auto range = part.empty() ? std::nullopt : tips.rangeOf(part)) tips.addAttributes(strong, *range);
    }
    tipsLabel_ = std::make_shared<ui::Label>();
    tipsLabel_->setNumberOfLines(0);
    tipsLabel_->setAttributedText(tips);
    pxm_addChildView(*this, tipsLabel_);
    pxm_createMasonries(*tipsLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kMasterInset);
        make.right().equalTo(*this).offset(-kMasterInset);
        make.top().equalTo(ui::bottomAnchor(*topImage_)).offset(kMasterTipsTop);
    });

    lineView_ = std::make_shared<ui::View>();
    lineView_->setBackgroundColor(theme.separatorColor);
    pxm_addChildView(*this, lineView_);
    pxm_createMasonries(*lineView_, [this, &theme](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kMasterInset);
        make.right().equalTo(*this).offset(-kMasterInset);
        make.top().equalTo(ui::bottomAnchor(*tipsLabel_)).offset(kMasterGap);
        make.height().equalTo(theme.separatorHeight);
    });

    publishLabel_ = std::make_shared<ui::Label>();
    publishLabel_->setNumberOfLines(0);
    publishLabel_->setAttributedText(ui::AttributedString(
        BundleEx::localized("Genius_Become_Publish_Tips"),
        masterText(kMasterPublishFont, ui::FontWeight::regular, theme.titleColor, ui::TextAlignment::left)));
    pxm_addChildView(*this, publishLabel_);
    pxm_createMasonries(*publishLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kMasterPublishLeft);
        make.right().equalTo(*this).offset(-kMasterInset);
        // The label, not the smaller check box, carries the chain on, so the button below clears
        // the text however many lines it takes.
        make.top().equalTo(ui::bottomAnchor(*lineView_)).offset(kMasterGap);
    });

    checkButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    checkButton_->setImage(ui::Image::named("icon_checkbox_normal"), ui::ControlState::normal);
    checkButton_->setImage(ui::Image::named("icon_checkbox_select_black"), ui::ControlState::selected);
    checkButton_->setIdentifier("autoFollow");
    // The box shows the switch as it stands, so that confirming alone changes nothing.
    const auto& user = PXMUserManager::sharedManager().user();
    // With no user at hand the box starts empty, the same as a flag that is off.
    checkButton_->setSelected(user && user->autoFollowFlag());
    // Flips only the box; nothing is sent before the confirm button is tapped, and closing the
    // popup drops the choice.
    checkButton_->addTarget([](ui::Control& box) { box.setSelected(!box.isSelected()); }, ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, checkButton_);
    pxm_createMasonries(*checkButton_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kMasterCheckSize);
        make.left().equalTo(*this).offset(kMasterInset);
        // Tied to the label's top and not its middle, so the box stays by the first line when the
        // text wraps.
        make.top().equalTo(*publishLabel_).offset(kMasterCheckTop);
    });

    confirmButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    confirmButton_->setTitle(BundleEx::localized("Btn_IKnow"), ui::ControlState::normal);
    confirmButton_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    confirmButton_->titleLabel()->setFont(ui::Font::system(kMasterButtonFont, ui::FontWeight::medium));
    confirmButton_->setBackgroundColor(theme.mainColor);
    confirmButton_->layer()->setCornerRadius(kMasterButtonCorner);
    confirmButton_->addTarget(core::weakCallback(this, [](PXMMasterBecomeAT& self, ui::Control&) { self.p_confirmAction(); }),
                              ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, confirmButton_);
    pxm_createMasonries(*confirmButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kMasterButtonInset);
        make.right().equalTo(*this).offset(-kMasterButtonInset);
        make.height().equalTo(kMasterButtonHeight);
        make.top().equalTo(ui::bottomAnchor(*publishLabel_)).offset(kMasterGap);
        // Closes the vertical chain. Without this bottom constraint the measuring in p_setupViews
        // would have no height to derive; below the publish text it adds 10 + 42 + 20 = 72.
        make.bottom().equalTo(*this).offset(-kMasterBottom);
    });
}

void PXMMasterBecomeAT::p_confirmAction() {
    const auto& user = PXMUserManager::sharedManager().user();
    // The flag is read again at the tap, so the choice is compared with its present value and not
    // with the one the box started from. A missing user counts as off, as in setupBody.
    const FollowChange change = followChange(checkButton_->isSelected(), user && user->autoFollowFlag());
    if (change != FollowChange::none) {
        // The callback captures nothing of the popup, which is dismissed below without waiting for
        // the answer and may be gone when it arrives. The user info is requested anew only from
        // that callback, after the update.
        PXMGeneralConfigPreferences::updateQuickFollow(change == FollowChange::enable, [] {
            PXMUserManager::updateUserInfoOnCompletionBlock({});
        });
    }
    doDismissAlertAndSheetView();
}
