/*
 * Builds a table header that has its final size before the table gets it. The views are first tied
 * together by constraints, the whole is then measured at its smallest fitting size, and the result
 * becomes the frame. The separator is placed last, by plain frame, because its position needs the
 * measured height.
 */
#include "Business/Other/Message/VW/PXMCorrespondenceHeaderVW.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr const char* kTipBoxRgb = "FFF6D8";
constexpr const char* kTipTextRgb = "826D01";
constexpr double kTipBoxCorner = 5;
constexpr double kTipBoxTop = 8;
// Also used as the gap below the box, while the gap above it has its own value.
constexpr double kTipBoxSide = 12;
constexpr double kTipIconLeft = 10;
constexpr double kTipIconSize = 20;
constexpr double kTipTextLeft = 10;
constexpr double kTipTextRight = 15;
constexpr double kTipTextVertical = 10;
constexpr double kTipTextFont = 13;
constexpr double kTipLineSpacing = 3;

}  // namespace

std::shared_ptr<PXMCorrespondenceHeaderVW> PXMCorrespondenceHeaderVW::create() {
    // The views are made in a separate step after construction, so a header built without create()
    // stays empty.
    auto header = std::make_shared<PXMCorrespondenceHeaderVW>();
    header->setupView();
    return header;
}

void PXMCorrespondenceHeaderVW::setupView() {
    const auto& theme = PXMThemeManager::sharedManager();
    bgView_ = std::make_shared<ui::View>();
    // The parsed colour is dereferenced without a check, so the constant has to remain a valid hex
    // colour.
    bgView_->setBackgroundColor(*ui::Color::fromHex(kTipBoxRgb));
    bgView_->layer()->setCornerRadius(kTipBoxCorner);
    bgView_->setClipsToBounds(true);
    pxm_addChildView(*this, bgView_);
    pxm_createMasonries(*bgView_, [this](ui::ConstraintMaker& make) {
        // The box needs a width of its own, as the header has no parent to take one from while it
        // is measured and the text must know where to wrap. With a shorter side of 375 the box is
        // 375 - 2 * 12 = 351 wide, and the side gaps bring the header back to 375.
        make.width().equalTo(zt_shorterSide() - 2 * kTipBoxSide);
        make.top().equalTo(*this).offset(kTipBoxTop);
        make.left().equalTo(*this).offset(kTipBoxSide);
        make.right().bottom().equalTo(*this).offset(-kTipBoxSide);
    });

    imageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_message_horn"));
    pxm_addChildView(*bgView_, imageView_);
    pxm_createMasonries(*imageView_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*bgView_).offset(kTipIconLeft);
        make.centerY().equalTo(*bgView_);
        make.width().height().equalTo(kTipIconSize);
    });

    infoLabel_ = std::make_shared<ui::Label>();
    // Zero lifts the line limit, so a longer translation makes the box taller instead of being cut
    // off.
    infoLabel_->setNumberOfLines(0);
    const ui::TextAttributes attributes{.font = ui::Font::system(kTipTextFont),
                                        .foregroundColor = *ui::Color::fromHex(kTipTextRgb),
                                        .paragraphStyle = ui::ParagraphStyle{.lineSpacing = kTipLineSpacing}};
    infoLabel_->setAttributedText(ui::AttributedString(BundleEx::localized("Message_Tip_Desc"), attributes));
    pxm_addChildView(*bgView_, infoLabel_);
    pxm_createMasonries(*infoLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*imageView_)).offset(kTipTextLeft);
        make.right().equalTo(*bgView_).offset(-kTipTextRight);
        // The text alone sets the box height, since the icon is merely centred in it. A text 32
        // high gives a box of 32 + 2 * 10 = 52 and a header of 8 + 52 + 12 = 72.
        make.top().equalTo(*bgView_).offset(kTipTextVertical);
        make.bottom().equalTo(*bgView_).offset(-kTipTextVertical);
    });

    // Measuring has to wait until the text and all constraints are in place, or the size would
    // miss them.
    const ui::Size size = ui::systemLayoutSizeFittingSize(*this, ui::kLayoutFittingCompressedSize,
                                                          ui::LayoutPriority::fittingSizeLevel,
                                                          ui::LayoutPriority::fittingSizeLevel);
    setFrame({0, 0, size.width, size.height});
    setBackgroundColor(theme.backgroundColor);

    // Lies inside the measured height, along the bottom edge, so it adds nothing to the header's
    // size.
    auto line = std::make_shared<ui::View>(
        ui::Rect{0, size.height - theme.separatorHeight, size.width, theme.separatorHeight});
    line->setBackgroundColor(theme.separatorColor);
    addSubview(line);
}
