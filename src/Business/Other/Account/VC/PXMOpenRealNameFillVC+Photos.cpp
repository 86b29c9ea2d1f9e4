// The photo area of the identity form: the heading with its example link,
// the tip, and the slots the region asks for, each uploading its photo as
// soon as it is picked.
#include "Business/Other/Account/VC/PXMOpenRealNameFillVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Extension/SafeStringsJoin.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/H5/PXMH5Url.h"
#include "Util/Upload/PXMImageUploadHelper.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"

namespace {

constexpr double kPhotoEdgeInset = 15;
constexpr double kPhotoSlotSideInset = 20;
constexpr double kPhotoTipBelowHeading = 4;
constexpr double kPhotoFirstSlotBelowTip = 10;
constexpr double kPhotoSlotGap = 15;
// Replaces kPhotoSlotGap when the selfie comes straight after the back side, that is, when no
// address slot stands between them.
constexpr double kPhotoSelfieBelowBack = 10;
constexpr double kPhotoAreaBottomInset = 10;
constexpr double kPhotoSlotCornerRadius = 6;
constexpr double kPhotoCameraTitleGap = 8;

// Gives the localisation key of a slot's caption. slotButton shows that caption at first, and
// slotPicked puts it back when a new photo is chosen. The empty return is reached for a value
// outside the four cases, so a new slot needs its own case here.
const char* photoSlotTitleKey(PXMOpenRealNameFillVC::Slot slot) {
    switch (slot) {
        case PXMOpenRealNameFillVC::kSlotFront: return "Open_Real_FrontSide";
        case PXMOpenRealNameFillVC::kSlotBack: return "Open_Real_BackSide";
        case PXMOpenRealNameFillVC::kSlotAddress: return "Open_Real_AddressImage";
        case PXMOpenRealNameFillVC::kSlotSelfie: return "Open_Real_Selfie";
    }
    return "";
}

}  // namespace

// Builds the button on first use and hands back the same one afterwards. The button is held in
// slots_ and not just by the footer, so a photo already shown on it survives
// handleAddressAndSelfie dropping the footer. The result refers into slots_, so it must not be
// kept longer than this controller.
const std::shared_ptr<ui::Button>& PXMOpenRealNameFillVC::slotButton(Slot slot) {
    std::shared_ptr<ui::Button>& button = slots_[slot].button;
    if (button) return button;
    const auto& theme = PXMThemeManager::sharedManager();
    button = createACustomStyleButtonWith(BundleEx::localized(photoSlotTitleKey(slot)), theme.lightTitleColor,
                                          ui::Font::system(14, ui::FontWeight::medium),
                                          core::weakCallback(this, [slot](PXMOpenRealNameFillVC& self, ui::Button&) {
                                              self.p_onSlotAction(slot);
                                          }));
    button->setBackgroundColor(ui::Color::fromHex("F5F5F5").value_or(theme.backgroundColor));
    // The grey is set as the background image too, because that is what slotUploaded replaces with
    // the photo and slotPicked restores.
    button->setBackgroundImage(zt_imageWithPureColor(ui::Color::fromHex("F5F5F5").value_or(theme.backgroundColor)),
                               ui::ControlState::normal);
    button->setImage(ui::Image::named("icon_realname_camera"), ui::ControlState::normal);
    button->setContentMode(ui::ContentMode::scaleAspectFill);
    zt_verticalCenterImageAndTitle(*button, kPhotoCameraTitleGap);
    setCorner(*button, kPhotoSlotCornerRadius);
    return button;
}

