/*
 * Builds the version alert as one vertical chain, each part hanging from the bottom of the part
 * above it, and handles its two buttons. The record and disableClose_ are set first, because
 * makeViews reads both while it builds and later changes to them do not alter the views. The parts
 * are created by their getters when first asked for. The update button opens the address and then
 * goes through dismissUnlessForced; the later button closes directly.
 */
#include "Util/Version/PXMVersionAlertVW.h"

#include "Extension/UIButton+Init.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"
#include "ui/window/Application.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

// Sizes and gaps of the layout. The alert's height is not among them: it follows from these gaps
// and from the heights of the texts and buttons.
constexpr double kVersionCornerRadius = 11;
constexpr double kVersionSideInset = 15;
constexpr ui::Size kVersionPictureSize = {112, 93};
constexpr double kVersionPictureTop = 20;
constexpr double kVersionTitleBelowPicture = 12;
constexpr double kHeadingBelowTitle = 24;
constexpr double kNotesBelowHeading = 12;
constexpr double kUpdateBelowNotes = 24;
constexpr ui::Size kUpdateButtonSize = {240, 42};
constexpr double kLaterBelowUpdate = 12;
constexpr double kVersionBottomInset = 20;
// The width the texts wrap at, inside the side insets.
constexpr double kTextWidth = PXMVersionAlertVW::kWidth - 2 * kVersionSideInset;

std::shared_ptr<ui::Label> makeVersionLabel(const ui::Font& font, const ui::Color& color, ui::TextAlignment alignment) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    return label;
}

}  // namespace

std::shared_ptr<PXMVersionAlertVW> PXMVersionAlertVW::showVersionUpdateAlert(
    const std::shared_ptr<ui::ViewController>& parent, const PXMVersionDTO& versionModel, bool disableClose,
    DismissBlock dismissBlock) {
    auto alert = create<PXMVersionAlertVW>();
    // The three setters come before makeViews, which takes the texts from the record and decides
    // from disableClose whether there is a later button.
    alert->setDisableClose(disableClose);
    alert->setVersionModel(versionModel);
    alert->setOnDismissBlock(std::move(dismissBlock));
    alert->makeViews();
    alert->showAlertViewStyleOnParentController(parent);
    return alert;
}

// The alert's width as a fraction of the shorter screen side, so turning the device does not
// change it: on a 390 by 844 screen it is 280 / 390, about 0.72, in both orientations.
double PXMVersionAlertVW::widthAdaptePercent() const {
    const ui::Rect screen = ui::Screen::main().bounds();
    return kWidth / std::min(screen.width(), screen.height());
}

// Parts

const std::shared_ptr<ui::ImageView>& PXMVersionAlertVW::topBgImageView() {
    // Each getter returns the same object on every call. The layout relies on this, since
    // makeViews calls a getter again whenever a later part is placed below an earlier one.
    if (!topBgImageView_) topBgImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_version_bg"));
    return topBgImageView_;
}

const std::shared_ptr<ui::Label>& PXMVersionAlertVW::titleLable() {
    if (!titleLable_) {
        // The theme is read only when the label is created, so a label that exists keeps its
        // colour if the theme changes afterwards.
        const auto& theme = PXMThemeManager::sharedManager();
        titleLable_ =
            makeVersionLabel(ui::Font::system(18, ui::FontWeight::bold), theme.titleColor, ui::TextAlignment::center);
        // Together these let a long title wrap instead of being cut: any number of lines, each at
        // most 280 - 2 * 15 = 250 points wide.
        titleLable_->setNumberOfLines(0);
        titleLable_->setPreferredMaxLayoutWidth(kTextWidth);
    }
    return titleLable_;
}

const std::shared_ptr<ui::Label>& PXMVersionAlertVW::subtitleLabel() {
    if (!subtitleLabel_) {
        const auto& theme = PXMThemeManager::sharedManager();
        subtitleLabel_ =
            makeVersionLabel(ui::Font::system(14, ui::FontWeight::semibold), theme.subtitleColor, ui::TextAlignment::left);
    }
    return subtitleLabel_;
}

const std::shared_ptr<ui::Label>& PXMVersionAlertVW::contentLable() {
    if (!contentLable_) {
        const auto& theme = PXMThemeManager::sharedManager();
        contentLable_ = makeVersionLabel(ui::Font::system(13), theme.titleColor, ui::TextAlignment::left);
        // Release notes can be any length, so this label may grow line by line and pushes the
        // buttons below it down.
        contentLable_->setNumberOfLines(0);
        contentLable_->setPreferredMaxLayoutWidth(kTextWidth);
    }
    return contentLable_;
}

const std::shared_ptr<ui::Button>& PXMVersionAlertVW::updateButton() {
    if (!updateButton_) {
        updateButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Version_UpdateImmediately"));
        updateButton_->titleLabel()->setFont(ui::Font::system(14, ui::FontWeight::medium));
        // The alert owns the button and the button keeps this callback, so a strong reference to
        // the alert in it would form a cycle and neither would be freed.
        updateButton_->addTarget(
            core::weakCallback(this, [](PXMVersionAlertVW& self, ui::Control&) { self.updateAction(); }),
            ui::ControlEvents::touchUpInside);
    }
    return updateButton_;
}

