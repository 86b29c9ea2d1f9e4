/*
 * Builds the whole header once from a copy of the offer, then keeps it live through tile selection
 * and a countdown. viewWithInfoModel is the way in: it starts the countdown, builds the sections
 * from top to bottom and measures the result, so the frame is final when the host gets it. Tiles
 * are found again by tag, and taps and selectAmount both end in selectTier, which updates the
 * tiles before reporting. The timer and the tile callbacks hold the header weakly, because the
 * header owns them.
 */
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpHeaderVW.h"

#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpCycleCL.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpStarterCreditVW.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopupCustomAmountView.h"
#include "Business/User/Coupon/VW/PXMCouponsTipAlertVW.h"
#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+TextSize.h"
#include "Extension/SafeStringsJoin.h"
#include "Extension/UIButton+Kelvaro.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Extension.h"
#include "Extension/UIView+LSCore.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIViewController+PXMPageJump.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/H5/PXMH5Url.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kOfferHeaderRgb = 0x191B1F;
constexpr uint32_t kOfferSafeRgb = 0xF7C200;
constexpr uint32_t kOfferRulesRgb = 0x333333;
constexpr double kOfferBarTop = 20;
constexpr double kOfferArtworkTop = 65;
constexpr double kOfferBarButtonSide = 44;
constexpr double kOfferTitleImageGap = 8;
constexpr double kOfferTitleExtraWidth = 8;
constexpr double kOfferArtworkHeight = 206;
constexpr double kOfferSafeMinLeft = 25;
constexpr double kOfferSafeRadius = 10;
constexpr double kOfferSafePaddingH = 8;
constexpr double kOfferSafePaddingV = 4;
constexpr double kOfferShieldWidth = 12;
constexpr double kOfferShieldHeight = 14;
constexpr double kOfferShieldGap = 4;
constexpr double kOfferSafeFont = 11;
// A height meant to be out of reach for the notice text, so that only the width limits the
// measurement.
constexpr double kOfferUnboundedHeight = 10000;
constexpr double kOfferDescriptionTop = 142;
constexpr double kOfferSide = 15;
constexpr double kOfferDescriptionFont = 22;
constexpr double kOfferLineSpacing = 5;
constexpr double kOfferTiersTop = 25;
constexpr double kOfferTiersBottom = 32;
// The sum of all horizontal gaps in a row of two tiles, not the space between them: 15 at each
// edge leaves 15 in the middle.
constexpr double kOfferColumnsGap = 45;
constexpr double kOfferTiersRadius = 10;
constexpr double kOfferRulesFont = 12;
constexpr double kOfferRulesLineSpacing = 3;

}  // namespace

std::shared_ptr<PXMFirstTopUpHeaderVW> PXMFirstTopUpHeaderVW::viewWithInfoModel(
    const PXMActivityTopUpInfoDTO& infoModel) {
    // Countdown and views are set up here and not in the constructor, because their callbacks take
    // weak references to the header, which needs its shared owner first.
    auto header = std::make_shared<PXMFirstTopUpHeaderVW>(Key{}, infoModel);
    if (infoModel.firstDeposit) {
        const auto& info = infoModel.firstDepositActivityInfo;
        // Milliseconds become seconds, and dividing by 1000.0 keeps the fraction: 90500 gives
        // 90.5. Without activity info the value is 0, which starts no countdown. The tick made
        // inside this call never reports the end, so the host can still set countDownEndBlock
        // after the header is returned.
        header->setExpiredTime(info ? info->extraCashbackRemainingTime / 1000.0 : 0);
    }
    header->setHistoryModel(infoModel.u_depositHistory);
    header->setFrame({0, 0, zt_shorterSide(), 0});
    header->setupViews();
    // The width is required and the height is only a weak wish for 0, so the constraints decide
    // the height. That works because they form an unbroken chain from the header's top to its
    // bottom.
    const ui::Size size = ui::systemLayoutSizeFittingSize(*header, {zt_shorterSide(), 0},
                                                          ui::LayoutPriority::required,
                                                          ui::LayoutPriority::fittingSizeLevel);
    header->setFrame({0, 0, size.width, size.height});
    return header;
}

