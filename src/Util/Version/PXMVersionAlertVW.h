#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Util/Version/PXMVersionDTO.h"

#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
class ViewController;
}  // namespace ui

// The alert that offers a newer version: a header picture, the version
// number, the release notes and an update button that opens the record's
// address; below it a later button, unless the alert is one that cannot be
// closed. 280 points wide, as high as its content; a tap on the dimmed
// background does not close it.
//
// Set the record and disableClose, then build the content with makeViews();
// showVersionUpdateAlert does all of it and shows the alert.
class PXMVersionAlertVW : public PXMBaseAlertSTVW {
public:
    static constexpr double kWidth = 280;

    // A new alert for the record, shown centred over parent. With
    // disableClose the user cannot close it (no later button, and it stays
    // after the update button); dismissBlock runs once after it has closed.
    static std::shared_ptr<PXMVersionAlertVW> showVersionUpdateAlert(
        const std::shared_ptr<ui::ViewController>& parent, const PXMVersionDTO& versionModel, bool disableClose,
        DismissBlock dismissBlock);

    double widthAdaptePercent() const override;

    const PXMVersionDTO& versionModel() const { return versionModel_; }
    void setVersionModel(PXMVersionDTO versionModel) { versionModel_ = std::move(versionModel); }
    bool disableClose() const { return disableClose_; }
    void setDisableClose(bool disableClose) { disableClose_ = disableClose; }

    // Builds the content for the record and disableClose as they stand.
    void makeViews();

    // The parts, made on first use.
    const std::shared_ptr<ui::ImageView>& topBgImageView();
    const std::shared_ptr<ui::Label>& titleLable();
    const std::shared_ptr<ui::Label>& subtitleLabel();
    const std::shared_ptr<ui::Label>& contentLable();
    const std::shared_ptr<ui::Button>& updateButton();
    const std::shared_ptr<ui::Button>& laterButton();

    // Opens the record's address and then closes the alert, unless it cannot
    // be closed; without an address it only closes.
    void updateAction();
    // Closes the alert; the dismiss block runs once it has gone.
    void onCloseAction();

private:
    // Closes the alert unless it is one that cannot be closed.
    void dismissUnlessForced();

    PXMVersionDTO versionModel_;
    bool disableClose_ = false;
    std::shared_ptr<ui::ImageView> topBgImageView_;
    std::shared_ptr<ui::Label> titleLable_;
    std::shared_ptr<ui::Label> subtitleLabel_;
    std::shared_ptr<ui::Label> contentLable_;
    std::shared_ptr<ui::Button> updateButton_;
    std::shared_ptr<ui::Button> laterButton_;
};
