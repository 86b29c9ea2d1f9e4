/*
 * Shows one order of a master as a list row and keeps its profit current while the order is open.
 * pxm_initUI creates the views once and registers the cell with the market socket; setModel then
 * fills them from a record. Quotes and rates from the socket update that same record and go
 * through showProfit, which asks for a new layout only if the figure's width changed.
 * layoutSubviews computes all frames from measured texts. The follow action and the followed state
 * should be set before setModel, since that is where the button's visibility is decided.
 */
#include "Business/Other/Follow/VW/PXMMainpageMasterFollowTVCL.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Follow/VW/PXMMasterOrderTexts.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Extension.h"
#include "Extension/UIButton+Kelvaro.h"
#include "Extension/UIView+Extension.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/PXMDateFormatter.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMLatestRateDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kFollowRowPlaceholder = "icon_default_profile_photo";
// Must stay a colour that ui::Color::fromHex can parse, because its result is dereferenced
// unchecked.
constexpr const char* kFollowRowLine = "CFD3DB";
constexpr double kFollowRowBand = 8;
constexpr double kFollowRowEdge = 20;
constexpr double kFollowRowAvatar = 30;
constexpr double kFollowRowAvatarTop = 23;
constexpr double kFollowRowGap = 8;
constexpr double kFollowRowSymbolHeight = 22;
constexpr double kFollowRowTextHeight = 17;
constexpr double kFollowRowButtonHeight = 28;
constexpr double kFollowRowButtonExtra = 32;

std::shared_ptr<ui::Label> followRowLabel(const ui::Font& font, const ui::Color& color) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

}  // namespace

// Passes the raw pointer, since shared_from_this() no longer works once the destructor runs.
PXMMainpageMasterFollowTVCL::~PXMMainpageMasterFollowTVCL() { PXMMarketSocket::sharedInstance().removeDelegate(this); }