PXMFirstTopUpHeaderVW::PXMFirstTopUpHeaderVW(Key, PXMActivityTopUpInfoDTO infoModel)
    : infoModel_(std::move(infoModel)) {}

PXMFirstTopUpHeaderVW::~PXMFirstTopUpHeaderVW() {
    // timer_ is null when no countdown was ever started. Otherwise the repeating timer is stopped
    // together with its header.
    if (timer_) timer_->invalidate();
}

std::string PXMFirstTopUpHeaderVW::capText(const PXMActivityTopUpInfoDTO& infoModel) {
    if (infoModel.firstDeposit) return PXMMarketUtil::currencyString(infoModel.u_maxCashBonus());
    return PXMMarketUtil::currencyString(infoModel.remainingCashBonus());
}

std::string PXMFirstTopUpHeaderVW::descriptionText(const PXMActivityTopUpInfoDTO& infoModel) {
    std::string text = infoModel.u_description.value_or("");
    const std::string cap = capText(infoModel);
    const std::string placeholder = kBonusCapPlaceholder;
    // The search resumes behind the inserted cap, so inserted text is never scanned again and the
    // loop ends whatever the cap contains. In "Get #{bonusCap} now" with the cap "$500", the match
    // at 4 is replaced and the search goes on from 8.
    for (auto found = text.find(placeholder); found != std::string::npos; found = text.find(placeholder, found)) {
        text.replace(found, placeholder.size(), cap);
        found += cap.size();
    }
    return text;
}

// On a shorter side of 375 this gives (375 - 45) / 2 = 165.
double PXMFirstTopUpHeaderVW::tileWidth() { return (zt_shorterSide() - kOfferColumnsGap) / 2; }

// The order matters: the description hangs from the safety notice and the tiers hang from the
// description, so each step uses views made by the one before it.
void PXMFirstTopUpHeaderVW::setupViews() {
    setBackgroundColor(ui::Color::fromRgbValue(kOfferHeaderRgb));
    setupTopBar();
    setupArtwork();
    setupDescription();
    setupTiers();
}

void PXMFirstTopUpHeaderVW::setupTopBar() {
    const double barTop = PXMSystemProfile::safeAreaTopAdapter(kOfferBarTop);
    backButton_ = std::make_shared<ui::Button>();
    if (const auto back = ui::Image::named("icon_back")) {
        backButton_->setImage(back->withTintColor(ui::Color::white()), ui::ControlState::normal);
    }
    backButton_->addTarget(
        [](auto&&...) {
            // The navigation controller is looked up at the tap, so the button needs no reference
            // to the screen that holds the header.
            if (const auto navigation = CommonKit::currentNavigationViewController()) {
                navigation->popViewController(true);
            }
        },
        ui::ControlEvents::touchUpInside);
    titleButton_ = std::make_shared<ui::Button>();
    titleButton_->setTitle(infoModel_.title.value_or(""), ui::ControlState::normal);
    titleButton_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    titleButton_->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::medium));
    titleButton_->setImage(ui::Image::named("icon_first_topup_tip"), ui::ControlState::normal);
    titleButton_->sizeToFit();
    const ui::Size titleSize = titleButton_->frame().size;
    // sizeToFit does not count the gap between title and icon, so the width is enlarged by hand: a
    // fitted width of 120 becomes 120 + 8 + 8 = 136. The width constraint below reuses this value,
    // so it has to be read after this step.
    titleButton_->setFrame({0, 0, titleSize.width + kOfferTitleImageGap + kOfferTitleExtraWidth, titleSize.height});
    adjustAt(*titleButton_, KelvaroTitlePosition::left, kOfferTitleImageGap);
    // The header owns the button and the button owns this callback. A strong reference back to the
    // header would keep all of them alive for good.
    titleButton_->addTarget(core::weakCallback(this, [](PXMFirstTopUpHeaderVW& header, auto&&...) {
                                header.showRules();
                            }),
                            ui::ControlEvents::touchUpInside);
    serviceButton_ = std::make_shared<ui::Button>();
    serviceButton_->setImage(ui::Image::named("icon_service_white"), ui::ControlState::normal);
    // Decided once, while the header is built. The hidden button keeps its place in the layout.
    serviceButton_->setHidden(!canOpenCustomService());
    serviceButton_->addTarget([](auto&&...) { gotoDefaultCustomServiceController(); },
                              ui::ControlEvents::touchUpInside);

    pxm_addChildView(*this, backButton_);
    pxm_createMasonries(*backButton_, [this, barTop](ui::ConstraintMaker& make) {
        make.left().equalTo(*this);
        make.top().equalTo(*this).offset(barTop);
        make.width().height().equalTo(kOfferBarButtonSide);
    });
    pxm_addChildView(*this, titleButton_);
    const double titleWidth = titleButton_->frame().width();
    pxm_createMasonries(*titleButton_, [this, titleWidth](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.centerY().equalTo(*backButton_);
        make.width().equalTo(titleWidth);
    });
    pxm_addChildView(*this, serviceButton_);
    pxm_createMasonries(*serviceButton_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*this);
        make.top().equalTo(*backButton_);
        make.width().height().equalTo(kOfferBarButtonSide);
    });
}

