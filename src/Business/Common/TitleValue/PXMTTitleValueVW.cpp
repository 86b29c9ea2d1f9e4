/*
 * Pairs a title label with a value label and ties them to the view with constraints, either side
 * by side or one above the other. The static makers go through the header's build helper, which
 * constructs the view and then runs setupViews on the finished object; the styled maker applies
 * its texts and looks after that. The labels and the configuration are created on first request,
 * so code here reaches them through their accessors and not through the members, which may still
 * be null. The title's share of the width lives in the configuration, and changing it through the
 * setter rebuilds the title's constraints.
 */
#include "Business/Common/TitleValue/PXMTTitleValueVW.h"

#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

std::shared_ptr<PXMTTitleValueVW> PXMTTitleValueVW::initWithFrame(const ui::Rect& frame) {
    return build<PXMTTitleValueVW>(frame, PXMTitleValueDirectionHorizontal, nullptr);
}

std::shared_ptr<PXMTTitleValueVW> PXMTTitleValueVW::initWithFrame(const ui::Rect& frame,
                                                                  PXMTitleValueDirection direction) {
    return build<PXMTTitleValueVW>(frame, direction, nullptr);
}

std::shared_ptr<PXMTTitleValueVW> PXMTTitleValueVW::initWithFrame(const ui::Rect& frame,
                                                                  PXMTitleValueDirection direction,
                                                                  std::shared_ptr<PXMTitleValueViewConfig> config) {
    return build<PXMTTitleValueVW>(frame, direction, std::move(config));
}

std::shared_ptr<PXMTTitleValueVW> PXMTTitleValueVW::initWithDirection(
    PXMTitleValueDirection direction, const std::string& title, const ui::Font& titleFont,
    const ui::Color& titleColor, ui::TextAlignment titleAlign, const std::string& value, const ui::Font& valueFont,
    const ui::Color& valueColor, ui::TextAlignment valueAlign) {
    return buildStyled<PXMTTitleValueVW>(direction, title, titleFont, titleColor, titleAlign, value, valueFont,
                                         valueColor, valueAlign);
}

// Stores its arguments and lays out nothing: a virtual call made during construction would not
// reach a subclass's setupViews, so build makes that call once the object is complete.
PXMTTitleValueVW::PXMTTitleValueVW(Key, const ui::Rect& frame, PXMTitleValueDirection direction,
                                   std::shared_ptr<PXMTitleValueViewConfig> config)
    : ui::View(frame), direction_(direction), config_(std::move(config)) {}

// A configuration handed in by a caller is kept by pointer, not copied. Views given the same
// object therefore share its numbers, and a share set through one view is read by the others the
// next time they look, without moving their labels.
const std::shared_ptr<PXMTitleValueViewConfig>& PXMTTitleValueVW::config() {
    if (!config_) {
        config_ = std::make_shared<PXMTitleValueViewConfig>();
        config_->titleLabelWidhtPercent = kDefaultTitleWidthPercent;
        config_->titleLabelXpadding = kDefaultTitleXpadding;
    }
    return config_;
}

// The first call creates the label and later calls return the same one, so layout and styling code
// may ask for it in any order and changes made to it last. The theme colour is read once, at
// creation.
const std::shared_ptr<ui::Label>& PXMTTitleValueVW::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = std::make_shared<ui::Label>();
        titleLabel_->setTextAlignment(ui::TextAlignment::left);
        titleLabel_->setFont(ui::Font::system(kLabelFontSize));
        titleLabel_->setTextColor(PXMThemeManager::sharedManager().subtitleColor);
        titleLabel_->setAdjustsFontSizeToFitWidth(true);
    }
    return titleLabel_;
}

const std::shared_ptr<ui::Label>& PXMTTitleValueVW::valueLabel() {
    if (!valueLabel_) {
        valueLabel_ = std::make_shared<ui::Label>();
        valueLabel_->setTextAlignment(ui::TextAlignment::right);
        valueLabel_->setFont(ui::Font::system(kLabelFontSize));
        valueLabel_->setTextColor(PXMThemeManager::sharedManager().titleColor);
        valueLabel_->setAdjustsFontSizeToFitWidth(true);
    }
    return valueLabel_;
}

