/*
 * Builds, places and fills the title, side badge and close button that two kinds of order row have
 * in common. The functions are static and keep no state: a row calls the make functions, holds the
 * results, adds them to its content view, calls layout, and then calls show for each new record.
 */
#include "Business/Quotation/VW/detail/PXMQuotationDetailOrderHeader.h"

#include "Business/Common/View/PXMLabel.h"
#include "Extension/SafeStringsJoin.h"
#include "Extension/UILabel+Category.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <optional>

namespace {

// An empty string would still count as a present part; only nullopt tells the join in show that
// the title ends here.
std::optional<std::string> orderHeaderPart(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

}  // namespace

std::shared_ptr<ui::Label> PXMQuotationDetailOrderHeader::makeTitleLabel() {
    const auto& theme = PXMThemeManager::sharedManager();
    return createACustomStyleLabelWithText("", ui::Font::system(15, ui::FontWeight::semibold), theme.titleColor,
                                           ui::TextAlignment::left);
}

std::shared_ptr<PXMLabel> PXMQuotationDetailOrderHeader::makeSideLabel() {
    const auto& theme = PXMThemeManager::sharedManager();
    // The rise colour is just a starting value, since show sets text, border and background from
    // the order's direction.
    auto side = PXMLabel::labelWithInset({0, 6, 0, 6}, "", theme.increasePriceColor,
                                         ui::Font::system(11, ui::FontWeight::medium), ui::TextAlignment::center);
    side->layer()->setBorderWidth(theme.separatorHeight);
    side->layer()->setCornerRadius(2);
    return side;
}

std::shared_ptr<ui::Button> PXMQuotationDetailOrderHeader::makeCloseButton(ButtonBlock onTap) {
    auto button = std::make_shared<ui::Button>();
    button->setImage(ui::Image::named("icon_quotation_close"), ui::ControlState::normal);
    handleButtonSingleTapEvent(*button, ui::ControlEvents::touchUpInside, std::move(onTap));
    return button;
}

// The title spans 10 to 29 from the top, so its middle is at 19.5 and the 15-high badge spans 12
// to 27. The title gets no width here, so the badge follows the end of its text. The close button
// hangs on the middle of the content view, which lets one layout serve rows of different heights.
void PXMQuotationDetailOrderHeader::layout(ui::View& contentView, ui::Label& titleLabel, PXMLabel& sideLabel,
                                           ui::Button& closeButton) {
    ui::ConstraintMaker::makeConstraints(titleLabel, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(contentView).offset(15);
        make.top().equalTo(contentView).offset(10);
        make.height().equalTo(19);
    });
    ui::ConstraintMaker::makeConstraints(sideLabel, [&](ui::ConstraintMaker& make) {
        make.centerY().equalTo(titleLabel);
        make.left().equalTo(ui::rightAnchor(titleLabel)).offset(10);
        make.height().equalTo(15);
    });
    ui::ConstraintMaker::makeConstraints(closeButton, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{20, 20});
        make.right().equalTo(contentView).offset(-15);
        make.centerY().equalTo(contentView);
    });
}

void PXMQuotationDetailOrderHeader::show(ui::Label& titleLabel, PXMLabel& sideLabel, const std::string& symbol,
                                         const std::string& volume, const std::string& direction) {
    // Symbol "ABC" with volume "0.10" gives "ABC 0.10 " and the localized word; without a volume
    // the title stops after "ABC ".
    titleLabel.setText(SafeStringsJoin(
        {orderHeaderPart(symbol), " ", orderHeaderPart(volume), " ", BundleEx::localized("Deal_Lot")}));
    // One colour drives all parts of the badge, and each call sets them all, so nothing of an
    // earlier direction stays behind.
    const ui::Color sideColor = PXMMarketUtil::colorWithDirection(direction);
    sideLabel.setText(PXMMarketUtil::sideStringWithDirection(direction));
    sideLabel.setTextColor(sideColor);
    sideLabel.layer()->setBorderColor(sideColor);
    sideLabel.setBackgroundColor(sideColor.withAlpha(0.1));
}