void PXMFirstTopUpHeaderVW::setupArtwork() {
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Color gold = ui::Color::fromRgbValue(kOfferSafeRgb);
    auto artwork = std::make_shared<ui::ImageView>(ui::Image::named("icon_first_topup_topbg"));
    artwork->setContentMode(ui::ContentMode::scaleAspectFill);
    // Aspect fill may draw past the view's edges, so the overflow is cut off here.
    artwork->setClipsToBounds(true);
    artwork->setBackgroundColor(theme.backgroundColor);
    artwork_ = artwork;
    pxm_addChildView(*this, artwork_);
    pxm_createMasonries(*artwork_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(*this).offset(PXMSystemProfile::safeAreaTopAdapter(kOfferArtworkTop));
        make.left().equalTo(*this);
        make.width().equalTo(zt_shorterSide());
        make.height().equalTo(kOfferArtworkHeight);
    });

    safeView_ = std::make_shared<ui::View>();
    safeView_->layer()->setCornerRadius(kOfferSafeRadius);
    safeView_->layer()->setBorderColor(gold);
    // One physical pixel: a third of a point on a screen of scale 3.
    safeView_->layer()->setBorderWidth(1 / ui::Screen::main().scale());
    auto shield = std::make_shared<ui::ImageView>(ui::Image::named("icon_first_topup_safe_shield"));
    auto tip = std::make_shared<ui::Label>();
    tip->setText(BundleEx::localized("Activity_Deposit_Safe_Tip"));
    tip->setFont(ui::Font::system(kOfferSafeFont));
    tip->setTextColor(gold);
    tip->setNumberOfLines(0);
    // The widest the text may be while the box keeps its side margins. On 375 points it is 375 - 2
    // * (25 + 8) - 12 - 4 = 293, which with shield, gap and padding makes a box of 325, exactly 25
    // from each edge.
    const double tipWidth =
        zt_shorterSide() - 2 * (kOfferSafeMinLeft + kOfferSafePaddingH) - kOfferShieldWidth - kOfferShieldGap;
    tip->setPreferredMaxLayoutWidth(tipWidth);
    // Measured here, so that the box's height follows from its text.
    const ui::Size tipSize = boundingRectWithfont(tip->text(), tip->font(), {tipWidth, kOfferUnboundedHeight});
    pxm_addChildView(*this, safeView_);
    pxm_createMasonries(*safeView_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(*artwork_);
        make.centerX().equalTo(*this);
        make.left().greaterThanOrEqualTo(*this).offset(kOfferSafeMinLeft);
    });
    pxm_addChildView(*safeView_, shield);
    pxm_createMasonries(*shield, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*safeView_).offset(kOfferSafePaddingH);
        make.centerY().equalTo(*safeView_);
        make.width().equalTo(kOfferShieldWidth);
        make.height().equalTo(kOfferShieldHeight);
    });
    pxm_addChildView(*safeView_, tip);
    // The box has no size constraints of its own. Shield, gap, text and paddings set its width,
    // and the text with its vertical paddings sets its height. Rounding up keeps a fractional
    // measurement from cutting or wrapping the text, and the minimum keeps the rounded width
    // inside the limit.
    pxm_createMasonries(*tip, [this, &shield, tipSize, tipWidth](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*shield)).offset(kOfferShieldGap);
        make.width().equalTo(std::min(std::ceil(tipSize.width), tipWidth));
        make.height().equalTo(std::ceil(tipSize.height));
        make.right().equalTo(*safeView_).offset(-kOfferSafePaddingH);
        make.top().equalTo(*safeView_).offset(kOfferSafePaddingV);
        make.bottom().equalTo(*safeView_).offset(-kOfferSafePaddingV);
    });
    // The address is asked for at each tap, not stored while building.
    addAction(safeView_, [](auto&&...) { PXMRouter::openURLString(PXMH5Url::forexUrl()); });
}