// Builds the photo area from needAddress_ and needSelfie_ as they stand at the first call and then
// keeps it. A later change of either flag shows only after handleAddressAndSelfie has reset
// footView_.
const std::shared_ptr<ui::View>& PXMOpenRealNameFillVC::footView() {
    if (footView_) return footView_;
    const auto& theme = PXMThemeManager::sharedManager();
    auto area = std::make_shared<ui::View>();
    auto heading = std::make_shared<ui::Label>();
    heading->setText(BundleEx::localized("KYC_Upload_Image"));
    heading->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    heading->setTextColor(theme.titleColor);
    auto example = createACustomStyleButtonWith(
        SafeStringsJoin({BundleEx::localized("KYC_Example"), ">>"}), ui::Color::fromHex("FF902A").value_or(theme.mainColor),
        ui::Font::system(13, ui::FontWeight::semibold),
        core::weakCallback(this, [](PXMOpenRealNameFillVC& self, ui::Button&) { self.p_onRealInterpreationAction(); }));
    // Must come before the constraints below, which copy the frame's size as a fixed width and
    // height.
    example->sizeToFit();
    auto tip = std::make_shared<ui::Label>();
    tip->setText(BundleEx::localized("Open_Real_PngTip"));
    tip->setFont(ui::Font::system(12));
    tip->setTextColor(theme.lightTitleColor);
    tip->setNumberOfLines(0);
    // Equals the width left by the two side constraints, so the wrapped text gets its right height
    // when fitTableHeaderAndFooter measures the area.
    tip->setPreferredMaxLayoutWidth(zt_shorterSide() - 2 * kPhotoEdgeInset);

    for (const auto& part : {std::static_pointer_cast<ui::View>(heading), std::static_pointer_cast<ui::View>(example),
                             std::static_pointer_cast<ui::View>(tip)}) {
        pxm_addChildView(*area, part);
    }
    pxm_createMasonries(*heading, [&area](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*area).offset(kPhotoEdgeInset);
    });
    pxm_createMasonries(*example, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(*area).offset(-kPhotoEdgeInset);
        make.centerY().equalTo(*heading);
        make.size().equalTo(example->frame().size);
    });
    pxm_createMasonries(*tip, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*area).offset(kPhotoEdgeInset);
        make.right().equalTo(*area).offset(-kPhotoEdgeInset);
        make.top().equalTo(ui::bottomAnchor(*heading)).offset(kPhotoTipBelowHeading);
    });

    // Each pair holds a slot and its distance to the view above. With both flags set the distances
    // are 10, 15, 15, 15; with the selfie alone they are 10, 15, 10; with neither flag just the
    // front and back remain.
    std::vector<std::pair<Slot, double>> shown = {{kSlotFront, kPhotoFirstSlotBelowTip}, {kSlotBack, kPhotoSlotGap}};
    if (needAddress_) shown.emplace_back(kSlotAddress, kPhotoSlotGap);
    if (needSelfie_) shown.emplace_back(kSlotSelfie, needAddress_ ? kPhotoSlotGap : kPhotoSelfieBelowBack);
    ui::View* above = tip.get();
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const auto& button = slotButton(shown[index].first);
        const bool last = index + 1 == shown.size();
        pxm_addChildView(*area, button);
        pxm_createMasonries(*button, [&, gap = shown[index].second, last](ui::ConstraintMaker& make) {
            make.left().equalTo(*area).offset(kPhotoSlotSideInset);
            make.right().equalTo(*area).offset(-kPhotoSlotSideInset);
            make.top().equalTo(ui::bottomAnchor(*above)).offset(gap);
            make.height().equalTo(kSlotHeight);
            // Tying the last slot to the bottom edge closes the vertical chain. Without it the
            // constraints would give the area no height to measure.
            if (last) make.bottom().equalTo(*area).offset(-kPhotoAreaBottomInset);
        });
        above = button.get();
    }
    footView_ = area;
    return footView_;
}

