#pragma once

#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegateFlowLayout.h"
#include "ui/view/View.h"

#include <memory>
#include <vector>

struct PXMCouponsDTO;
namespace ui {
class CollectionView;
class ImageView;
class Label;
}  // namespace ui

// The invitee's coupons of the referral programme: a white card titled
// "Invite_Friends_Cash_Avaliable_Coupons" over a two-column grid of coupon
// tiles. A tile waiting for its condition opens the coupon's action address
// once the invitee is bound (and asks to bind first otherwise); a claimable
// one is claimed with a live account, or starts the live-account opening.
// The card keeps its own copies of the coupons: a claim turns its copy to
// received in place and tells nobody. It is as wide as the screen's shorter
// side and grid height + 83 high.
class PXMEnticeeCouponsVW : public ui::View,
                            public ui::CollectionViewDataSource,
                            public ui::CollectionViewDelegateFlowLayout {
public:
    using Coupon = std::shared_ptr<PXMCouponsDTO>;
    // Everything of the card but its grid: margins, icon and title.
    static constexpr double kChromeHeight = 83;

    static std::shared_ptr<PXMEnticeeCouponsVW> initWithBind(bool isBind, const std::vector<PXMCouponsDTO>& coupons);

    // The grid's height: one pair's tile height per row, without the spacing.
    static double gridHeight(const std::vector<Coupon>& coupons);

    bool isBind() const { return isBind_; }
    const std::vector<Coupon>& datas() const { return datas_; }
    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }

    void layoutSubviews() override;

    // ui::CollectionViewDataSource overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    // ui::CollectionViewDelegateFlowLayout overrides:
    std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView, ui::CollectionViewLayout& layout,
                                                   const ui::IndexPath& indexPath) override;

private:
    friend class PXMEnticeeCouponsVWTestAccess;

    static ui::Size pairSize(const std::vector<Coupon>& coupons, std::size_t index);
    void p_setupViews();
    void p_openAction(const PXMCouponsDTO& coupon) const;
    void p_receive(const Coupon& coupon);

    bool isBind_ = false;
    std::vector<Coupon> datas_;
    double gridHeight_ = 0;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::CollectionView> collection_;
};