void PXMFirstTopUpHeaderVW::setupDescription() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = kOfferLineSpacing;
    paragraph.alignment = ui::TextAlignment::center;
    ui::TextAttributes attributes{.font = ui::Font::system(kOfferDescriptionFont, ui::FontWeight::semibold),
                                  .foregroundColor = ui::Color::white(),
                                  .paragraphStyle = paragraph};
    ui::AttributedString text(descriptionText(infoModel_), attributes);
    attributes.foregroundColor = theme.mainColor;
    // The cap comes from the same capText that filled the placeholder, so the text to highlight
    // matches what was inserted. The attributes differ from the base ones only in colour, which
    // keeps font and line spacing even.
    changeWithText(text, capText(infoModel_), attributes);
    descLabel_ = std::make_shared<ui::Label>();
    descLabel_->setNumberOfLines(0);
    descLabel_->setTextAlignment(ui::TextAlignment::center);
    // Gives the multi-line label the width to wrap at, so that its height is right when the
    // factory measures the header.
    descLabel_->setPreferredMaxLayoutWidth(zt_shorterSide() - 2 * kOfferSide);
    descLabel_->setAttributedText(text);
    pxm_addChildView(*this, descLabel_);
    pxm_createMasonries(*descLabel_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*safeView_)).offset(kOfferDescriptionTop);
        make.left().equalTo(*this).offset(kOfferSide);
        make.right().equalTo(*this).offset(-kOfferSide);
    });
}

