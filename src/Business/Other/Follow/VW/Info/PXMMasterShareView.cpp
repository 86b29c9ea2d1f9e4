/*
 * Lays out a share card in one downward pass, with plain frames and no later layout step.
 * initWithModel constructs the view and then runs setupViews, which hands a running y position
 * through the four block builders: each starts where the block before it ended and returns its own
 * end. The last of these values becomes the card's height, which is 0 until then. The builders
 * read the card's width from its frame and their data from model_, so both must be set before the
 * first one runs. The two helpers at the top give the text lines and figure rows a common look.
 */
#include "Business/Other/Follow/VW/Info/PXMMasterShareView.h"

#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Extension/NSString+Format.h"
#include "Extension/NSString+TimeSpan.h"
#include "Extension/UIImage+NEAQRCode.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/kit/RatioBarView.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr const char* kSharePlaceholder = "icon_default_profile_photo";
constexpr uint32_t kShareGradientStart = 0xF9DFCC;
constexpr uint32_t kShareGradientEnd = 0xFDF8EA;
constexpr uint32_t kShareSeparator = 0xCACACA;
constexpr uint32_t kShareBarRest = 0xFBE4C7;
constexpr double kShareSide = 15;
// Width, then height. The height also decides where the first block starts.
constexpr double kShareLogo[2] = {111, 23};
constexpr double kSharePhoto = 50;
constexpr double kShareFlag = 13;
constexpr double kShareRowHeight = 32;
constexpr double kShareLineHeight = 18;
constexpr double kShareBarHeight = 5;
constexpr double kShareBarGap = 6;
constexpr double kShareQRPanelHeight = 60;

// "Title value" with the value, not some earlier match of its digits, in its own style.
ui::AttributedString shareMixedLine(const std::string& title, const std::string& value,
                                    const ui::TextAttributes& valueStyle) {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::AttributedString line(title + " ", {.font = ui::Font::system(13), .foregroundColor = theme.titleColor});
    line.append(ui::AttributedString(value, valueStyle));
    return line;
}

// Gives both large figures the same fonts and alignment. The value's colour comes from the caller,
// because rate and profit pick theirs with different functions.
std::shared_ptr<PXMTitleValueNewView> shareFigureRow(const std::string& title, const std::string& value,
                                                     const ui::Color& valueColor) {
    const auto& theme = PXMThemeManager::sharedManager();
    return PXMTitleValueNewView::initWithDirection(
        PXMTitleValueDirectionHorizontal, title, ui::Font::system(16, ui::FontWeight::semibold), theme.titleColor,
        ui::TextAlignment::left, value, ui::Font::system(28, ui::FontWeight::bold), valueColor,
        ui::TextAlignment::right);
}

}  // namespace

// The way to get a finished card: the public constructor alone, which std::make_shared needs,
// stores model and link but leaves every subview pointer null.
std::shared_ptr<PXMMasterShareView> PXMMasterShareView::initWithModel(std::shared_ptr<PXMMasterInfoDTO> model,
                                                                      std::string inviteUrl) {
    auto card = std::make_shared<PXMMasterShareView>(std::move(model), std::move(inviteUrl));
    card->setupViews();
    return card;
}

// A null model is replaced by a default record, so model_ is never null and the builders use it
// unchecked. A given record is shared with the caller, not copied.
PXMMasterShareView::PXMMasterShareView(std::shared_ptr<PXMMasterInfoDTO> model, std::string inviteUrl)
    : model_(model ? std::move(model) : std::make_shared<PXMMasterInfoDTO>()), inviteUrl_(std::move(inviteUrl)) {}

// The last character alone decides: "Rate 7:30:" loses both colons and becomes "Rate 730", while
// "Rate 7:30" comes back unchanged.
std::string PXMMasterShareView::rateTitle(std::string title) {
    // The empty test has to come first, since back() on an empty string is undefined.
    if (title.empty() || title.back() != ':') return title;
    // std::remove just moves the kept characters forward; erase then cuts off the leftover tail.
    title.erase(std::remove(title.begin(), title.end(), ':'), title.end());
    return title;
}

