/*
 * Runs a gallery of three posters in a paging scroll view that is exactly one poster large, so its
 * visible part is also the picture that is saved or shared. Swipes and arrows both move the
 * content offset; scrollViewDidScroll derives page_ from it and updates the page control and
 * arrows. Share switches the screen into a second state, marked by shareView_ being visible, in
 * which paging is off and the other controls are hidden. Nothing here switches back: the row's
 * cancel dismisses the whole gallery.
 */
#include "Business/Other/Share/VC/PXMPosterDisplayViewController.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Invite/VW/poster/PXMPosterVW1.h"
#include "Business/Other/Invite/VW/poster/PXMPosterVW3.h"
#include "Business/Other/Invite/VW/poster/PXMPosterVW4.h"
#include "Business/Other/Share/PXMShareTargets.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIButton+Kelvaro.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Snapshot.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/PXMPhotoAlbumSaver.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/PageControl.h"
#include "ui/scroll/ScrollView.h"

#include <cmath>

namespace {

// The page control lies inside this gap: 20 below the poster and 30 high, it leaves 20 above the
// buttons.
constexpr double kGalleryPosterGap = 70;
constexpr double kGalleryPageGap = 20;
constexpr double kGalleryPageHeight = 30;
constexpr double kGalleryArrowInset = 3;
constexpr double kGalleryArrowSide = 44;
constexpr double kGalleryButtonBottom = 54;
constexpr double kGalleryButtonImage = 48;
constexpr double kGalleryButtonSpacing = 16;
constexpr double kGalleryButtonWidth = 120;

}  // namespace

PXMPosterDisplayViewController::PXMPosterDisplayViewController() {
    // Set at construction because the style has to be known when the controller is presented. It
    // leaves the calling screen in place, to show through the dimmed background.
    setModalPresentationStyle(ui::ModalPresentationStyle::overFullScreen);
}

void PXMPosterDisplayViewController::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    setupViews();
}

void PXMPosterDisplayViewController::setupViews() {
    view()->setBackgroundColor(ui::Color::black(0.6));
    // Paging moves by the scroll view's own width, so that width must stay one poster's;
    // viewDidLayoutSubviews moves the view but keeps this size.
    scrollView_ = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, PXMPosterVW::kWidth, PXMPosterVW::kHeight});
    scrollView_->setPagingEnabled(true);
    scrollView_->setShowsHorizontalScrollIndicator(false);
    scrollView_->setShowsVerticalScrollIndicator(false);
    scrollView_->setContentSize({PXMPosterVW::kWidth * kPosterCount, PXMPosterVW::kHeight});
    const std::shared_ptr<PXMPosterVW> posters[kPosterCount] = {
        PXMPosterVW::initWithModel<PXMPosterVW3>(infoModel),
        PXMPosterVW::initWithModel<PXMPosterVW4>(infoModel),
        PXMPosterVW::initWithModel<PXMPosterVW1>(infoModel),
    };
    // Posters stand side by side without gaps: at a width of 325 they start at 0, 325 and 650,
    // which makes page times width the offset of a page.
    for (int index = 0; index < kPosterCount; ++index) {
        const auto& poster = posters[index];
        poster->codeView()->setLink(inviteAddress);
        poster->setFrame({PXMPosterVW::kWidth * index, 0, PXMPosterVW::kWidth, PXMPosterVW::kHeight});
        scrollView_->addSubview(poster);
    }
    // From here on a scroll reaches scrollViewDidScroll, which uses the page control, the arrows
    // and the share row. The rest of the setup creates those, so it must not move the offset.
    scrollView_->setDelegate(std::dynamic_pointer_cast<ui::ScrollViewDelegate>(shared_from_this()));
    view()->addSubview(scrollView_);

    pageControl_ = std::make_shared<ui::PageControl>();
    pageControl_->setNumberOfPages(kPosterCount);
    pageControl_->setCurrentPage(0);
    pageControl_->setPageIndicatorImage(zt_imageWithPureColor(ui::Color::rgb255(211, 211, 211), {10, 2}));
    view()->addSubview(pageControl_);

    // Both arrows differ only in image and action. The member pointer is captured by value because
    // the callback outlives this function, and the controller is held weakly because it owns the
    // button.
    const auto arrow = [this](const char* imageName, void (PXMPosterDisplayViewController::*action)()) {
        auto button = std::make_shared<ui::Button>();
        button->setImage(ui::Image::named(imageName), ui::ControlState::normal);
        button->addTarget(core::weakCallback(this, [action](PXMPosterDisplayViewController& self, auto&&...) {
                              (self.*action)();
                          }),
                          ui::ControlEvents::touchUpInside);
        view()->addSubview(button);
        return button;
    };
    previousButton_ = arrow("icon_poster_previous", &PXMPosterDisplayViewController::previousPage);
    previousButton_->setIdentifier("posterPrevious");
    // The gallery opens on page 0, which has no page before it; scrollViewDidScroll decides from
    // the first movement on.
    previousButton_->setHidden(true);
    nextButton_ = arrow("icon_poster_next", &PXMPosterDisplayViewController::nextPage);
    nextButton_->setIdentifier("posterNext");

    downloadButton_ = makeActionButton("icon_invite_download", "Save_Images", &PXMPosterDisplayViewController::save);
    shareButton_ = makeActionButton("icon_invite_share", "Poster_Share_To", &PXMPosterDisplayViewController::share);
    // Added last, so that the row lies above the other views once share() shows it.
    setupShareView();
}