void PXMFirstTopUpHeaderVW::setupTiers() {
    contentView_ = std::make_shared<ui::View>();
    pxm_addChildView(*this, contentView_);
    pxm_createMasonries(*contentView_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*descLabel_)).offset(kOfferTiersTop);
        make.left().right().equalTo(*this);
        // Ties the header's bottom to the tiers area. Without this link the fitted height would
        // not include the tiers.
        make.bottom().equalTo(*this).offset(-kOfferTiersBottom);
    });
    ui::View& area = *contentView_;
    const double width = tileWidth();
    const auto& tiers = models();
    for (std::size_t index = 0; index < tiers.size(); ++index) {
        auto tile = PXMFirstTopUpStarterCreditVW::create();
        // Tier 0 gets tag 1000, tier 1 gets 1001 and so on. tileAt relies on this numbering, and
        // the base keeps the tags away from the default 0.
        tile->setTag(kTileTagBase + static_cast<int>(index));
        // A tile promises what the tier is worth under this offer, no more than it still pays.
        PXMFirstTopUpNoviceRechargeDTO shown = tiers[index];
        // Only the copy shown by the tile gets this reward. The tiers returned by models() keep
        // their own values.
        shown.cashReward = infoModel_.cashRewardOf(shown);
        tile->setModel(shown);
        tile->selectBlock = core::weakCallback(this, [index](PXMFirstTopUpHeaderVW& header) { header.selectTier(index); });
        pxm_addChildView(area, tile);
        // Integer division gives the row and the remainder the column: index 3 lands in row 1, 80
        // points down, on the right.
        const double top = kRowPitch * static_cast<double>(index / 2);
        const bool left = index % 2 == 0;
        pxm_createMasonries(*tile, [&area, width, top, left](ui::ConstraintMaker& make) {
            make.top().equalTo(area).offset(top);
            if (left) {
                make.left().equalTo(area).offset(kOfferSide);
            } else {
                make.right().equalTo(area).offset(-kOfferSide);
            }
            make.width().equalTo(width);
            make.height().equalTo(kTileHeight);
        });
    }
    // The box takes the free place of an odd last row, else starts a row of its own.
    customAmountView_ = PXMFirstTopupCustomAmountView::create();
    pxm_addChildView(area, customAmountView_);
    const std::size_t count = tiers.size();
    // Five tiers put the box at 80 * 2 = 160, beside the fifth tile. Four put it at 80 * 1 + 60 +
    // 12 = 152, on the left below the second row. Zero needs its own case, because count / 2 - 1
    // is unsigned and would wrap around to a huge number.
    const double boxTop = count % 2 == 1 ? kRowPitch * static_cast<double>(count / 2)
                          : count == 0   ? 0
                                         : kRowPitch * static_cast<double>(count / 2 - 1) + kTileHeight +
                                             kBoxBelowEvenRows;
    const bool boxOnTheRight = count % 2 == 1;
    pxm_createMasonries(*customAmountView_, [&area, width, boxTop, boxOnTheRight](ui::ConstraintMaker& make) {
        make.top().equalTo(area).offset(boxTop);
        if (boxOnTheRight) {
            make.right().equalTo(area).offset(-kOfferSide);
        } else {
            make.left().equalTo(area).offset(kOfferSide);
        }
        make.width().equalTo(width);
        make.height().equalTo(kTileHeight);
        // The box is always in the lowest row, so its bottom can set the height of the area: 220
        // for five tiers, 212 for four.
        make.bottom().equalTo(area);
    });
}

std::shared_ptr<PXMFirstTopUpStarterCreditVW> PXMFirstTopUpHeaderVW::tileAt(std::size_t index) const {
    // Checking the range first also keeps a large index from being narrowed to int for the tag.
    // Call this after setupTiers, which creates the area searched here.
    if (index >= models().size()) return nullptr;
    return std::dynamic_pointer_cast<PXMFirstTopUpStarterCreditVW>(
        contentView_->viewWithTag(kTileTagBase + static_cast<int>(index)));
}

void PXMFirstTopUpHeaderVW::selectTier(std::size_t index) {
    for (std::size_t each = 0; each < models().size(); ++each) {
        // Every tile is written, not just the new one, so the earlier selection is cleared in the
        // same pass. The report comes afterwards, when the tiles already show the new state.
        if (const auto tile = tileAt(each)) tile->setSelected(each == index);
    }
    if (selectBlock) selectBlock(index);
}

void PXMFirstTopUpHeaderVW::selectAmount(const std::string& amount) {
    const auto& tiers = models();
    if (tiers.empty()) return;
    std::size_t chosen = 0;
    for (std::size_t index = 0; index < tiers.size(); ++index) {
        // Compared as numbers, so "50" matches a tier written "50.00", where comparing the texts
        // would miss it.
        if (compareDecimalOrZero(tiers[index].money.value_or(""), amount) == 0) {
            chosen = index;
            break;
        }
    }
    // Runs the tile's own callback, so a selection from code takes the same path as a tap and
    // reaches selectBlock through selectTier.
    if (const auto tile = tileAt(chosen); tile && tile->selectBlock) tile->selectBlock();
}

