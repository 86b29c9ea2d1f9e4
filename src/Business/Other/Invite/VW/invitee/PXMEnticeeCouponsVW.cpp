/*
 * Shows an invitee's coupons two to a row in a rounded card and carries out what their buttons ask
 * for. The coupons are copied once into shared objects, which the cells and their callbacks then
 * use, so a successful claim changes one object and a reload makes it visible. The view works out
 * its own height from the coupons during set-up and acts as the collection's data source and
 * delegate. A button leads either to the coupon's action address or to a claim over the network,
 * each behind its own account check.
 */
#include "Business/Other/Invite/VW/invitee/PXMEnticeeCouponsVW.h"

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Invite/VW/invitee/PXMEnticeeCouponsCL.h"
#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"
#include "Business/User/Coupon/Network/PXMCouponsNetwork.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kCouponsMargin = 12;
constexpr double kCouponsIconLeft = 15;
constexpr double kCouponsIconTop = 17;
constexpr double kCouponsIconSide = 18;
constexpr double kCouponsTitleGap = 4;
constexpr double kCouponsSpacing = 12;

}  // namespace

std::shared_ptr<PXMEnticeeCouponsVW> PXMEnticeeCouponsVW::initWithBind(bool isBind,
                                                                       const std::vector<PXMCouponsDTO>& coupons) {
    // The binding flag and the coupons are stored before set-up, which computes the grid's height
    // from them. Set-up also calls shared_from_this, so it can't run in the constructor, before a
    // shared pointer owns the view.
    auto view = std::make_shared<PXMEnticeeCouponsVW>();
    view->isBind_ = isBind;
    for (const PXMCouponsDTO& coupon : coupons) view->datas_.push_back(std::make_shared<PXMCouponsDTO>(coupon));
    view->p_setupViews();
    return view;
}

ui::Size PXMEnticeeCouponsVW::pairSize(const std::vector<Coupon>& coupons, std::size_t index) {
    // Rounds down to the row's first tile, so both tiles of a row get the same size: index 3 gives
    // 2 and pairs coupons 2 and 3. With three coupons, index 2 has no partner and is measured
    // against itself. The list must not be empty, as at() throws then.
    const std::size_t first = index - index % 2;
    const PXMCouponsDTO& model1 = *coupons.at(first);
    const PXMCouponsDTO& model2 = first + 1 < coupons.size() ? *coupons[first + 1] : model1;
    return PXMEnticeeCouponsCL::itemSizeWithModel1(model1, model2);
}

double PXMEnticeeCouponsVW::gridHeight(const std::vector<Coupon>& coupons) {
    // Without coupons the height of one default tile is used, since pairSize can't be called on an
    // empty list.
    if (coupons.empty()) return PXMEnticeeCouponsCL::collectionViewCellItemSize().height;
    double height = 0;
    // A step of 2 counts each row once: three coupons add the heights at 0 and 2.
    for (std::size_t index = 0; index < coupons.size(); index += 2) height += pairSize(coupons, index).height;
    return height;
}

void PXMEnticeeCouponsVW::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(ui::Color::fromRgbValue(0xF2F2F2));
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(4);
    container_->setClipsToBounds(true);
    addSubview(container_);
    imageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_invitee_coupon"));
    container_->addSubview(imageView_);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Invite_Friends_Cash_Avaliable_Coupons"));
    titleLabel_->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::left);
    container_->addSubview(titleLabel_);
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::vertical);
    layout->setMinimumLineSpacing(kCouponsSpacing);
    layout->setMinimumInteritemSpacing(kCouponsSpacing);
    collection_ = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collection_->setBackgroundColor(theme.backgroundColor);
    // The class is registered under the identifier that cellForItemAtIndexPath asks for, which is
    // what makes the unchecked cast there valid.
    PXMBaseCVCL::registerCellClass<PXMEnticeeCouponsCL>(*collection_);
    const auto self = std::static_pointer_cast<PXMEnticeeCouponsVW>(shared_from_this());
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    container_->addSubview(collection_);
    // Kept for layoutSubviews, which gives the collection this height; the view's own frame adds
    // the card's surroundings to it.
    gridHeight_ = gridHeight(datas_);
    setFrame({0, 0, zt_shorterSide(), gridHeight_ + kChromeHeight});
}

void PXMEnticeeCouponsVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double cardWidth = bounds().width() - 2 * kCouponsMargin;
    container_->setFrame({kCouponsMargin, kCouponsMargin, cardWidth, bounds().height() - 2 * kCouponsMargin});
    imageView_->setFrame({kCouponsIconLeft, kCouponsIconTop, kCouponsIconSide, kCouponsIconSide});
    const ui::Size title = titleLabel_->intrinsicContentSize();
    const double titleLeft = imageView_->frame().maxX() + kCouponsTitleGap;
    // The title is centred on the icon and cut to the card's room: in a view 375 wide the card is
    // 351, the title starts at 37 and may be 302 wide.
    titleLabel_->setFrame({titleLeft, imageView_->frame().midY() - title.height / 2,
                           std::min(title.width, std::max(0.0, cardWidth - titleLeft - kCouponsMargin)), title.height});
    // At the same width the collection is 327 wide, just enough for two tiles of 157.5 and the gap
    // of 12. Less would push the second tile to a row of its own.
    collection_->setFrame({kCouponsMargin, imageView_->frame().maxY() + kCouponsMargin,
                           cardWidth - 2 * kCouponsMargin, gridHeight_});
}

int PXMEnticeeCouponsVW::numberOfItemsInSection(ui::CollectionView&, int) { return static_cast<int>(datas_.size()); }

std::optional<ui::Size> PXMEnticeeCouponsVW::sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                                    const ui::IndexPath& indexPath) {
    return pairSize(datas_, static_cast<std::size_t>(indexPath.row));
}

std::shared_ptr<ui::CollectionViewCell> PXMEnticeeCouponsVW::cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                                   const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMEnticeeCouponsCL>(collectionView.dequeueReusableCell(
        PXMBaseCVCL::collectionViewCellID<PXMEnticeeCouponsCL>(), indexPath));
    const Coupon coupon = datas_.at(static_cast<std::size_t>(indexPath.row));
    cell->setModel(coupon);
    // Both blocks are set anew each time because cells are reused for other coupons. They hold the
    // coupon strongly but the card weakly, as the card owns the collection and so, through its
    // cells, these blocks.
    cell->initBlock = [weak = core::weakSelf(this), coupon] {
        if (const auto card = weak.lock()) card->p_openAction(*coupon);
    };
    cell->receiveBlock = [weak = core::weakSelf(this), coupon] {
        if (const auto card = weak.lock()) card->p_receive(coupon);
    };
    return cell;
}

void PXMEnticeeCouponsVW::p_openAction(const PXMCouponsDTO& coupon) const {
    // Only a bound invitee is taken to the coupon's address; others are told to bind first.
    if (isBind_) {
        PXMRouter::openURLString(coupon.actionAddress);
        return;
    }
    if (const auto top = CommonKit::currentViewController()) {
        showHUDMessage(*top->view(), BundleEx::localized("Invite_Friends_Cash_Bind_First"));
    }
}

void PXMEnticeeCouponsVW::p_receive(const Coupon& coupon) {
    PXMMetaTraderACTManager& accounts = PXMMetaTraderACTManager::shardManager();
    // Claiming needs a live account. Without one the tap starts opening an account and no claim is
    // sent, so the coupon keeps its status.
    if (accounts.status() != PXMMetaTraderACTManager::kStatusLive) {
        accounts.doOpenLiveAccoutOnController(CommonKit::currentNavigationViewController());
        return;
    }
    // This controller is held until the answer comes, so the loading sign is removed from the view
    // it was put on, even if another page is in front by then.
    const auto top = CommonKit::currentViewController();
    if (!top) return;
    showHUDLoading(*top->view());
    PXMCouponsNetwork::getRedPacketWithId(
        coupon->redPackageId, [weak = core::weakSelf(this), coupon, top](const PXMResponseResult& result) {
            // Removed before the result is looked at, so success and refusal both clear it.
            dismissHUDLoading(*top->view());
            // A refused claim leaves the coupon claimable, and says why.
            if (!result.isSuccess()) {
                showHUDMessage(*top->view(), result.refusalMessage());
                return;
            }
            // The shared coupon is updated even if the card has gone; the card is needed only for
            // the reload, which fills the cells again from the changed status.
            coupon->status = "RECEIVED";
            if (const auto card = weak.lock()) card->collection_->reloadData();
        });
}