void PXMMasterShareView::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide() - 60;
    // The builders derive all their widths from this frame, so the width must be in place before
    // they run. The height is not known yet.
    setFrame(ui::Rect{0, 0, width, 0});
    setBackgroundColor(theme.backgroundColor);
    layer()->setCornerRadius(11);
    setClipsToBounds(true);
    auto logo = std::make_shared<ui::ImageView>(ui::Image::named("icon_logo_share"));
    logo->setFrame(ui::Rect{18, 13, kShareLogo[0], kShareLogo[1]});
    addSubview(logo);
    // The first block starts at 13 + 23 + 15 = 51, which is 15 below the logo.
    double bottom = addProfilePanel(13 + kShareLogo[1] + 15);
    bottom = addFigures(bottom);
    bottom = addWinRate(bottom);
    bottom = addQRPanel(bottom);
    // The end of the QR panel is the card's bottom edge, with no margin after it.
    setFrame(ui::Rect{0, 0, width, bottom});
    // Has to follow the final setFrame: bounds() is read here, and before that its height would be
    // 0.
    createViewGradientLayerWithFrame(*this, bounds(), PXMGradientStyle::leftToRight,
                                     ui::Color::fromRgbValue(kShareGradientStart),
                                     ui::Color::fromRgbValue(kShareGradientEnd));
}

// Places the children in the panel's own coordinates and gives the panel its frame last, because
// its height depends on how the days text and the counter captions wrap. The sample numbers below
// assume a card 315 wide, so a panel of 285.
double PXMMasterShareView::addProfilePanel(double top) {
    const auto& theme = PXMThemeManager::sharedManager();
    const double panelWidth = frame().width() - 2 * kShareSide;
    auto panel = std::make_shared<ui::View>();
    panel->setBackgroundColor(theme.backgroundColor);
    panel->layer()->setCornerRadius(5);
    addSubview(panel);

    // The photo sits at the right edge, here at 285 - 15 - 50 = 220, and the texts below the name
    // must end 15 before it.
    const double photoLeft = panelWidth - kShareSide - kSharePhoto;
    avatar_ = std::make_shared<ui::ImageView>(ui::Image::named(kSharePlaceholder));
    avatar_->setFrame(ui::Rect{photoLeft, 32, kSharePhoto, kSharePhoto});
    // Half the side makes a circle; the clipping below is what cuts the picture to it.
    avatar_->layer()->setCornerRadius(kSharePhoto / 2);
    avatar_->setClipsToBounds(true);
    avatar_->setContentMode(ui::ContentMode::scaleAspectFill);
    ui::setRemoteImage(avatar_, model_->profilePhoto, ui::Image::named(kSharePlaceholder));
    nameLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(16, ui::FontWeight::semibold),
                                                 theme.titleColor, ui::TextAlignment::left);
    // A missing nickname gives an empty label of the same height, so nothing below it moves.
    nameLabel_->setText(model_->nickname.value_or(""));
    nameLabel_->setFrame(ui::Rect{kShareSide, kShareSide, panelWidth - 2 * kShareSide, 20});
    const double flagTop = nameLabel_->frame().maxY() + 8;
    statusImageV_ = std::make_shared<ui::ImageView>(
        ui::Image::named(model_->master ? "icon_master_flag" : "icon_master_flag_gray"));
    statusImageV_->setFrame(ui::Rect{kShareSide, flagTop, kShareFlag, kShareFlag});
    auto days = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(12), theme.lightTitleColor,
                                                ui::TextAlignment::left);
    // No line limit: a long translation wraps, which is why the height is measured further down.
    days->setNumberOfLines(0);
    // A negative day count is shown as 0.
    days->setText(stringWithFormat(BundleEx::localized("Genius_Become_Genius_Days"),
                                   {dayCountText(std::max<int64_t>(0, model_->masterDays))}));
    const double daysLeft = kShareSide + kShareFlag + 4;
    // Room between flag and photo: 220 - 15 - 32 = 173. On a very narrow card it stops at 0 rather
    // than going negative.
    const double daysWidth = std::max(0.0, photoLeft - kShareSide - daysLeft);
    const double daysHeight = days->sizeThatFits(ui::Size{daysWidth, 1000}).height;
    // Centres the text on the flag, whose middle is at 43 + 6.5 = 49.5: a text 15 high starts at
    // 42.
    days->setFrame(ui::Rect{daysLeft, flagTop + kShareFlag / 2 - daysHeight / 2, daysWidth, daysHeight});
    // The list type is spelled out because the pointers differ in type, and a bare braced list of
    // them would not compile.
    for (const std::shared_ptr<ui::View>& view :
         std::initializer_list<std::shared_ptr<ui::View>>{avatar_, nameLabel_, statusImageV_, days}) {
        panel->addSubview(view);
    }

    // The counters start below whichever reaches lower, the flag or a wrapped days text.
    const double counterTop = std::max(flagTop + kShareFlag, days->frame().maxY()) + 12;
    // Three columns with two gaps of 15 between them, ending 15 before the photo: (220 - 15 - 15 -
    // 30) / 3 is about 53.3.
    const double counterWidth = std::max(0.0, (photoLeft - kShareSide - kShareSide - 2 * kShareSide) / 3);
    const std::pair<const char*, int64_t> counters[] = {{"Home_Genius_Filter_Followers", model_->followPeopleCount},
                                                        {"Genius_Fans_Number", model_->fansCount},
                                                        {"Genius_Publish_Follow_Number", model_->publishOrderCount}};
    std::vector<std::shared_ptr<PXMTitleValueNewView>> views;
    double captionHeight = 0;
    // First of two passes: it creates the counters and finds the tallest caption. Frames can't be
    // set yet, since their common height depends on all three.
    for (const auto& counter : counters) {
        auto view = PXMTitleValueNewView::initWithDirection(
            PXMTitleValueDirectionVertical, BundleEx::localized(counter.first), ui::Font::system(12),
            theme.lightTitleColor, ui::TextAlignment::center, std::to_string(std::max<int64_t>(0, counter.second)),
            CommonKit::numberFontWithFontName("Roboto-Medium", 12), theme.titleColor, ui::TextAlignment::center);
        // The same 4 is part of counterHeight below; change both together.
        view->setSpacing(4);
        // A caption too long for its third of the row takes a second line
        // rather than a smaller font than its neighbours.
        view->titleLabel()->setAdjustsFontSizeToFitWidth(false);
        view->titleLabel()->setNumberOfLines(2);
        captionHeight = std::max(captionHeight, view->titleLabel()->sizeThatFits(ui::Size{counterWidth, 1000}).height);
        views.push_back(std::move(view));
    }
    constexpr double kCounterValueHeight = 15;
    // Caption, spacing and value: a tallest caption of 28.6 gives 29 + 4 + 15 = 48.
    const double counterHeight = std::ceil(captionHeight) + 4 + kCounterValueHeight;
    double left = kShareSide;
    double counterBottom = counterTop;
    for (const auto& view : views) {
        // Every caption as high as the tallest, so that the figures stand in one row.
        ui::ConstraintMaker::makeConstraints(*view->titleLabel(), [&](ui::ConstraintMaker& make) {
            // Must be the rounded height used in counterHeight, so that what remains under the
            // spacing is the value's 15.
            make.height().equalTo(std::ceil(captionHeight));
        });
        view->setFrame(ui::Rect{left, counterTop, counterWidth, counterHeight});
        panel->addSubview(view);
        left += counterWidth + kShareSide;
        // All counters share top and height, so the last one's bottom holds for the whole row.
        counterBottom = view->frame().maxY();
    }
    // The photo ends at 82, so it sets the height only if the counters end above that. Counters
    // ending at 117 give a panel of 132.
    const double panelHeight = std::max(counterBottom, avatar_->frame().maxY()) + 15;
    panel->setFrame(ui::Rect{kShareSide, top, panelWidth, panelHeight});
    // Back in the card's coordinates, as the next builder expects.
    return top + panelHeight;
}