void PXMFirstTopUpHeaderVW::unselectAll() {
    for (std::size_t index = 0; index < models().size(); ++index) {
        if (const auto tile = tileAt(index)) tile->setSelected(false);
    }
}

// A value of 0 or less is stored but starts no timer and reports nothing by itself.
void PXMFirstTopUpHeaderVW::setExpiredTime(double expiredTime) {
    expiredTime_ = expiredTime;
    if (expiredTime <= 0) return;
    // A restart has to stop the old timer first, or two timers would each take a second off the
    // same value.
    if (timer_) timer_->invalidate();
    const auto weak = core::weakSelf(this);
    timer_ = core::Timer::schedule(kTickMs, true, weak, [weak](core::Timer&) {
        if (const auto self = weak.lock()) self->tick();
    });
    // The first tick comes at once, then one a second.
    tick();
}

bool PXMFirstTopUpHeaderVW::isCountingDown() const { return timer_ && timer_->isValid(); }

void PXMFirstTopUpHeaderVW::tick() {
    // The end is reported on the tick after the value has reached 0 or less. Starting from 3, the
    // immediate tick leaves 2, the next two leave 1 and 0, and the one three seconds after the
    // start reports the end. A fraction rounds up: 2.5 also ends after three seconds.
    if (expiredTime_ > 0) {
        expiredTime_ -= 1;
        return;
    }
    // Stopped before the report, so the callback runs once per countdown and already sees
    // isCountingDown() as false.
    if (timer_) timer_->invalidate();
    if (countDownEndBlock) countDownEndBlock();
}

// The data-source methods below read this list on each call, so new rows appear when the
// collection view next asks for them.
void PXMFirstTopUpHeaderVW::setHistoryModel(std::vector<PXMFirstTopUpHistoryDTO> historyModel) {
    historyModel_ = std::move(historyModel);
}

void PXMFirstTopUpHeaderVW::showRules() {
    std::string rules;
    // The line break goes before each line once there is text, so the result neither starts nor
    // ends with an added one: "A" and "B" become "A", a break, "B".
    for (const std::string& line : infoModel_.rule) rules += (rules.empty() ? "" : "\n") + line;
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = kOfferRulesLineSpacing;
    paragraph.alignment = ui::TextAlignment::justified;
    const ui::AttributedString content(rules, ui::TextAttributes{.font = ui::Font::system(kOfferRulesFont),
                                                                 .foregroundColor = ui::Color::fromRgbValue(kOfferRulesRgb),
                                                                 .paragraphStyle = paragraph});
    PXMCouponsTipAlertVW::viewWithTitle(SafeStringsJoin({"- ", infoModel_.title.value_or(""), " -"}), content)
        ->showAlertViewStyleOnParentController(CommonKit::currentViewController());
}

void PXMFirstTopUpHeaderVW::layoutSubviews() {
    ui::View::layoutSubviews();
    // Applied after the base layout and on every pass, so the rounding follows the area's current
    // size. It needs contentView_, so setupViews has to run before the first layout.
    zt_addRoundedCorners(*contentView_, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner,
                         {kOfferTiersRadius, kOfferTiersRadius});
}

int PXMFirstTopUpHeaderVW::numberOfItemsInSection(ui::CollectionView&, int) {
    return static_cast<int>(historyModel_.size());
}

std::shared_ptr<ui::CollectionViewCell> PXMFirstTopUpHeaderVW::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMFirstTopUpCycleCL>(collectionView.dequeueReusableCell(
        PXMBaseCVCL::collectionViewCellID<PXMFirstTopUpCycleCL>(), indexPath));
    const auto index = static_cast<std::size_t>(indexPath.item());
    // An item beyond the current list, or a negative one turned huge by the cast, leaves the cell
    // unfilled instead of reading outside the vector. The cell is null when the dequeued one is of
    // another type.
    if (cell && index < historyModel_.size()) cell->setModel(historyModel_[index]);
    return cell;
}
