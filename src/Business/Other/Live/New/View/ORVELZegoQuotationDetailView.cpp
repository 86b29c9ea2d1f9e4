/*
 * Lays out the page of one symbol: a header with back arrow, divider, code and description, and
 * the quote pager's view in the space below. Control runs one way, from initWithCode through
 * setupViews to the header and then the pager, which has to come last because its top hangs on the
 * header's subtitle. The page does not close itself: a tap on the arrow is handed to backBlock,
 * and the owner decides what happens.
 */
#include "Business/Other/Live/New/View/ORVELZegoQuotationDetailView.h"

#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr const char* kSymbolPageDividerRgb = "D8D8D8";
constexpr const char* kSymbolPageSubtitleRgb = "A6A6A6";
constexpr double kSymbolPageDividerWidth = 0.5;
constexpr double kSymbolPageDividerHeight = 14;
constexpr double kSymbolPageDividerGap = 8;
constexpr double kSymbolPageTitleGap = 10;
constexpr double kSymbolPageRight = 15;
constexpr double kSymbolPageTitleFontSize = 12;
constexpr double kSymbolPageSubtitleFontSize = 11;

}  // namespace

std::shared_ptr<ORVELZegoQuotationDetailView> ORVELZegoQuotationDetailView::initWithCode(const std::string& code,
                                                                                          const std::string& desc) {
    auto page = std::make_shared<ORVELZegoQuotationDetailView>();
    // Both texts are stored before setupViews, which copies them into the labels and the pager's
    // parameters; set any later, they would not show.
    page->code_ = code;
    page->desc_ = desc;
    page->setupViews();
    return page;
}

void ORVELZegoQuotationDetailView::setupViews() {
    setBackgroundColor(ui::Color::white());
    setupHeader();
    setupPager();
}

void ORVELZegoQuotationDetailView::setupHeader() {
    const auto& theme = PXMThemeManager::sharedManager();
    backButton_ = std::make_shared<ui::Button>();
    backButton_->setImage(ui::Image::named("orvel_image_back_space_none"), ui::ControlState::normal);
    backButton_->setIdentifier("symbolPageBack");
    // backBlock is looked up at the time of the tap, so the owner can set it after the page is
    // built, as the market sheet does. Unset, the tap does nothing.
    backButton_->addTarget(core::weakCallback(this, [](ORVELZegoQuotationDetailView& page, ui::Control&) {
                               if (page.backBlock) page.backBlock();
                           }),
                           ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, backButton_);
    pxm_createMasonries(*backButton_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kBackSide);
        make.left().equalTo(*this).offset(kBackLeft);
        make.top().equalTo(*this).offset(kBackTop);
    });
    auto divider = std::make_shared<ui::View>();
    divider->setBackgroundColor(*ui::Color::fromHex(kSymbolPageDividerRgb));
    pxm_addChildView(*this, divider);
    // Across, the arrow ends at 15 + 16 = 31, the divider stands at 39 and is 0.5 wide, and the
    // title starts at 49.5. Down, arrow and divider are centred at 23 + 8 = 31, close to the line
    // between title and subtitle at 32.
    pxm_createMasonries(*divider, [this](ui::ConstraintMaker& make) {
        make.width().equalTo(kSymbolPageDividerWidth);
        make.height().equalTo(kSymbolPageDividerHeight);
        make.left().equalTo(ui::rightAnchor(*backButton_)).offset(kSymbolPageDividerGap);
        make.centerY().equalTo(*backButton_);
    });
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(code_);
    titleLabel_->setFont(ui::Font::system(kSymbolPageTitleFontSize, ui::FontWeight::semibold));
    titleLabel_->setTextColor(theme.titleColor);
    pxm_addChildView(*this, titleLabel_);
    // The block takes divider, a local, by reference, so it has to run before setupHeader returns.
    pxm_createMasonries(*titleLabel_, [this, &divider](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*divider)).offset(kSymbolPageTitleGap);
        make.top().equalTo(*this).offset(kTitleTop);
        // The fixed height keeps the subtitle's top at 18 + 14 = 32 even when the code is empty.
        make.height().equalTo(kTitleHeight);
        make.right().equalTo(*this).offset(-kSymbolPageRight);
    });
    subtitleLabel_ = std::make_shared<ui::Label>();
    subtitleLabel_->setText(desc_);
    subtitleLabel_->setFont(ui::Font::system(kSymbolPageSubtitleFontSize));
    subtitleLabel_->setTextColor(*ui::Color::fromHex(kSymbolPageSubtitleRgb));
    pxm_addChildView(*this, subtitleLabel_);
    // No height is set here, so the label's own text decides it, and the pager begins wherever the
    // subtitle ends.
    pxm_createMasonries(*subtitleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_));
        make.right().equalTo(*this).offset(-kSymbolPageRight);
    });
}

void ORVELZegoQuotationDetailView::setupPager() {
    // The controller is kept in a member because only its view joins the page; nothing else here
    // would hold it.
    pagerController_ = PXMMarketDetailPagerVC::instanceWithParms({{"symbolCode", code_}, {"desc", desc_}, {"isOnLive", "1"}});
    // No symbol, no page to show: the header alone leads back.
    if (!pagerController_) return;
    const auto& pagerView = pagerController_->view();
    pxm_addChildView(*this, pagerView);
    pxm_createMasonries(*pagerView, [this](ui::ConstraintMaker& make) {
        // Pinned to the subtitle above and to the page on the other three sides, the pager takes
        // all the height the header leaves and follows the page's size.
        make.top().equalTo(ui::bottomAnchor(*subtitleLabel_));
        make.left().right().bottom().equalTo(*this);
    });
}