const std::shared_ptr<ui::Button>& PXMVersionAlertVW::laterButton() {
    if (!laterButton_) {
        const auto& theme = PXMThemeManager::sharedManager();
        // Holds the alert weakly for the same reason as the update button.
        laterButton_ = createACustomStyleButtonWith(
            BundleEx::localized("First_Deposit_Later"), theme.subtitleColor, ui::Font::system(14),
            core::weakCallback(this, [](PXMVersionAlertVW& self, ui::Button&) { self.onCloseAction(); }));
    }
    return laterButton_;
}

// Building

void PXMVersionAlertVW::makeViews() {
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    layer()->setCornerRadius(kVersionCornerRadius);
    setBackgoundTapDismissEnable(false);

    // Every part is added to the alert before its constraints are made, as those refer to the
    // alert and to the part above. Keep this order, top to bottom, when inserting a part.
    pxm_addChildView(*this, topBgImageView());
    pxm_createMasonries(*topBgImageView(), [this](ui::ConstraintMaker& make) {
        make.size().equalTo(kVersionPictureSize);
        make.centerX().equalTo(*this);
        make.top().equalTo(*this).offset(kVersionPictureTop);
    });

    // Without a version number the title is just "Version V"; with "1.0.1" it reads "Version
    // V1.0.1".
    titleLable()->setText("Version V" + versionModel_.currentVersion.value_or(""));
    pxm_addChildView(*this, titleLable());
    pxm_createMasonries(*titleLable(), [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        // One side is enough: the label is centred, so keeping its left edge inside the inset
        // keeps the right edge inside too.
        make.left().greaterThanOrEqualTo(*this).offset(kVersionSideInset);
        make.top().equalTo(ui::bottomAnchor(*topBgImageView())).offset(kVersionTitleBelowPicture);
    });

    subtitleLabel()->setText(BundleEx::localized("Version_Update_Description") + ":");
    pxm_addChildView(*this, subtitleLabel());
    pxm_createMasonries(*subtitleLabel(), [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kVersionSideInset);
        make.right().lessThanOrEqualTo(*this).offset(-kVersionSideInset);
        make.top().equalTo(ui::bottomAnchor(*titleLable())).offset(kHeadingBelowTitle);
    });

    // Missing notes leave an empty label rather than none, because the update button is placed
    // from its bottom edge.
    contentLable()->setText(versionModel_.info.value_or(""));
    pxm_addChildView(*this, contentLable());
    pxm_createMasonries(*contentLable(), [this](ui::ConstraintMaker& make) {
        // Pinned on both sides, unlike the heading, so the notes always span the 250 points they
        // wrap at.
        make.left().equalTo(*this).offset(kVersionSideInset);
        make.right().equalTo(*this).offset(-kVersionSideInset);
        make.top().equalTo(ui::bottomAnchor(*subtitleLabel())).offset(kNotesBelowHeading);
    });

    pxm_addChildView(*this, updateButton());
    pxm_createMasonries(*updateButton(), [this](ui::ConstraintMaker& make) {
        make.size().equalTo(kUpdateButtonSize);
        make.centerX().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*contentLable())).offset(kUpdateBelowNotes);
        // Exactly one part must be tied to the bottom edge, since that gives the alert its height.
        // It is this button when there is no later button; tying both would contradict the gap
        // between them.
        if (disableClose_) make.bottom().equalTo(*this).offset(-kVersionBottomInset);
    });
    // In a forced alert the later button is never even created by this method.
    if (disableClose_) return;

    pxm_addChildView(*this, laterButton());
    pxm_createMasonries(*laterButton(), [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*updateButton())).offset(kLaterBelowUpdate);
        // Closes the chain in place of the update button.
        make.bottom().equalTo(*this).offset(-kVersionBottomInset);
    });
}

// Actions

void PXMVersionAlertVW::updateAction() {
    // With no address there is nothing to wait for, so the alert is dismissed at once, or simply
    // stays if it is forced.
    if (!versionModel_.url) {
        dismissUnlessForced();
        return;
    }
    // Whether or not the address could be opened, the alert closes once the
    // system has answered.
    ui::Application::shared().openURL(
        *versionModel_.url, core::weakCallback(this, [](PXMVersionAlertVW& self, bool) { self.dismissUnlessForced(); }));
}

// Does not look at disableClose_: the later button that leads here is only added when closing is
// allowed. Any other caller has to check that itself.
void PXMVersionAlertVW::onCloseAction() { doDismissAlertAndSheetView(); }

// A forced alert stays on screen, so its update button can be pressed again.
void PXMVersionAlertVW::dismissUnlessForced() {
    if (!disableClose_) doDismissAlertAndSheetView();
}