// Must run when a shared_ptr already owns the cell, so not from a constructor: the registration at
// the end calls shared_from_this(), which would throw.
void PXMMainpageMasterFollowTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    band_ = std::make_shared<ui::View>();
    band_->setBackgroundColor(theme.darkBackgroundColor);
    avatarImageV_ = std::make_shared<ui::ImageView>(ui::Image::named(kFollowRowPlaceholder));
    avatarImageV_->setBackgroundColor(theme.darkBackgroundColor);
    avatarImageV_->layer()->setCornerRadius(kFollowRowAvatar / 2);
    avatarImageV_->setClipsToBounds(true);
    avatarImageV_->setContentMode(ui::ContentMode::scaleAspectFill);
    nickNameL_ = followRowLabel(ui::Font::system(15, ui::FontWeight::medium), theme.titleColor);
    recentlyProfitRateL_ = followRowLabel(ui::Font::system(13, ui::FontWeight::medium), theme.titleColor);
    recentlyProfitRateL_->setTextAlignment(ui::TextAlignment::right);
    divider_ = std::make_shared<ui::View>();
    divider_->setBackgroundColor(theme.titleColor);
    line_ = std::make_shared<ui::View>();
    line_->setBackgroundColor(*ui::Color::fromHex(kFollowRowLine));
    symbolAndLotsL_ = followRowLabel(ui::Font::system(16, ui::FontWeight::semibold), theme.titleColor);
    typeL_ = PXMLabel::typeStyle();
    profitL_ = followRowLabel(CommonKit::numberFontWithFontName("Roboto-Bold", 18), theme.titleColor);
    profitL_->setTextAlignment(ui::TextAlignment::right);
    openPriceL_ = followRowLabel(ui::Font::system(13), theme.subtitleColor);
    openTimeL_ = followRowLabel(ui::Font::system(13), theme.subtitleColor);
    followersB_ = std::make_shared<ui::Button>();
    followersB_->setImage(ui::Image::named("icon_home_followers"), ui::ControlState::normal);
    // Stands until the first record brings its count.
    followersB_->setTitle("0", ui::ControlState::normal);
    followersB_->setTitleColor(theme.titleColor, ui::ControlState::normal);
    followersB_->titleLabel()->setFont(ui::Font::system(13, ui::FontWeight::medium));
    // A button just for its picture and title side by side; it takes no taps.
    followersB_->setUserInteractionEnabled(false);
    followB_ = std::make_shared<ui::Button>();
    followB_->setTitle(BundleEx::localized("Transcation_Message_Follow"), ui::ControlState::normal);
    followB_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    followB_->titleLabel()->setFont(ui::Font::system(14, ui::FontWeight::semibold));
    followB_->setBackgroundColor(theme.mainColor);
    followB_->layer()->setCornerRadius(kFollowRowButtonHeight / 2);
    followB_->setClipsToBounds(true);
    // The cell owns the button, so a strong pointer to the cell in its callback would keep both
    // alive for good. followBlock_ is looked up at the tap, so a block set later is the one that
    // runs.
    followB_->addTarget(core::weakCallback(this,
                                           [](PXMMainpageMasterFollowTVCL& cell, ui::Control&) {
                                               if (cell.followBlock_) cell.followBlock_();
                                           }),
                        ui::ControlEvents::touchUpInside);
    for (const std::shared_ptr<ui::View>& view :
         std::initializer_list<std::shared_ptr<ui::View>>{band_, avatarImageV_, nickNameL_, recentlyProfitRateL_,
                                                          divider_, line_, symbolAndLotsL_, typeL_, profitL_,
                                                          openPriceL_, openTimeL_, followersB_, followB_}) {
        contentView()->addSubview(view);
    }
    // Weak for the same reason: a cell kept alive by its own views would never reach its
    // destructor and so never leave the socket.
    const auto weak = core::weakSelf(this);
    for (const std::shared_ptr<ui::View>& view : {std::shared_ptr<ui::View>(avatarImageV_),
                                                  std::shared_ptr<ui::View>(nickNameL_)}) {
        addAction(view, [weak](ui::GestureRecognizer&) {
            if (const auto cell = weak.lock()) cell->infoTapAction();
        });
    }
    PXMMarketSocket::sharedInstance().addDelegate(
        std::static_pointer_cast<PXMMainpageMasterFollowTVCL>(shared_from_this()));
}

// Only true acts at once, by hiding the button. After false the button stays as it is until the
// next setModel.
void PXMMainpageMasterFollowTVCL::setIsFollowed(bool isFollowed) {
    isFollowed_ = isFollowed;
    if (isFollowed_) followB_->setHidden(true);
}

// A null record is stored, which makes the socket callbacks return early, but the row keeps the
// texts it had.
void PXMMainpageMasterFollowTVCL::setModel(const std::shared_ptr<PXMMasterFollowListDTO>& model) {
    model_ = model;
    if (!model_) return;
    const auto& user = PXMUserManager::sharedManager().user();
    // False when there is no user or no user id, so the button is then not hidden on this ground.
    const bool ownOrder = user && user->userId && *user->userId == model_->userId;
    // Without a follow action (none before copying can open) the button is not offered.
    followB_->setHidden(ownOrder || isFollowed_ || !followBlock_);
    nickNameL_->setText(model_->nickname);
    ui::setRemoteImage(avatarImageV_, model_->profilePhoto, ui::Image::named(kFollowRowPlaceholder));
    // A percentage of "12.5" reads "12.5%"; a user who is not a master gets "--" instead of a
    // figure.
    const std::string rate = model_->master ? model_->profitPercent + "%" : "--";
    recentlyProfitRateL_->setText(BundleEx::localized("Home_Genius_Profit_Week") + " " + rate);
    symbolAndLotsL_->setText(model_->symbol + " " + model_->volume());
    if (model_->isBuy()) {
        typeL_->buyStyle();
    } else {
        typeL_->sellStyle();
    }
    openPriceL_->setText(BundleEx::localized("Position_OpenPrice") + ": " + model_->openPrice);
    // The record holds the time as text, while the formatter takes a number. The result reads like
    // "14:05, 03 Mar".
    const double openTime = doubleValueOf(model_->openTime);
    openTimeL_->setText(BundleEx::localized("Position_OpenTime") + ": " +
                        PXMDateFormatter::stringFromTimeInteval(openTime, "HH:mm, dd MMM", false));
    followersB_->setTitle(std::to_string(model_->followPeopleCount), ui::ControlState::normal);
    showProfit();
    // Needed even though showProfit may ask for a layout itself: it returns early on an unchanged
    // profit text, while the name, symbol or count may have a new width.
    setNeedsLayout();
}