// Stacks two rows of fixed height and a separator, so the block always takes 25 + 32 + 30 + 32 +
// 35 = 154 plus the separator's height, whatever the figures are.
double PXMMasterShareView::addFigures(double top) {
    const double rowWidth = frame().width() - 2 * kShareSide;
    // A loss is a loss: the figures take the fall colour below zero, not the rise colour.
    rateRow_ = shareFigureRow(
        rateTitle(BundleEx::localized("Home_Genius_Profit_Week")), model_->signedRateText(),
        PXMMarketUtil::figureColor(model_->lastProfitPercent, PXMThemeManager::sharedManager().increasePriceColor));
    rateRow_->setFrame(ui::Rect{kShareSide, top + 25, rowWidth, kShareRowHeight});
    profitRow_ = shareFigureRow(
        BundleEx::localized("Genius_Profit_Amount"), PXMMarketUtil::currencyString(model_->totalProfit),
        PXMMarketUtil::moneyColor(model_->totalProfit, PXMThemeManager::sharedManager().increasePriceColor));
    profitRow_->setFrame(ui::Rect{kShareSide, rateRow_->frame().maxY() + 30, rowWidth, kShareRowHeight});
    addSubview(rateRow_);
    addSubview(profitRow_);
    auto separator = std::make_shared<ui::View>();
    separator->setBackgroundColor(ui::Color::fromRgbValue(kShareSeparator));
    separator->setFrame(ui::Rect{kShareSide, profitRow_->frame().maxY() + 35, rowWidth,
                                 PXMThemeManager::sharedManager().separatorHeight});
    addSubview(separator);
    return separator->frame().maxY();
}

