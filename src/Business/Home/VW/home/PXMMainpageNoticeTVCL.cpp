/*
 * Builds a list cell with a bell and a one-line rolling ticker fed from a stored vector of
 * notices. pxm_initUI has to run before setNotices, layoutSubviews or
 * adjustWhenControllerViewWillAppera, since these use the views it creates without a null check.
 * The ticker is given just a count; it asks back for text by index and reports a tap by index, so
 * both callbacks look the notice up in notices_ at that moment.
 */
#include "Business/Home/VW/home/PXMMainpageNoticeTVCL.h"

#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/RollingCycleView.h"

namespace {

constexpr const char* kBackgroundColor = "F5F9FF";
constexpr const char* kTextColor = "0091FF";
constexpr double kBellSize = 20;
constexpr double kBellLeft = 16;
constexpr double kTextGap = 8;
constexpr double kTextRight = 15;
constexpr double kTextHeight = 17;
constexpr double kMainpageNoticeFontSize = 13;

// One line of the ticker: the title, cut at the end.
std::shared_ptr<ui::View> makeItem() {
    auto label = std::make_shared<ui::Label>();
    label->setFont(ui::Font::system(kMainpageNoticeFontSize));
    label->setTextColor(*ui::Color::fromHex(kTextColor));
    label->setTextAlignment(ui::TextAlignment::left);
    label->setNumberOfLines(1);
    label->setLineBreakMode(ui::LineBreakMode::truncatingTail);
    return label;
}

}  // namespace

void PXMMainpageNoticeTVCL::pxm_initUI() {
    contentView()->setBackgroundColor(*ui::Color::fromHex(kBackgroundColor));
    bell_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_home_notice"));
    contentView()->addSubview(bell_);
    // The ticker's roll timer can outlive a cell the list has let go.
    noticeView_ = ui::RollingCycleView::create(
        kRollIntervalMs, makeItem, core::weakCallback(this, [](PXMMainpageNoticeTVCL& self, ui::View& item, int index) {
            // The index comes from the ticker while setNotices can replace the vector, so it is
            // checked first: with 3 notices, 0 to 2 pass. Any other index leaves the item as it
            // was.
            if (index < 0 || index >= static_cast<int>(self.notices_.size())) return;
            const auto& notice = self.notices_[static_cast<std::size_t>(index)];
            // The cast holds because makeItem, given to this same ticker, returns a label. A
            // notice without a title sets an empty text, so no earlier title stays on the line.
            static_cast<ui::Label&>(item).setText(notice.title.value_or(""));
        }));
    noticeView_->setTapHandler(core::weakCallback(this, [](PXMMainpageNoticeTVCL& self, int index) {
        self.openNoticeAt(index);
    }));
    contentView()->addSubview(noticeView_);
}

void PXMMainpageNoticeTVCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    const double centreY = bounds.size.height / 2;
    bell_->setFrame(ui::Rect{kBellLeft, centreY - kBellSize / 2, kBellSize, kBellSize});
    // The text starts at 16 + 20 + 8 = 44; in a cell 375 wide it gets 375 - 44 - 15 = 316 points.
    const double textLeft = kBellLeft + kBellSize + kTextGap;
    noticeView_->setFrame(
        ui::Rect{textLeft, centreY - kTextHeight / 2, bounds.size.width - textLeft - kTextRight, kTextHeight});
}

void PXMMainpageNoticeTVCL::setNotices(std::vector<PXMMainpageNoticeDTO> notices) {
    // The vector is replaced before the count is passed on, so an item filled during setItemCount
    // already reads the new notices.
    notices_ = std::move(notices);
    noticeView_->setItemCount(static_cast<int>(notices_.size()));
}

void PXMMainpageNoticeTVCL::adjustWhenControllerViewWillAppera() { noticeView_->adjustWhenControllerViewWillAppear(); }

void PXMMainpageNoticeTVCL::openNoticeAt(int index) const {
    if (index < 0 || index >= static_cast<int>(notices_.size())) return;
    const auto& link = notices_[static_cast<std::size_t>(index)].link;
    if (link && !link->empty()) PXMRouter::openURLString(link);
}