std::shared_ptr<ui::Button> PXMPosterDisplayViewController::makeActionButton(
    const char* imageName, const char* titleKey, void (PXMPosterDisplayViewController::*action)()) {
    auto button = createACustomStyleButtonWith(
        BundleEx::localized(titleKey), ui::Color::white(), ui::Font::system(14),
        core::weakCallback(this, [action](PXMPosterDisplayViewController& self, auto&&...) { (self.*action)(); }));
    button->setImage(ui::Image::named(imageName), ui::ControlState::normal);
    view()->addSubview(button);
    return button;
}

// The row is made up front and kept hidden, since layout reads its frame and scrollViewDidScroll
// reads its hidden flag before anybody taps Share.
void PXMPosterDisplayViewController::setupShareView() {
    shareView_ = PXMPassOnVW::create();
    shareView_->setHidden(true);
    shareView_->setUnshareBlock(core::weakCallback(this, [](PXMPosterDisplayViewController& self) {
        self.dismissViewController(false, nullptr);
    }));
    shareView_->setShareBlock(core::weakCallback(this, [](PXMPosterDisplayViewController& self, uint64_t type) {
        self.p_shareAction(type);
    }));
    view()->addSubview(shareView_);
}

void PXMPosterDisplayViewController::viewDidLayoutSubviews() {
    PXMBaseVC::viewDidLayoutSubviews();
    const ui::Size size = view()->bounds().size;
    const double centre = size.width / 2;
    // Taken from the shorter side of the screen, not the view's width, so the two buttons stay
    // equally far apart when the view is wider. At 375 for both, their centres are 93.75 and
    // 281.25.
    const double quarter = zt_shorterSide() / 4;
    const double buttonHeight = ui::Font::system(14).lineHeight() + kGalleryButtonSpacing + kGalleryButtonImage;
    // Everything is placed upward from the bottom edge: first the buttons, then the poster above
    // them, then page control and arrows relative to the poster.
    const double buttonTop = size.height - kGalleryButtonBottom - buttonHeight;
    for (const auto& [button, x] : {std::pair{downloadButton_, centre - quarter}, std::pair{shareButton_, centre + quarter}}) {
        button->setFrame({x - kGalleryButtonWidth / 2, buttonTop, kGalleryButtonWidth, buttonHeight});
        adjustAt(*button, KelvaroTitlePosition::bottom, kGalleryButtonSpacing);
    }
    const double posterTop = buttonTop - kGalleryPosterGap - PXMPosterVW::kHeight;
    scrollView_->setFrame({centre - PXMPosterVW::kWidth / 2, posterTop, PXMPosterVW::kWidth, PXMPosterVW::kHeight});
    pageControl_->setFrame({0, posterTop + PXMPosterVW::kHeight + kGalleryPageGap, size.width, kGalleryPageHeight});
    // Centres the arrow on the poster's height: (536 - 44) / 2 puts it 246 below the poster's top.
    const double arrowTop = posterTop + (PXMPosterVW::kHeight - kGalleryArrowSide) / 2;
    previousButton_->setFrame({kGalleryArrowInset, arrowTop, kGalleryArrowSide, kGalleryArrowSide});
    nextButton_->setFrame({size.width - kGalleryArrowInset - kGalleryArrowSide, arrowTop, kGalleryArrowSide,
                           kGalleryArrowSide});
    const ui::Size row = shareView_->frame().size;
    shareView_->setFrame({0, size.height - row.height, row.width, row.height});
}

void PXMPosterDisplayViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
    const double width = scrollView.bounds().size.width;
    // Without a width there is no page to work out, and the division below needs one.
    if (width <= 0) return;
    // Rounds to the nearest page, so the page changes halfway through a swipe: at a width of 325,
    // offset 160 is still page 0 and 170 is page 1.
    page_ = static_cast<int>(std::floor(scrollView.contentOffset().x / width + 0.5));
    pageControl_->setCurrentPage(page_);
    // A scroll may still be running when Share is tapped; without this return it would bring the
    // arrows back beside the share row.
    if (!shareView_->isHidden()) return;
    previousButton_->setHidden(page_ <= 0);
    nextButton_->setHidden(page_ >= kPosterCount - 1);
}

// Only starts the animated move by one page width; page_ follows through scrollViewDidScroll.
// There is no range check here or in nextPage: the arrows are hidden on the end pages instead.
void PXMPosterDisplayViewController::previousPage() {
    const ui::Point offset = scrollView_->contentOffset();
    scrollView_->setContentOffset({offset.x - scrollView_->bounds().size.width, offset.y}, true);
}

void PXMPosterDisplayViewController::nextPage() {
    const ui::Point offset = scrollView_->contentOffset();
    scrollView_->setContentOffset({offset.x + scrollView_->bounds().size.width, offset.y}, true);
}

// Draws what the scroll view shows at its current offset. Arrows, page control and buttons are its
// siblings, not its subviews, and so stay out of the picture.
ui::ImagePtr PXMPosterDisplayViewController::posterImage() const { return zt_snapshot(*scrollView_); }

void PXMPosterDisplayViewController::save() {
    // The gallery closes, and says so, only once the album has the poster.
    PXMPhotoAlbumSaver::savePicture(
        posterImage(),
        core::weakCallback(this, [](PXMPosterDisplayViewController& self, const std::optional<std::string>& failure) {
            // A failure carries the text to show, and the gallery stays open so that the user can
            // try again.
            if (failure) {
                showHUDMessage(*self.view(), *failure);
                return;
            }
            // The message waits for the dismissal and goes to whichever controller is on top by
            // then, as the gallery's own view is leaving the screen.
            self.dismissViewController(false, [] {
                if (const auto top = CommonKit::currentViewController(); top && top->view()) {
                    showHUDMessage(*top->view(), BundleEx::localized("Msg_Successful"));
                }
            });
        }));
}

void PXMPosterDisplayViewController::share() {
    shareView_->setHidden(false);
    // The casts give the list one element type, which a braced list of different pointer types
    // would lack.
    for (const auto& shown : {std::static_pointer_cast<ui::View>(pageControl_), std::static_pointer_cast<ui::View>(previousButton_),
                              std::static_pointer_cast<ui::View>(nextButton_),
                              std::static_pointer_cast<ui::View>(downloadButton_),
                              std::static_pointer_cast<ui::View>(shareButton_)}) {
        shown->setHidden(true);
    }
    // Holds the offset still, so that each tap on a target draws the poster Share was tapped for.
    scrollView_->setScrollEnabled(false);
}

void PXMPosterDisplayViewController::p_shareAction(uint64_t type) { sharePictureToTarget(*this, type, posterImage()); }
