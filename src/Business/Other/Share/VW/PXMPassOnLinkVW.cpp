/*
 * Lays out a panel with a title above a link and a copy icon at the right, and copies both texts
 * when the icon is tapped. updateTitle stores the texts for copying and hands them to the labels
 * for display. sizeThatFits and layoutSubviews measure the labels with the same textWidth, and
 * have to go on agreeing, or the panel's height would no longer suit its content.
 */
#include "Business/Other/Share/VW/PXMPassOnLinkVW.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Business/Other/Share/Model/PXMShareLinkText.h"
#include "core/Pasteboard.h"
#include "core/WeakSelf.h"
#include "Extension/UIView+Extension.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kLinkPanelPadding = 15;
constexpr double kLinkPanelLineGap = 5;
constexpr double kLinkPanelIconSide = 36;
constexpr double kLinkPanelIconRight = 20;

}  // namespace

std::shared_ptr<PXMPassOnLinkVW> PXMPassOnLinkVW::create() {
    auto panel = std::make_shared<PXMPassOnLinkVW>();
    // Runs after make_shared, because setupViews hands out a weak reference to the panel, which
    // needs a shared_ptr that already owns it.
    panel->setupViews();
    return panel;
}

void PXMPassOnLinkVW::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    layer()->setCornerRadius(6);
    const auto makeLabel = [this](const char* rgb) {
        auto label = std::make_shared<ui::Label>();
        label->setFont(ui::Font::system(13));
        label->setTextColor(*ui::Color::fromHex(rgb));
        // No limit on lines, so a long text wraps and the panel grows in height.
        label->setNumberOfLines(0);
        addSubview(label);
        return label;
    };
    titleLabel_ = makeLabel("000613");
    linkLabel_ = makeLabel("8F9198");
    imageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_share_link"));
    // Image views ignore touches by default; without this the copy action would not fire.
    imageView_->setUserInteractionEnabled(true);
    addSubview(imageView_);
    addAction(imageView_, core::weakCallback(this, [](PXMPassOnLinkVW& self, auto&&...) { self.copyLink(); }));
}

void PXMPassOnLinkVW::updateTitle(const std::optional<std::string>& title, const std::optional<std::string>& link) {
    // Kept as optionals beside the labels, where an absent text and an empty one look the same.
    title_ = title;
    link_ = link;
    titleLabel_->setText(title.value_or(""));
    linkLabel_->setText(link.value_or(""));
    setNeedsLayout();
}

std::string PXMPassOnLinkVW::copiedText() const { return shareLinkText(title_, link_); }

void PXMPassOnLinkVW::copyLink() {
    core::Pasteboard::general().setString(copiedText());
    if (const auto top = CommonKit::currentViewController(); top && top->view()) {
        showHUDMessage(*top->view(), BundleEx::localized("Msg_CopySuccess"));
    }
}

double PXMPassOnLinkVW::textWidth(double panelWidth) {
    // Leaves out the left padding, the icon with its right margin, and a padding between text and
    // icon: 351 - 15 - 20 - 36 - 15 = 265. A panel too narrow for these gives 0, not a negative
    // width.
    return std::max(0.0, panelWidth - kLinkPanelPadding - kLinkPanelIconRight - kLinkPanelIconSide - kLinkPanelPadding);
}

ui::Size PXMPassOnLinkVW::sizeThatFits(ui::Size size) const {
    const double width = textWidth(size.width);
    const double title = titleLabel_->sizeThatFits({width, 0}).height;
    const double link = linkLabel_->sizeThatFits({width, 0}).height;
    const double content = title + kLinkPanelLineGap + link;
    // The icon sets the least height. Texts of 32 and 16 give 53 + 30 = 83, while a single line of
    // 16 with an empty link of height 0 gives 36 + 30 = 66.
    return {size.width, std::max(content, kLinkPanelIconSide) + 2 * kLinkPanelPadding};
}

void PXMPassOnLinkVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Size size = bounds().size;
    const double width = textWidth(size.width);
    const double title = titleLabel_->sizeThatFits({width, 0}).height;
    titleLabel_->setFrame({kLinkPanelPadding, kLinkPanelPadding, width, title});
    // The link starts below the measured title, so a title that wraps pushes it down; the icon
    // stays centred on the whole panel.
    const double linkTop = kLinkPanelPadding + title + kLinkPanelLineGap;
    linkLabel_->setFrame({kLinkPanelPadding, linkTop, width, linkLabel_->sizeThatFits({width, 0}).height});
    imageView_->setFrame({size.width - kLinkPanelIconRight - kLinkPanelIconSide, (size.height - kLinkPanelIconSide) / 2,
                          kLinkPanelIconSide, kLinkPanelIconSide});
}