// Replaces both texts together; an empty string for either one clears that label.
void PXMTTitleValueVW::setTitle(const std::string& title, const std::string& value) {
    titleLabel()->setText(title);
    valueLabel()->setText(value);
}

double PXMTTitleValueVW::titleLabelWidthPercent() { return config()->titleLabelWidhtPercent; }

void PXMTTitleValueVW::setTitleLabelWidthPercent(double percent) {
    // Stored before the check below, so a stacked view or a negative share still changes what
    // titleLabelWidthPercent returns, while the constraints stay as they were.
    config()->titleLabelWidhtPercent = percent;
    if (isVertical() || percent < 0) return;
    // Remaking discards the title's earlier constraints, so its left edge and vertical centre are
    // stated again along with the new width. In a view 300 wide with padding 4, a share of 0.4
    // makes the title 120 wide, from 4 to 124. In a subclass whose title was as wide as its text,
    // this call fixes the width instead.
    ui::ConstraintMaker::remakeConstraints(*titleLabel(), [&](ui::ConstraintMaker& make) {
        makeTitleLeftAndCenter(make);
        make.width().equalTo(widthAnchor(*this)).multipliedBy(percent);
    });
}

void PXMTTitleValueVW::makeTitleLeftAndCenter(ui::ConstraintMaker& make) {
    make.left().equalTo(*this).offset(config()->titleLabelXpadding);
    make.centerY().equalTo(*this);
}

void PXMTTitleValueVW::setupViews() {
    addSubview(titleLabel());
    addSubview(valueLabel());
    if (isVertical()) {
        titleLabel()->setTextAlignment(ui::TextAlignment::center);
        valueLabel()->setTextAlignment(ui::TextAlignment::center);
        // The view's horizontal centre line divides the two labels: at a height of 40 the title
        // fills 0 to 20 and the value 20 to 40, whatever their texts need.
        ui::ConstraintMaker::makeConstraints(*titleLabel(), [&](ui::ConstraintMaker& make) {
            make.left().right().top().equalTo(*this);
            make.bottom().equalTo(centerYAnchor(*this));
        });
        ui::ConstraintMaker::makeConstraints(*valueLabel(), [&](ui::ConstraintMaker& make) {
            make.top().equalTo(centerYAnchor(*this));
            make.left().right().equalTo(*titleLabel());
            make.bottom().equalTo(*this);
        });
        return;
    }
    // Side by side the view sets no height: whoever places it gives it one.
    ui::ConstraintMaker::makeConstraints(*titleLabel(), [&](ui::ConstraintMaker& make) {
        makeTitleLeftAndCenter(make);
        // With the default configuration and a width of 200, the title is 0.45 * 200 = 90 wide and
        // runs from 4 to 94.
        make.width().equalTo(widthAnchor(*this)).multipliedBy(config()->titleLabelWidhtPercent);
    });
    ui::ConstraintMaker::makeConstraints(*valueLabel(), [&](ui::ConstraintMaker& make) {
        // Tied to the title's right edge, so the value's start follows when the title's share
        // changes. This padding is read once here; altering it in the configuration later does not
        // move the label.
        make.left().equalTo(rightAnchor(*titleLabel())).offset(config()->valueLabelXpadding);
        make.right().equalTo(*this);
        make.centerY().equalTo(*this);
    });
}

// Runs after setupViews, so the alignments given here win over the centring that a stacked layout
// has just applied.
void PXMTTitleValueVW::applyStyle(const std::string& title, const ui::Font& titleFont, const ui::Color& titleColor,
                                  ui::TextAlignment titleAlign, const std::string& value, const ui::Font& valueFont,
                                  const ui::Color& valueColor, ui::TextAlignment valueAlign) {
    titleLabel()->setText(title);
    valueLabel()->setText(value);
    titleLabel()->setFont(titleFont);
    titleLabel()->setTextColor(titleColor);
    titleLabel()->setTextAlignment(titleAlign);
    valueLabel()->setFont(valueFont);
    valueLabel()->setTextColor(valueColor);
    valueLabel()->setTextAlignment(valueAlign);
}
