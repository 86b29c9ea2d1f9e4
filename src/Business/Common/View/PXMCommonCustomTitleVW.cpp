/*
 * Lays out a navigation bar title and an optional view behind it, and reports a fixed size of its
 * own. The label exists only after create() has run setupTitleLabel, and the setters and
 * addViewBehindTitle rely on it.
 */
#include "Business/Common/View/PXMCommonCustomTitleVW.h"

#include "Info/PXMThemeManager.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

constexpr double kCustomTitleFontSize = 16;

}  // namespace

std::shared_ptr<PXMCommonCustomTitleVW> PXMCommonCustomTitleVW::create() {
    // Placed by its frame: the navigation bar sets it where titles go.
    auto view = std::make_shared<PXMCommonCustomTitleVW>();
    view->setupTitleLabel();
    return view;
}

void PXMCommonCustomTitleVW::setupTitleLabel() {
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(kCustomTitleFontSize, ui::FontWeight::medium));
    titleLabel_->setTextColor(PXMThemeManager::sharedManager().titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::left);
    titleLabel_->sizeToFit();
    addSubview(titleLabel_);
    // No right edge is set, so the label is as wide as its text and the view behind it moves along
    // when the text changes.
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this);
        make.centerY().equalTo(*this);
    });
}

void PXMCommonCustomTitleVW::setString(const std::string& string) {
    string_ = string;
    titleLabel_->setText(string);
}

// Shares the label with setString: the later call decides what shows, while both stored values
// remain.
void PXMCommonCustomTitleVW::setAttr(const ui::AttributedString& attr) {
    attr_ = attr;
    titleLabel_->setAttributedText(attr);
}

void PXMCommonCustomTitleVW::addViewBehindTitle(const std::shared_ptr<ui::View>& view) {
    if (viewBehindTitle_) viewBehindTitle_->removeFromSuperview();
    viewBehindTitle_ = view;
    if (!view) return;
    addSubview(view);
    // Read once, so the view needs its final size before it is passed in.
    const ui::Size size = view->frame().size;
    ui::ConstraintMaker::makeConstraints(*view, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*titleLabel_)).offset(kViewBehindTitleSpacing);
        make.centerY().equalTo(*this);
        make.size().equalTo(size);
    });
}

// A 375 by 812 screen gives a width of 375 in either orientation.
ui::Size PXMCommonCustomTitleVW::intrinsicContentSize() const {
    const ui::Size screen = ui::Screen::main().bounds().size;
    return {std::min(screen.width, screen.height), ui::NavigationBar::kHeight};
}