// Stacks the win rate, a line with both trade counts and the bar. The heights are fixed, so the
// block ends 15 + 18 + 15 + 18 + 10 + 5 = 81 below top.
double PXMMasterShareView::addWinRate(double top) {
    const auto& theme = PXMThemeManager::sharedManager();
    const double rowWidth = frame().width() - 2 * kShareSide;
    winRateLabel_ = std::make_shared<ui::Label>();
    winRateLabel_->setAttributedText(
        shareMixedLine(BundleEx::localized("Genius_Win_Rate"), model_->winRateText(),
                       {.font = ui::Font::system(14, ui::FontWeight::semibold), .foregroundColor = theme.mainColor}));
    winRateLabel_->setFrame(ui::Rect{kShareSide, top + 15, rowWidth, kShareLineHeight});
    const ui::Font countFont = ui::Font::system(13, ui::FontWeight::semibold);
    profitCountLabel_ = std::make_shared<ui::Label>();
    profitCountLabel_->setAttributedText(
        shareMixedLine(BundleEx::localized("Genius_Profitable_Trades"), std::to_string(model_->shownProfitCount()),
                       {.font = countFont, .foregroundColor = theme.increasePriceColor}));
    profitCountLabel_->setFrame(
        ui::Rect{kShareSide, winRateLabel_->frame().maxY() + 15, rowWidth / 2, kShareLineHeight});
    lossCountLabel_ = std::make_shared<ui::Label>();
    lossCountLabel_->setTextAlignment(ui::TextAlignment::right);
    // The count in the fall colour: the text colour of brand surfaces would vanish on the card.
    lossCountLabel_->setAttributedText(shareMixedLine(BundleEx::localized("Genius_Losing_Trades"),
                                                      std::to_string(model_->shownLossCount()),
                                                      {.font = countFont, .foregroundColor = theme.decreasePriceColor}));
    // Takes its top from the profit count, so the two stay on one line. Each has half the row, one
    // aligned left and the other right.
    lossCountLabel_->setFrame(
        ui::Rect{kShareSide + rowWidth / 2, profitCountLabel_->frame().minY(), rowWidth / 2, kShareLineHeight});
    ratioBar_ = std::make_shared<ui::RatioBarView>();
    ratioBar_->setColors(theme.increasePriceColor, ui::Color::fromRgbValue(kShareBarRest));
    ratioBar_->setGap(kShareBarGap);
    // This constant does not follow rowWidth, which is 285 on a card 315 wide.
    ratioBar_->setWinBaseWidth(kWinBarBaseWidth);
    ratioBar_->setRatio(model_->winBarRatio());
    ratioBar_->setFrame(ui::Rect{kShareSide, profitCountLabel_->frame().maxY() + 10, rowWidth, kShareBarHeight});
    for (const std::shared_ptr<ui::View>& view : std::initializer_list<std::shared_ptr<ui::View>>{
             winRateLabel_, profitCountLabel_, lossCountLabel_, ratioBar_}) {
        addSubview(view);
    }
    return ratioBar_->frame().maxY();
}

// Adds a full-width strip of fixed height 28 below the win/loss bar, so the block ends at top +
// 88. The code and the text are placed in the strip's own coordinates.
double PXMMasterShareView::addQRPanel(double top) {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = frame().width();
    auto panel = std::make_shared<ui::View>(ui::Rect{0, top + 28, width, kShareQRPanelHeight});
    panel->setBackgroundColor(theme.backgroundColor);
    addSubview(panel);
    // Created before the code is requested, because the callback below sets the image on it.
    qrImageView_ = std::make_shared<ui::ImageView>(ui::Rect{width - 20 - kQRCodeSide, 8, kQRCodeSide, kQRCodeSide});
    qrImageView_->setIdentifier("masterShareQRCode");
    // At the screen's pixels, so that the code stays sharp when the card is rendered.
    gd_QRCodeImageWithQRCodeImageSize(kQRCodeSide * ui::Screen::main().scale(), theme.titleColor, theme.backgroundColor,
                                      nullptr, inviteUrl_,
                                      [this](ui::ImagePtr image) { qrImageView_->setImage(std::move(image)); });
    auto text = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(14, ui::FontWeight::medium),
                                                theme.titleColor, ui::TextAlignment::left);
    text->setNumberOfLines(0);
    text->setText(BundleEx::localized("Genius_Share_Text"));
    // The text ends 15 before the code: on a card 315 wide the code starts at 255, which leaves
    // 255 - 15 - 15 = 225.
    const double textWidth = qrImageView_->frame().minX() - kShareSide - kShareSide;
    // A longer text is held to the strip's height instead of making the strip grow.
    const double textHeight = std::min(kShareQRPanelHeight, text->sizeThatFits(ui::Size{textWidth, 1000}).height);
    // Centred on the code, whose middle is at 8 + 20 = 28: a text 34 high starts at 11.
    text->setFrame(ui::Rect{kShareSide, qrImageView_->frame().midY() - textHeight / 2, textWidth, textHeight});
    panel->addSubview(qrImageView_);
    panel->addSubview(text);
    return panel->frame().maxY();
}
