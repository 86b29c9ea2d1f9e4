#include "Business/Other/Share/VC/PXMPassOnPosterVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Invite/VW/poster/PXMPosterVW1.h"
#include "Business/Other/Invite/VW/poster/PXMPosterVW2.h"
#include "Business/Other/Invite/VW/poster/PXMPosterVW3.h"
#include "Business/Other/Invite/VW/poster/PXMPosterVW4.h"
#include "Business/Other/Share/PXMShareTargets.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Snapshot.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/PhotoAlbum.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

namespace {

constexpr int kPosterPageTag = 1000;
constexpr double kPosterStripRowGap = 60;
constexpr double kPosterStripSideMargin = 25;
constexpr double kPosterStripTopMargin = 30;
constexpr double kPosterCounterLeft = 27;
constexpr double kPosterCounterHeight = 20;
constexpr double kPosterCounterRowGap = 30;
constexpr double kPosterSaveRight = 27;
constexpr double kPosterSaveHeight = 24;
constexpr double kPosterSaveExtraWidth = 28;

}  // namespace

PXMPassOnPosterVC::PXMPassOnPosterVC() { setModalPresentationStyle(ui::ModalPresentationStyle::overFullScreen); }

void PXMPassOnPosterVC::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::black(0.6));
    p_setupShareView();
    p_setupPosterData();
    // The strip comes last: it reports its first page, and the view is laid
    // out, as it loads.
    const auto& theme = PXMThemeManager::sharedManager();
    indexLabel_ = std::make_shared<ui::Label>();
    indexLabel_->setFont(ui::Font::system(14, ui::FontWeight::semibold));
    indexLabel_->setTextColor(theme.themeTextColor);
    view()->addSubview(indexLabel_);
    showIndex(0);

    saveButton_ = std::make_shared<ui::Button>();
    saveButton_->setTitle(BundleEx::localized("Btn_Save"), ui::ControlState::normal);
    saveButton_->setTitleColor(theme.titleColor, ui::ControlState::normal);
    saveButton_->titleLabel()->setFont(ui::Font::system(12));
    saveButton_->setImage(ui::Image::named("icon_share_save"), ui::ControlState::normal);
    saveButton_->setBackgroundColor(theme.backgroundColor);
    saveButton_->layer()->setCornerRadius(2);
    const ui::Size fitted = saveButton_->sizeThatFits({0, 0});
    saveButton_->setFrame({0, 0, fitted.width + kPosterSaveExtraWidth, kPosterSaveHeight});
    zt_horizontalCenterImageAndTitle(*saveButton_, 4);
    handleButtonSingleTapEvent(*saveButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMPassOnPosterVC& self, auto&&...) { self.p_saveAction(); }));
    view()->addSubview(saveButton_);
    p_setupPosterView();
}

void PXMPassOnPosterVC::p_setupShareView() {
    shareView_ = PXMPassOnVW::create();
    shareView_->setUnshareBlock(core::weakCallback(this, [](PXMPassOnPosterVC& self) {
        self.dismissViewController(false, nullptr);
    }));
    shareView_->setShareBlock(core::weakCallback(this, [](PXMPassOnPosterVC& self, uint64_t type) {
        self.p_shareAction(type);
    }));
    view()->addSubview(shareView_);
}

void PXMPassOnPosterVC::p_setupPosterData() {
    const std::shared_ptr<PXMPosterVW> inOrder[] = {
        PXMPosterVW::initWithModel<PXMPosterVW3>(infoModel),
        PXMPosterVW::initWithModel<PXMPosterVW4>(infoModel),
        PXMPosterVW::initWithModel<PXMPosterVW2>(infoModel),
        PXMPosterVW::initWithModel<PXMPosterVW1>(infoModel),
    };
    for (const auto& poster : inOrder) {
        poster->codeView()->setLink(inviteAddress);
        poster->setTag(kPosterPageTag);
        posters_.push_back(poster);
    }
}

