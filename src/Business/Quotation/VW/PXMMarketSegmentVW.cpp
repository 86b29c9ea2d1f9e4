/*
 * Builds a segmented control with an opaque text line stretched over the same bounds, and shows
 * one or the other. create() constructs the view and then sets up its children; a change of
 * segment goes through p_onSegmentChanged(), which turns the index into a title and hands it to
 * block. With an empty title list no children are made, so the setters test for the text line
 * before they use it.
 */
#include "Business/Quotation/VW/PXMMarketSegmentVW.h"

#include "Business/Common/View/PXMLabel.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/layout/ConstraintMaker.h"

namespace {

constexpr double kSegmentCornerRadius = 4;
constexpr double kSegmentTitleFontSize = 12;
const ui::Color kSegmentTextColor = ui::Color::rgb255(46, 53, 75);

}  // namespace

// The children are made after make_shared, not in the constructor, because the weak callback to
// this view needs an object that a shared_ptr already owns.
std::shared_ptr<PXMMarketSegmentVW> PXMMarketSegmentVW::create(const ui::Rect& frame, std::vector<std::string> titles) {
    auto view = std::make_shared<PXMMarketSegmentVW>(Key{}, frame, std::move(titles));
    view->p_setupViews();
    return view;
}

PXMMarketSegmentVW::PXMMarketSegmentVW(Key, const ui::Rect& frame, std::vector<std::string> titles)
    : ui::View(frame), titles_(std::move(titles)) {}

void PXMMarketSegmentVW::p_setupViews() {
    // With no titles, segment_ and textLabel_ stay null for the life of the view, even if
    // setTitles() supplies some later.
    if (titles_.empty()) return;
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    setCorner(*this, kSegmentCornerRadius);

    segment_ = std::make_shared<ui::SegmentedControl>(titles_);
    segment_->setBackgroundColor(theme.backgroundColor);
    // Selected before the target is attached, so the starting choice is not reported through
    // block.
    segment_->setSelectedSegmentIndex(0);
    segment_->setTitleTextAttributes(
        ui::TextAttributes{.font = CommonKit::numberFontWithFontName("Roboto-Regular", kSegmentTitleFontSize),
                           .foregroundColor = theme.subtitleColor},
        ui::ControlState::normal);
    segment_->setTitleTextAttributes(
        ui::TextAttributes{.font = CommonKit::numberFontWithFontName("Roboto-Bold", kSegmentTitleFontSize),
                           .foregroundColor = theme.titleColor},
        ui::ControlState::selected);
    segment_->addTarget(
        core::weakCallback(this, [](PXMMarketSegmentVW& view, ui::Control&) { view.p_onSegmentChanged(); }),
        ui::ControlEvents::valueChanged);
    addSubview(segment_);
    ui::ConstraintMaker::makeConstraints(*segment_, [this](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });

    textLabel_ = PXMLabel::labelWithInset(ui::EdgeInsets{0, 10, 0, 10}, "", kSegmentTextColor,
                                          ui::Font::system(11, ui::FontWeight::medium), ui::TextAlignment::left);
    textLabel_->setBackgroundColor(theme.backgroundColor);
    textLabel_->setAdjustsFontSizeToFitWidth(true);
    textLabel_->setHidden(true);
    // Added after the segments and given the same edges, so when shown its background covers them.
    addSubview(textLabel_);
    ui::ConstraintMaker::makeConstraints(*textLabel_,
                                         [this](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });
}

// The flag is kept even when there is no text line, so showText() still returns what was asked
// for.
void PXMMarketSegmentVW::setShowText(bool show) {
    showText_ = show;
    if (textLabel_) textLabel_->setHidden(!show);
}

void PXMMarketSegmentVW::updateAttributeText(const ui::AttributedString& text) {
    if (textLabel_) textLabel_->setAttributedText(text);
}

void PXMMarketSegmentVW::p_onSegmentChanged() {
    const int index = segment_->selectedSegmentIndex();
    // titles_ can be replaced while the segments stay as built, so the index is checked against
    // the current list: with three segments and two titles, choosing index 2 reports nothing.
    if (!block || index < 0 || index >= static_cast<int>(titles_.size())) return;
    block(titles_[static_cast<std::size_t>(index)]);
}
