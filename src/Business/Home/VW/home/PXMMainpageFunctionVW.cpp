/*
 * Shows an icon with a title beneath it and turns a tap on the view into a call of a stored block.
 * create() constructs the view and then runs setup(), which adds the subviews and the tap
 * recognizer; the other methods rely on those subviews being there.
 */
#include "Business/Home/VW/home/PXMMainpageFunctionVW.h"

#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/kit/ImageView+RemoteImage.h"

namespace {

constexpr double kIconSize = 48;
constexpr double kIconTop = 15;
constexpr double kTitleGap = 6;
constexpr double kTitleInset = 5;
constexpr double kTitleMinHeight = 17;
constexpr double kFontSize = 13;

}  // namespace

std::shared_ptr<PXMMainpageFunctionVW> PXMMainpageFunctionVW::create(const ui::Rect& frame) {
    auto view = std::make_shared<PXMMainpageFunctionVW>(frame);
    // This cannot move into the constructor: setup() calls shared_from_this(), which works only
    // once a shared_ptr owns the view.
    view->setup();
    return view;
}

PXMMainpageFunctionVW::PXMMainpageFunctionVW(const ui::Rect& frame) : ui::View(frame) {}

void PXMMainpageFunctionVW::setup() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    imageV_ = std::make_shared<ui::ImageView>();
    addSubview(imageV_);
    titleL_ = std::make_shared<ui::Label>();
    titleL_->setFont(ui::Font::system(kFontSize));
    titleL_->setTextColor(theme.titleColor);
    titleL_->setTextAlignment(ui::TextAlignment::center);
    titleL_->setNumberOfLines(2);
    addSubview(titleL_);
    setUserInteractionEnabled(true);
    ui::ViewGestureRecognizers::add(
        shared_from_this(), std::make_shared<ui::TapGestureRecognizer>(core::weakCallback(
                                this, [](PXMMainpageFunctionVW& self, ui::GestureRecognizer&) {
                                    // The callback holds the view weakly, so the recognizer
                                    // attached to the view does not keep it alive. A tap before a
                                    // block is set does nothing.
                                    if (self.block_) self.block_();
                                })));
}

void PXMMainpageFunctionVW::setImageUrl(const std::optional<std::string>& url, const std::optional<std::string>& text) {
    ui::setRemoteImage(imageV_, url);
    titleL_->setText(text.value_or(""));
    setNeedsLayout();
}

void PXMMainpageFunctionVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().size.width;
    imageV_->setFrame(ui::Rect{(width - kIconSize) / 2, kIconTop, kIconSize, kIconSize});
    const double titleTop = kIconTop + kIconSize + kTitleGap;
    // The huge height leaves the measurement unlimited, so the result is what the text wants at
    // this width; the limits follow below.
    const double fitted = titleL_->sizeThatFits(ui::Size{width - 2 * kTitleInset, 1e6}).height;
    // The title starts at 15 + 48 + 6 = 69, which leaves 31 points in an entry 100 high. A
    // measured height of 16 is raised to 17, and one of 34 is cut to 31 so that the title stays
    // inside the entry.
    titleL_->setFrame(ui::Rect{kTitleInset, titleTop, width - 2 * kTitleInset,
                               std::min(std::max(fitted, kTitleMinHeight), bounds().size.height - titleTop)});
}