void PXMPassOnPosterVC::p_setupPosterView() {
    posterView_ = ui::PagedFlowView::create({0, 0, zt_shorterSide(), PXMPosterVW::kHeight});
    posterView_->setBackgroundColor(ui::Color::clear());
    posterView_->setIsOpenAutoScroll(false);
    posterView_->setMinimumPageAlpha(0);
    posterView_->setLeftRightMargin(kPosterStripSideMargin);
    posterView_->setTopBottomMargin(kPosterStripTopMargin);
    const auto self = std::static_pointer_cast<PXMPassOnPosterVC>(shared_from_this());
    posterView_->setDataSource(self);
    posterView_->setDelegate(self);
    view()->addSubview(posterView_);
    posterView_->reloadData();
}

void PXMPassOnPosterVC::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    const ui::Size size = view()->bounds().size;
    const ui::Size row = shareView_->frame().size;
    const double rowTop = size.height - row.height;
    shareView_->setFrame({0, rowTop, row.width, row.height});
    posterView_->setFrame({0, rowTop - kPosterStripRowGap - PXMPosterVW::kHeight, size.width, PXMPosterVW::kHeight});
    const double counterTop = rowTop - kPosterCounterRowGap - kPosterCounterHeight;
    indexLabel_->setFrame({kPosterCounterLeft, counterTop, size.width / 2, kPosterCounterHeight});
    const ui::Size save = saveButton_->frame().size;
    saveButton_->setFrame({size.width - kPosterSaveRight - save.width,
                           counterTop + (kPosterCounterHeight - save.height) / 2, save.width, save.height});
}

int PXMPassOnPosterVC::numberOfPagesInFlowView(ui::PagedFlowView&) { return static_cast<int>(posters_.size()); }

std::shared_ptr<ui::View> PXMPassOnPosterVC::cellForPageAtIndex(ui::PagedFlowView& flowView, int index) {
    auto cell = flowView.dequeueReusablePage();
    if (!cell) {
        cell = std::make_shared<ui::View>();
        cell->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    }
    if (const auto old = cell->viewWithTag(kPosterPageTag); old && old != cell) old->removeFromSuperview();
    const auto& poster = posters_.at(static_cast<std::size_t>(index));
    poster->setFrame({0, 0, PXMPosterVW::kWidth, PXMPosterVW::kHeight});
    cell->addSubview(poster);
    return cell;
}

ui::Size PXMPassOnPosterVC::sizeForPageInFlowView(ui::PagedFlowView&) {
    return {PXMPosterVW::kWidth, PXMPosterVW::kHeight};
}

void PXMPassOnPosterVC::didScrollToPage(ui::PagedFlowView&, int index) { showIndex(index); }

void PXMPassOnPosterVC::showIndex(int index) {
    indexLabel_->setText(BundleEx::localized("Poster") + " " + std::to_string(index + 1) + "/" +
                         std::to_string(posters_.size()));
}

ui::ImagePtr PXMPassOnPosterVC::currentPoster() const {
    const int index = posterView_->currentPageIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= posters_.size()) return nullptr;
    return zt_snapshot(*posters_[static_cast<std::size_t>(index)]);
}

void PXMPassOnPosterVC::p_saveAction() {
    const auto picture = currentPoster();
    auto png = picture ? picture->pngData() : std::vector<uint8_t>();
    if (png.empty()) return;
    // Success is said only once the album has the poster.
    core::PhotoAlbum::shared().savePNG(
        std::move(png), core::weakCallback(this, [](PXMPassOnPosterVC& self, const std::optional<std::string>& error) {
            showHUDMessage(*self.view(), error ? *error : BundleEx::localized("Msg_Successful"));
        }));
}

void PXMPassOnPosterVC::p_shareAction(uint64_t type) { sharePictureToTarget(*this, type, currentPoster()); }
