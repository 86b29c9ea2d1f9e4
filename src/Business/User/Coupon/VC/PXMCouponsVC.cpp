/*
 * Builds the two-tab coupons page, its tappable title and the tip that explains the two bonus
 * kinds. Loading sets up the title first and then asks the front configuration for the
 * explanations, which arrive later through a callback and are kept in two optionals. Those
 * optionals are the link between the request and the tip: a tap on the title does nothing until
 * both are set. Tapping a coupon to open in the available tab comes back here through a finish
 * block, and the page hands it on to the shared coupon actions.
 */
#include "Business/User/Coupon/VC/PXMCouponsVC.h"

#include "Business/Home/Manager/PXMFrontConfigManager.h"
#include "Business/User/Coupon/VC/PXMCouponsActions.h"
#include "Business/User/Coupon/VC/PXMCouponsAvailableVC.h"
#include "Business/User/Coupon/VW/PXMCouponsTipAlertVW.h"
#include "Extension/SafeStringsJoin.h"
#include "Extension/UIView+Extension.h"
#include "Info/BundleEx.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"

namespace {

constexpr double kCouponsTitleHeight = 22;
constexpr double kCouponsTipIconSide = 15;
constexpr double kCouponsTipIconGap = 5;
constexpr double kCouponsTipLineSpacing = 3;
constexpr uint32_t kCouponsTipTextRgb = 0x868686;
constexpr uint32_t kCouponsTipHeadingRgb = 0x333333;

// The config's text under key; "" when missing or not a text.
std::string couponsBonusText(const nlohmann::ordered_json& config, const char* key) {
    const auto found = config.find(key);
    // The type is checked before get, because get<std::string>() throws on a number, a null or an
    // object; such values become "" here.
    return found != config.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

void PXMCouponsVC::viewDidLoad() {
    PXMCommonPagerVC::viewDidLoad();
    setupViews();
    p_request();
}

void PXMCouponsVC::handlePagerDatas() {
    available_ = std::make_shared<PXMCouponsAvailableVC>();
    archive_ = std::make_shared<PXMCouponsArchiveVC>();
    // The available tab is held by the page and its block refers back to the page, so the block
    // keeps only a weak reference; a strong one would make a cycle that frees neither.
    available_->setToFinishBlock(core::weakCallback(this, [](PXMCouponsVC& page, const PXMCouponsDTO& coupon) {
        const auto self = std::static_pointer_cast<ui::ViewController>(page.shared_from_this());
        PXMCouponsActions::openAction(coupon, self, self);
    }));
    setTitleArray({BundleEx::localized("Coupons_Available"), BundleEx::localized("Coupons_Archive")});
    setChildArray({available_, archive_});
}

void PXMCouponsVC::setupViews() {
    auto label = std::make_shared<ui::Label>();
    label->setText(BundleEx::localized("Me_Coupons"));
    label->setFont(ui::Font::system(16, ui::FontWeight::medium));
    label->setTextColor(ui::Color::black());
    label->setTextAlignment(ui::TextAlignment::center);
    // The title view is laid out by hand, so the label is measured first and the rest follows from
    // its width. A label 60 wide puts the icon at x 65 and y 3.5, (22 - 15) / 2, and makes the
    // container 60 + 5 + 15 = 80 wide.
    const double labelWidth = label->sizeThatFits({1000, kCouponsTitleHeight}).width;
    label->setFrame({0, 0, labelWidth, kCouponsTitleHeight});
    // The mark is drawn white for the coloured first top-up header; on this
    // white bar it takes the title's colour, so that it shows.
    auto icon = std::make_shared<ui::ImageView>(ui::Image::named("icon_first_topup_tip")->withTintColor(label->textColor()));
    icon->setFrame({labelWidth + kCouponsTipIconGap, (kCouponsTitleHeight - kCouponsTipIconSide) / 2, kCouponsTipIconSide,
                    kCouponsTipIconSide});
    titleContainer_ = std::make_shared<ui::View>();
    titleContainer_->setFrame({0, 0, labelWidth + kCouponsTipIconGap + kCouponsTipIconSide, kCouponsTitleHeight});
    titleContainer_->addSubview(label);
    titleContainer_->addSubview(icon);
    addAction(titleContainer_, core::weakCallback(this, [](PXMCouponsVC& page, auto&&...) { page.p_tipAction(); }));
    navigationItem()->setTitleView(titleContainer_);
}

void PXMCouponsVC::p_request() {
    PXMFrontConfigManager::sharedManager().getResultWithType(
        kBonusTypeDescConfig, core::weakCallback(this, [](PXMCouponsVC& page, const std::optional<nlohmann::ordered_json>& result) {
            // A failed or malformed answer leaves both texts unset and the tip closed. An object
            // that lacks a key still sets that text, to "", so the tip can then open with a
            // heading and nothing under it.
            if (!result || !result->is_object()) return;
            page.tradingBonus_ = couponsBonusText(*result, "cash");
            page.usdBonus_ = couponsBonusText(*result, "cashBack");
        }));
}

ui::AttributedString PXMCouponsVC::tipText() const {
    const std::string cashHeading = BundleEx::localized("Bonus_Cash_Bonus") + ":";
    const std::string backHeading = BundleEx::localized("Bonus_CashBack_Title") + ":";
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = kCouponsTipLineSpacing;
    paragraph.alignment = ui::TextAlignment::justified;
    ui::AttributedString text(cashHeading + "\n" + tradingBonus_.value_or("") + "\n\n" + backHeading + "\n" +
                                  usdBonus_.value_or(""),
                              {.font = ui::Font::system(13),
                               .foregroundColor = ui::Color::fromRgbValue(kCouponsTipTextRgb),
                               .paragraphStyle = paragraph});
    const ui::TextAttributes heading{.font = ui::Font::system(16, ui::FontWeight::medium),
                                     .foregroundColor = ui::Color::fromRgbValue(kCouponsTipHeadingRgb)};
    // The body is one string in the small grey style, and the headings are restyled afterwards by
    // searching for them, colon included, so the search text must stay the same as the text joined
    // above.
    for (const std::string& each : {cashHeading, backHeading}) {
        if (const auto range = text.rangeOf(each)) text.addAttributes(heading, *range);
    }
    return text;
}

void PXMCouponsVC::p_tipAction() {
    // Tests whether the texts have arrived, not whether they are empty.
    if (!tradingBonus_ || !usdBonus_) return;
    const std::string title = SafeStringsJoin({"- ", BundleEx::localized("Bonus_Coupons_Details"), " -"});
    PXMCouponsTipAlertVW::viewWithTitle(title, tipText())
        ->showAlertViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}