// Uses model_ unchecked; each caller has ruled out null before.
void PXMMainpageMasterFollowTVCL::showProfit() {
    // Once everything is closed the settled total counts, before that the running profit.
    const std::string& figure = model_->alreadyCloseAll ? model_->totalCloseProfit : model_->profit;
    // Set ahead of the early return, so that the colour follows the figure even when the text
    // stays the same.
    profitL_->setTextColor(PXMMarketUtil::moneyColor(figure));
    std::string text = masterSignedMoneyText(figure);
    // Most quotes move the profit by less than a cent: the text, and so its
    // width, stays, and nothing is measured.
    if (text == profitL_->text()) return;
    profitL_->setText(std::move(text));
    // The row is laid out again only when the new figure needs another width.
    const double fitted =
        profitL_->sizeThatFits(ui::Size{contentView()->bounds().size.width, kFollowRowSymbolHeight}).width;
    // The exact comparison works because layoutSubviews measures this label with the same limits
    // and uses the result as its width.
    if (fitted != profitL_->frame().size.width) setNeedsLayout();
}

// Shared by taps on the photo and on the name; without a block a tap does nothing.
void PXMMainpageMasterFollowTVCL::infoTapAction() {
    if (detailBlock_) detailBlock_();
}

// Ignores quotes that don't match the record's symbol. A fully closed order is skipped too, since
// its total no longer depends on the market.
void PXMMainpageMasterFollowTVCL::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    if (!model_ || model_->alreadyCloseAll || quote.s != model_->symbol) return;
    // Works on the record handed to setModel, not on a copy, so other holders of it see the
    // change.
    model_->syncAsk(quote.a, quote.b);
    showProfit();
}

// The counterpart for exchange rates: it matches on the record's profit currency instead of its
// symbol, with the same early exits.
void PXMMainpageMasterFollowTVCL::socket_onReceivedLatestRate(const PXMLatestRateDTO& rate) {
    if (!model_ || model_->alreadyCloseAll || rate.c != model_->profitCurrency) return;
    model_->syncProfitRateWithAskRate(rate.a, rate.b);
    showProfit();
}