// Rebuilds the photo area after the region's demands changed. The old footer is taken off the
// table and forgotten, then fitTableHeaderAndFooter calls footView(), which finds nothing kept and
// lays the slots out anew.
void PXMOpenRealNameFillVC::handleAddressAndSelfie() {
    tableView()->setTableFooterView(nullptr);
    if (footView_) {
        // A copy of the list, so removing children cannot disturb the loop. The slot buttons are
        // detached here because they go into the next area again.
        const auto children = footView_->subviews();
        for (const auto& child : children) child->removeFromSuperview();
    }
    footView_.reset();
    fitTableHeaderAndFooter();
}

// Joins the photo addresses with commas in the fixed order front, back, address, selfie. A slot
// the region does not ask for is left out even if it still holds a photo from an earlier region:
// with the address alone the text is "front,back,address". firstMissing tests the same slots under
// the same flags, so a change here belongs there too.
std::string PXMOpenRealNameFillVC::photos() const {
    std::vector<std::string> urls = {slots_[kSlotFront].url.value_or(""), slots_[kSlotBack].url.value_or("")};
    if (needAddress_) urls.push_back(slots_[kSlotAddress].url.value_or(""));
    if (needSelfie_) urls.push_back(slots_[kSlotSelfie].url.value_or(""));
    std::string joined;
    for (const std::string& url : urls) joined += (joined.empty() ? "" : ",") + url;
    return joined;
}

// Hands the picking and the upload to the helper, with this form as the controller to work from.
// slotPicked resets the button's look when a photo is chosen, and slotUploaded records the
// outcome.
void PXMOpenRealNameFillVC::p_onSlotAction(Slot slot) {
    PXMImageUploadHelper::selectAndUploadImageWithType(
        PXMImageUploadHelper::kUserIdentityType, self(),
        core::weakCallback(this, [slot](PXMOpenRealNameFillVC& self, const ui::ImagePtr&) { self.slotPicked(slot); }),
        core::weakCallback(this, [slot](PXMOpenRealNameFillVC& self, const ui::ImagePtr& image,
                                        const std::optional<std::string>& url, const std::optional<std::string>& message) {
            self.slotUploaded(slot, image, url, message);
        }));
}

void PXMOpenRealNameFillVC::slotPicked(Slot slot) {
    // Empty while the upload runs; the old address stays until it ends.
    ui::Button& button = *slotButton(slot);
    button.setSelected(false);
    button.setBackgroundImage(zt_imageWithPureColor(ui::Color::fromHex("F5F5F5").value_or(ui::Color::white())),
                              ui::ControlState::normal);
    button.setImage(ui::Image::named("icon_realname_camera"), ui::ControlState::normal);
    button.setTitle(BundleEx::localized(photoSlotTitleKey(slot)), ui::ControlState::normal);
}

void PXMOpenRealNameFillVC::slotUploaded(Slot slot, const ui::ImagePtr& image, const std::optional<std::string>& url,
                                         const std::optional<std::string>& message) {
    // Nothing picked: the slot stays as it was.
    if (!image && !url && !message) return;
    ui::Button& button = *slotButton(slot);
    // Stored before the check, so a failed upload also wipes the earlier address. firstMissing
    // then reports the slot as missing until another photo gets through.
    slots_[slot].url = url;
    if (!url) {
        showHUDMessage(button, message.value_or(""));
        return;
    }
    button.setSelected(true);
    button.setTitle(std::string(), ui::ControlState::normal);
    // A fully transparent image takes the camera icon's place, so nothing covers the photo set as
    // background.
    button.setImage(zt_imageWithPureColor(ui::Color::clear()), ui::ControlState::normal);
    button.setBackgroundImage(image, ui::ControlState::normal);
}

// Opens the example page for the chosen region; before a region is known the address is built
// without a region code.
void PXMOpenRealNameFillVC::p_onRealInterpreationAction() {
    auto page = PXMWebViewVC::create(PXMH5Url::certificateUploadDemoUrl(region_ ? region_->code : std::nullopt),
                                     std::nullopt);
    page->setHidesBottomBarWhenPushed(true);
    if (const auto navigation = navigationController()) navigation->pushViewController(page, true);
}
