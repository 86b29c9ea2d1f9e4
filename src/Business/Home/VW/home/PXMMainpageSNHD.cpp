/*
 * Sets up a section header with a bar and a title label, placed by constraints instead of frames.
 * The base class's setup runs first, and both views join the content view before a constraint
 * names them. The title text is left for the owner to fill.
 */
#include "Business/Home/VW/home/PXMMainpageSNHD.h"

#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kSectionBarLeft = 15;
constexpr double kSectionBarWidth = 2;
constexpr double kSectionBarHeight = 12;
constexpr double kSectionTitleGap = 12;
constexpr double kSectionTitleFontSize = 15;

}  // namespace

void PXMMainpageSNHD::p_setupViews() {
    PXMBaseTableViewHFVW::p_setupViews();
    ui::View& content = *contentView();
    content.setBackgroundColor(ui::Color::white());
    bar_ = std::make_shared<ui::View>();
    bar_->setBackgroundColor(*ui::Color::fromHex(kBarColor));
    content.addSubview(bar_);
    textL_ = std::make_shared<ui::Label>();
    textL_->setFont(ui::Font::system(kSectionTitleFontSize, ui::FontWeight::medium));
    textL_->setTextColor(PXMThemeManager::sharedManager().titleColor);
    textL_->setTextAlignment(ui::TextAlignment::left);
    content.addSubview(textL_);
    ui::ConstraintMaker::makeConstraints(*bar_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kSectionBarLeft);
        make.centerY().equalTo(content);
        make.width().equalTo(kSectionBarWidth);
        make.height().equalTo(kSectionBarHeight);
    });
    // The title hangs on the bar, so moving the bar moves both: its left edge lies at 15 + 2 + 12
    // = 29 points. No width or right edge is set here.
    ui::ConstraintMaker::makeConstraints(*textL_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*bar_)).offset(kSectionTitleGap);
        make.centerY().equalTo(*bar_);
    });
}