// Both upper lines are filled from the right: the right-hand items get their measured width first
// and the texts on the left share what remains. The sample numbers below assume a row 375 wide.
void PXMMainpageMasterFollowTVCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const double width = contentView()->bounds().size.width;
    band_->setFrame(ui::Rect{0, 0, width, kFollowRowBand});
    avatarImageV_->setFrame(ui::Rect{kFollowRowEdge, kFollowRowAvatarTop, kFollowRowAvatar, kFollowRowAvatar});
    // The middle of the first line, 23 + 15 = 38; everything beside the photo is centred on it.
    const double avatarCentre = kFollowRowAvatarTop + kFollowRowAvatar / 2;
    adjustAt(*followersB_, KelvaroTitlePosition::right, 3);
    const ui::Size followers = followersB_->sizeThatFits(ui::Size{width, kFollowRowAvatar});
    // A count 40 wide starts at 375 - 20 - 40 = 315, which puts the divider at 305.5 and the
    // rate's right end at 297.5.
    const double followersLeft = width - kFollowRowEdge - followers.width;
    followersB_->setFrame(ui::Rect{followersLeft, avatarCentre - followers.height / 2, followers.width, followers.height});
    const double dividerLeft = followersLeft - kFollowRowGap - 1.5;
    divider_->setFrame(ui::Rect{dividerLeft, avatarCentre - 4, 1.5, 8});
    const double nameLeft = kFollowRowEdge + kFollowRowAvatar + 10;
    const double rateRight = dividerLeft - kFollowRowGap;
    // The rate goes before the name: it may take all the room from the name's start at 60, less
    // the gap, so up to 229.5 here. The lower limit of 0 covers very narrow rows.
    const double rateWidth = std::min(recentlyProfitRateL_->sizeThatFits(ui::Size{width, 20}).width,
                                      std::max(0.0, rateRight - nameLeft - kFollowRowGap));
    recentlyProfitRateL_->setFrame(ui::Rect{rateRight - rateWidth, avatarCentre - 10, rateWidth, 20});
    // The name gets the rest: with a rate 140 wide, 297.5 - 140 - 8 - 60 = 89.5.
    nickNameL_->setFrame(
        ui::Rect{nameLeft, avatarCentre - 10, std::max(0.0, rateRight - rateWidth - kFollowRowGap - nameLeft), 20});
    const double lineTop = kFollowRowAvatarTop + kFollowRowAvatar + 10;
    line_->setFrame(ui::Rect{15, lineTop, width - 30, PXMThemeManager::sharedManager().separatorHeight});
    const double symbolTop = lineTop + 10;
    const double symbolCentre = symbolTop + kFollowRowSymbolHeight / 2;
    // The profit is never shortened; the symbol text gives way to it.
    const ui::Size profit = profitL_->sizeThatFits(ui::Size{width, kFollowRowSymbolHeight});
    const double profitLeft = width - kFollowRowEdge - profit.width;
    profitL_->setFrame(ui::Rect{profitLeft, symbolCentre - profit.height / 2, profit.width, profit.height});
    const ui::Size tag = typeL_->sizeThatFits(ui::Size{width, kFollowRowSymbolHeight});
    // Room for symbol and volume once profit, tag and gaps are taken off: with a profit 80 wide
    // and a tag of 30, 275 - 10 - 30 - 10 - 20 = 205.
    const double symbolRoom = std::max(0.0, profitLeft - 10 - tag.width - 10 - kFollowRowEdge);
    const double symbolWidth =
        std::min(symbolAndLotsL_->sizeThatFits(ui::Size{width, kFollowRowSymbolHeight}).width, symbolRoom);
    symbolAndLotsL_->setFrame(ui::Rect{kFollowRowEdge, symbolTop, symbolWidth, kFollowRowSymbolHeight});
    // Follows the text's actual width, so the tag stays 10 behind a short symbol instead of
    // standing in a fixed column.
    typeL_->setFrame(
        ui::Rect{kFollowRowEdge + symbolWidth + 10, symbolCentre - tag.height / 2, tag.width, tag.height});
    // Gives 73 + 22 + 8 = 103. The open time below then ends at 141, so the row has to be at least
    // that high.
    const double priceTop = symbolTop + kFollowRowSymbolHeight + kFollowRowGap;
    const double textWidth = width / 2;
    openPriceL_->setFrame(ui::Rect{kFollowRowEdge, priceTop, textWidth, kFollowRowTextHeight});
    openTimeL_->setFrame(ui::Rect{kFollowRowEdge, priceTop + kFollowRowTextHeight + 4, textWidth, kFollowRowTextHeight});
    // Measured from the title, so a longer translation widens the button: a title 48 wide gives
    // 80.
    const double buttonWidth =
        followB_->titleLabel()->sizeThatFits(ui::Size{width, kFollowRowButtonHeight}).width + kFollowRowButtonExtra;
    // Hangs from the profit's measured height, not from the price lines: a profit 22 high gives 84
    // + 11 + 12 = 107.
    const double buttonTop = symbolCentre + profit.height / 2 + 12;
    followB_->setFrame(
        ui::Rect{width - kFollowRowEdge - buttonWidth, buttonTop, buttonWidth, kFollowRowButtonHeight});
}
