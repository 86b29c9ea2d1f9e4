/*
 * Turns the thumbnail row into a large banner row by rearranging the inherited views instead of
 * making new ones. The parent's pxm_initUI runs first and creates everything, then the constraints
 * are replaced here. Filling stays with the parent's setModel, which stores the item and then
 * calls the virtual handleImage, so the picture choice below sees the new model.
 */
#include "Business/Home/VW/news/PXMNewsBigImageTableViewCell.h"

#include "Extension/UIView+Layout.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kNewsBannerSide = 20;
constexpr double kNewsBannerTop = 5;
constexpr double kNewsBannerHeight = 146;
constexpr double kNewsBannerTitleTop = 13;
constexpr double kNewsBannerTitleHeight = 20;
constexpr double kNewsBannerCounterHeight = 16;
constexpr double kNewsBannerBottom = 10;
constexpr double kNewsBannerSeeRight = 90;

}  // namespace

void PXMNewsBigImageTableViewCell::pxm_initUI() {
    PXMNewsImageTableViewCell::pxm_initUI();
    ui::View& content = *contentView();
    // The separator is hidden rather than removed, so line() still returns a view.
    line()->setHidden(true);
    // From top to bottom in a row 220 high: the banner takes 5 to 151, the title 164 to 184 and
    // the counters 194 to 210, which leaves 10 points below. A change to one height has to be
    // balanced against the others.
    gpt_recreateMasonries(*coverImageView(), [&content](ui::ConstraintMaker& make) {
        make.top().equalTo(content).offset(kNewsBannerTop);
        make.left().right().equalTo(content).inset(kNewsBannerSide);
        make.height().equalTo(kNewsBannerHeight);
    });
    titleL()->setFont(ui::Font::system(16, ui::FontWeight::medium));
    titleL()->setNumberOfLines(1);
    gpt_recreateMasonries(*titleL(), [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*coverImageView());
        make.top().equalTo(ui::bottomAnchor(*coverImageView())).offset(kNewsBannerTitleTop);
        make.height().equalTo(kNewsBannerTitleHeight);
    });
    // The inherited left constraint has to go: with a right edge added to it, the button would be
    // stretched between the two instead of sitting at the right.
    gpt_recreateMasonries(*likeB(), [&content](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kNewsBannerSide);
        make.height().equalTo(kNewsBannerCounterHeight);
        make.bottom().equalTo(content).offset(-kNewsBannerBottom);
    });
    gpt_recreateMasonries(*seeB(), [&content](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kNewsBannerSeeRight);
        make.height().equalTo(kNewsBannerCounterHeight);
        make.bottom().equalTo(content).offset(-kNewsBannerBottom);
    });
    // Centred on the like button, so the time shares the counters' row; its width comes from its
    // text.
    gpt_recreateMasonries(*timeL(), [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kNewsBannerSide);
        make.centerY().equalTo(*likeB());
    });
}

void PXMNewsBigImageTableViewCell::handleImage() {
    // An empty address counts as no banner, and the parent's thumbnail rule then applies.
    if (model().bannerImg && !model().bannerImg->empty()) {
        ui::setRemoteImage(coverImageView(), model().bannerImg, coverImageView()->image());
        return;
    }
    PXMNewsImageTableViewCell::handleImage();
}
