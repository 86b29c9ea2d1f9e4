/*
 * Assembles the header of the inviter's page from top to bottom once the reward configuration has
 * been answered. The factory only keeps the row blocks and asks for the configuration; the answer
 * starts a one-time build in which each part is placed by frames set before it. Page data may come
 * before or after that: the setters keep what they are given and touch the subviews only once
 * these exist, and the build ends by applying the kept values and calling didBuild.
 */
#include "Business/Other/Invite/VW/invite/PXMEnticeVW.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Home/Manager/PXMFrontConfigManager.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeBottomVW.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeCodeOrLinkVW.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeCycleVW.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeFlowVW.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeItemVW.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressVW.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Extension/NSString+Kelvaro.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Extension.h"
#include "Info/BundleEx.h"
#include "Info/PXMLocalized.h"
#include "Info/PXMThemeManager.h"
#include "Util/Decimal.h"
#include "Util/H5/PXMH5Url.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/text/ParagraphStyle.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kInviteCycleHeight = 24;
constexpr double kInviteCycleTabGap = 8;

constexpr int64_t kInviteRewardConfigType = 2;
constexpr uint32_t kInviteDarkRgb = 0x0F0101;
constexpr double kInviteTextSide = 30;
constexpr double kInviteTitleTop = 25;
constexpr double kInviteSubtitleGap = 8;
constexpr double kInviteImageGap = 16;
constexpr double kInviteImageShift = 25;
constexpr double kInviteTabTop = 72;
constexpr double kInviteTabGap = 18;
constexpr double kInviteTabOverhang = 6;
constexpr double kInviteSubtitleTabGap = 8;
constexpr double kInviteFlowGap = 12;
constexpr double kInviteCardGap = 15;
constexpr double kInviteCardRadius = 16;
constexpr double kInviteTotalGap = 30;
constexpr double kInviteRowsGap = 8;
constexpr double kInviteBarGap = 28;
constexpr double kInviteBarBottom = 49;

// A decimal text above 0; anything that is no number is not.
bool invitePositive(const std::string& text) {
    const Decimal value = Decimal::fromString(text);
    return !value.isNaN() && !value.isZero() && !value.isNegative();
}

// A configured value as text; "0" when missing or neither text nor number.
std::string inviteConfigText(const nlohmann::ordered_json& config, const char* key) {
    // The const operator[] below needs an existing key, so this check has to come first.
    if (!config.is_object() || !config.contains(key)) return "0";
    const auto& value = config[key];
    if (value.is_string()) return value.get<std::string>();
    // dump writes the number in its JSON form, so 5 becomes "5" and 2.5 becomes "2.5", which
    // invitePositive can parse.
    if (value.is_number()) return value.dump();
    return "0";
}

// Height the label needs when its text wraps at the given width. The height offered is unlimited,
// so only the width and the label's own line limit shape the result; labels measured here have
// their line limit set to 0 first.
double fittedHeight(const ui::Label& label, double width) {
    return label.sizeThatFits({width, std::numeric_limits<double>::max()}).height;
}

}  // namespace

// The steps are worth showing when at least one of the two rewards is above zero. The deposit rate
// may carry a percent sign, which would keep it from being read as a number, so it is removed
// first: "3%" is tested as "3" and counts, "0%" as "0" and does not. A missing key reads as "0",
// so an empty configuration shows no steps.
bool PXMEnticeVW::showsFlow(const nlohmann::ordered_json& config) {
    std::string firstDeposit = inviteConfigText(config, "inviteesFirstDeposit");
    firstDeposit.erase(std::remove(firstDeposit.begin(), firstDeposit.end(), '%'), firstDeposit.end());
    return invitePositive(inviteConfigText(config, "inviteesKyc")) || invitePositive(firstDeposit);
}

std::string PXMEnticeVW::vertical(const std::string& text) {
    // This text is kept in one piece; the tokenizers would otherwise take it apart.
    if (text == "T&C") return text;
    // With no language chosen the text is handled like the languages that are not Chinese. The
    // prefix test covers each code that begins with "zh", such as "zh-Hans".
    const std::string language = PXMLocalized::sharedInstance().currentLanguage().value_or("");
    return language.starts_with("zh") ? tokenizerInChinese(text) : tokenizer(text);
}

std::shared_ptr<PXMEnticeVW> PXMEnticeVW::create(Rows rows) {
    auto header = std::make_shared<PXMEnticeVW>();
    // The blocks must be kept before the request, since the build that its answer starts reads
    // them in p_setupCard.
    header->rows_ = std::move(rows);
    header->setBackgroundColor(ui::Color::fromRgbValue(kInviteDarkRgb));
    PXMFrontConfigManager::sharedManager().getResultWithType(
        kInviteRewardConfigType,
        core::weakCallback(header.get(), [](PXMEnticeVW& view, const std::optional<nlohmann::ordered_json>& result) {
            // A missing answer, or one that is no object, becomes an empty object. The header is
            // then still built, just without the steps, and the page is not left blank.
            const nlohmann::ordered_json config =
                result && result->is_object() ? *result : nlohmann::ordered_json::object();
            view.p_setupViewsWithInviteRewardConfig(config, showsFlow(config));
        }));
    return header;
}

void PXMEnticeVW::p_setupViewsWithInviteRewardConfig(const nlohmann::ordered_json& config, bool showFlow) {
    // The configuration callback may come more than once; a second build would add every subview
    // again over the first.
    if (built_) return;
    built_ = true;
    const double width = zt_shorterSide();
    // The order matters: the tabs are placed before the subtitle because p_placeSubtitleAndImage
    // narrows the text beside them, and the broadcast needs the frames of both picture and tabs.
    // The picture is added first of all, so everything else lies over it.
    p_setupTop();
    p_setupTabs();
    double top = p_placeSubtitleAndImage();
    // The broadcast runs across the top of the picture, but never beside
    // the side tabs: where a short title lifts the picture up to the guide
    // tab, the pills drifting by would cut the tab, so they run below it.
    const double cycleTop =
        std::max(mainImageView_->frame().minY(), guidelineLabel_->frame().maxY() + kInviteCycleTabGap);
    cycleView_ = PXMEnticeCycleVW::create();
    cycleView_->setFrame({0, cycleTop, width, kInviteCycleHeight});
    addSubview(cycleView_);
    if (showFlow) {
        flowView_ = PXMEnticeFlowVW::initWithInviteRewardConfig(config);
        // The steps view has worked out its own height in its factory; only its position and width
        // are set here.
        flowView_->setFrame({0, top + kInviteFlowGap, width, flowView_->frame().height()});
        addSubview(flowView_);
        top = flowView_->frame().maxY();
    }
    p_setupCard(top + kInviteCardGap);
    // The card is the lowest part, so its bottom edge is the header's height.
    setFrame({0, 0, width, container_->frame().maxY()});
    // Applies data that came before the build, when the setter could only keep it. built_ is
    // already true here, so this time the setter goes on to the subviews. With no data yet it
    // writes the placeholders.
    setDataModel(dataModel_);
    // The setter takes its argument by value, so the member is copied before being moved back into
    // itself.
    if (rewardFlows_) setRewardFlows(rewardFlows_);
    if (didBuild) didBuild();
}

void PXMEnticeVW::p_setupTop() {
    // Creates picture, title and subtitle but places only the title. Subtitle and picture have to
    // wait until the side tabs have their frames.
    const double textWidth = zt_shorterSide() - 2 * kInviteTextSide;
    mainImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_invite_main"));
    mainImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    addSubview(mainImageView_);
    titleLabel_ = std::make_shared<ui::Label>();
    const ui::Font titleFont = ui::Font::system(24, ui::FontWeight::heavy);
    titleLabel_->setAttributedText(toAttrMWith(BundleEx::localized("Invite_Friends_Cash_Main_Title"),
                                               {.font = titleFont, .foregroundColor = ui::Color::white()},
                                               {.font = titleFont, .foregroundColor = ui::Color::white()}));
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    // Zero lifts the line limit, and must be set before the height is measured below.
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setFrame({kInviteTextSide, kInviteTitleTop, textWidth, fittedHeight(*titleLabel_, textWidth)});
    addSubview(titleLabel_);
    subtitleLabel_ = std::make_shared<ui::Label>();
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = 5;
    paragraph.alignment = ui::TextAlignment::center;
    subtitleLabel_->setAttributedText(ui::AttributedString(
        BundleEx::localized("Invite_Friends_Cash_Main_SubTitle1") + "\n" +
            BundleEx::localized("Invite_Friends_Cash_Main_SubTitle2"),
        {.font = ui::Font::system(15, ui::FontWeight::medium), .foregroundColor = ui::Color::white(),
         .paragraphStyle = paragraph}));
    subtitleLabel_->setNumberOfLines(0);
    addSubview(subtitleLabel_);
}

double PXMEnticeVW::p_placeSubtitleAndImage() {
    const double width = zt_shorterSide();
    const double top = titleLabel_->frame().maxY() + kInviteSubtitleGap;
    double textWidth = width - 2 * kInviteTextSide;
    const double fullHeight = fittedHeight(*subtitleLabel_, textWidth);
    // The side tabs lie over the text's right margin: where a long title
    // brings the subtitle down beside them, its lines end short of the tabs,
    // so that no word runs under one.
    if (top < guidelineLabel_->frame().maxY() && top + fullHeight > ruleLabel_->frame().minY()) {
        // On a width of 375 with tabs 40 wide the tabs start at x 341, so the text gets 341 - 8 -
        // 30 = 303 instead of 315. The height is measured again below, since narrower text may
        // take more lines.
        textWidth = ruleLabel_->frame().minX() - kInviteSubtitleTabGap - kInviteTextSide;
    }
    subtitleLabel_->setFrame({kInviteTextSide, top, textWidth, fittedHeight(*subtitleLabel_, textWidth)});
    // The picture keeps its proportions at each screen width: at 375 it is 344 by 266. Its centre
    // lies 25 right of the middle, so there it spans x 40.5 to 384.5 and runs past the right edge.
    const ui::Size image{width * 344 / 375, width * 266 / 375};
    mainImageView_->setFrame({width / 2 + kInviteImageShift - image.width / 2,
                              subtitleLabel_->frame().maxY() + kInviteImageGap, image.width, image.height});
    return mainImageView_->frame().maxY();
}

std::shared_ptr<PXMLabel> PXMEnticeVW::p_makeTab(const std::string& key, const std::string& url) {
    auto tab = PXMLabel::labelWithInset({6, 6, 6, 15}, vertical(BundleEx::localized(key)), ui::Color::white(),
                                        ui::Font::system(13, ui::FontWeight::medium), ui::TextAlignment::center);
    tab->setNumberOfLines(0);
    tab->setBackgroundColor(ui::Color::white().withAlpha(0.15));
    tab->layer()->setCornerRadius(5);
    tab->layer()->setBorderWidth(1);
    tab->layer()->setBorderColor(ui::Color::white().withAlpha(0.7));
    tab->setClipsToBounds(true);
    // The address is captured by value because the tap comes long after this call has returned.
    addAction(tab, [url](ui::GestureRecognizer&) { PXMRouter::openURLString(url); });
    addSubview(tab);
    return tab;
}

void PXMEnticeVW::p_setupTabs() {
    ruleLabel_ = p_makeTab("Genius_Rules_Title", PXMH5Url::inviteRuleUrl());
    guidelineLabel_ = p_makeTab("Invite_Friends_Cash_Main_Guideline", PXMH5Url::inviteGuidelineUrl());
    const ui::Size rule = ruleLabel_->intrinsicContentSize();
    const ui::Size guideline = guidelineLabel_->intrinsicContentSize();
    // Both tabs take one size, that of the larger text each way.
    const ui::Size tab{std::max(rule.width, guideline.width), std::max(rule.height, guideline.height)};
    // The tabs reach 6 beyond the right edge, more than their corner radius of 5, so the rounded
    // right corners and the right border are out of sight and the tabs seem to grow from the edge.
    // A tab 40 wide on a width of 375 starts at x 341.
    const double left = zt_shorterSide() + kInviteTabOverhang - tab.width;
    ruleLabel_->setFrame({left, kInviteTabTop, tab.width, tab.height});
    guidelineLabel_->setFrame({left, ruleLabel_->frame().maxY() + kInviteTabGap, tab.width, tab.height});
}

void PXMEnticeVW::p_setupCard(double top) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(kInviteCardRadius);
    // Only the two top corners are rounded, as the card runs down to the header's bottom edge.
    container_->layer()->setMaskedCorners(ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner);
    addSubview(container_);
    // y counts inside the card and moves down past each part that is shown; the top passed in is
    // used only for the card's own frame at the end.
    double y = kInviteCardGap;
    // Without a live account linkOrCodeView_ stays null and the parts below move up. setDataModel
    // checks for that.
    if (PXMMetaTraderACTManager::shardManager().status() == PXMMetaTraderACTManager::kStatusLive) {
        linkOrCodeView_ = PXMEnticeCodeOrLinkVW::create();
        linkOrCodeView_->setFrame({0, y, width, PXMEnticeCodeOrLinkVW::height()});
        container_->addSubview(linkOrCodeView_);
        y = linkOrCodeView_->frame().maxY() + kInviteTotalGap;
    }
    progressView_ = std::make_shared<PXMEnticeProgressVW>();
    progressView_->setFrame(
        {0, y, width, progressView_->sizeThatFits({width, std::numeric_limits<double>::max()}).height});
    container_->addSubview(progressView_);
    y = progressView_->frame().maxY() + kInviteRowsGap;
    // The blocks are copied, not moved, because the list below still tests them for null. All
    // three rows are created even without a block, so setDataModel can write to them unchecked.
    friendCashView_ = PXMEnticeItemVW::initWithImg("icon_invite_bonus",
                                                   BundleEx::localized("Invite_Friends_Cash_Friends_Cash"),
                                                   rows_.friendsCash);
    inviteProgressView_ = PXMEnticeItemVW::initWithImg(
        "icon_invite_progress", BundleEx::localized("Invite_Friends_Cash_Invite_Progress"), rows_.progress);
    inviteeView_ = PXMEnticeItemVW::initWithImg("icon_invite_invitee",
                                                BundleEx::localized("Invite_Friends_Cash_Invitee"), rows_.invitee);
    const std::pair<std::shared_ptr<PXMEnticeItemVW>, bool> rows[] = {
        {friendCashView_, rows_.friendsCash != nullptr},
        {inviteProgressView_, rows_.progress != nullptr},
        {inviteeView_, rows_.invitee != nullptr}};
    for (const auto& row : rows) {
        container_->addSubview(row.first);
        // A row whose page the client does not have is hidden and takes no room.
        row.first->setHidden(!row.second);
        if (!row.second) continue;
        row.first->setFrame({0, y, width, PXMEnticeItemVW::kHeight});
        // Two rows with a block move y down by 116, three by 174.
        y += PXMEnticeItemVW::kHeight;
    }
    shareButton_ = PXMEnticeBottomVW::initWithShareBlock(nullptr, nullptr);
    const ui::Size bar = shareButton_->frame().size;
    shareButton_->setFrame({(width - bar.width) / 2, y + kInviteBarGap, bar.width, bar.height});
    // Hidden, yet its height and the gaps around it still count towards the card's height below.
    shareButton_->setHidden(true);
    container_->addSubview(shareButton_);
    container_->setFrame({0, top, width, shareButton_->frame().maxY() + kInviteBarBottom});
}

void PXMEnticeVW::setDataModel(const std::shared_ptr<PXMEnticerDataDTO>& dataModel) {
    // Kept even before the build, which passes it in again at its end.
    dataModel_ = dataModel;
    if (!built_) return;
    if (linkOrCodeView_) {
        // Without data both values are passed as absent, which differs from passing empty texts.
        linkOrCodeView_->setValues(dataModel ? std::optional<std::string>(dataModel->inviteAddress) : std::nullopt,
                                   dataModel ? std::optional<std::string>(dataModel->inviteCode) : std::nullopt);
    }
    // The null test comes first, so the total is read only when there is data. A total of zero, or
    // one that is no number, shows the same "--" as no data.
    const bool hasTotal = dataModel && invitePositive(dataModel->totalCash);
    progressView_->valueLabel()->setText(
        hasTotal ? PXMMarketUtil::currencyString(dataModel->totalCash) + " " + BundleEx::localized("First_Deposit_Cash")
                 : "--");
    // The panel sizes its total to the text: a new total needs a new layout.
    progressView_->setNeedsLayout();
    if (dataModel && invitePositive(dataModel->monthCanReceiveCash)) {
        const auto& value = friendCashView_->valueLabel();
        value->setText(PXMMarketUtil::currencyString(dataModel->monthCanReceiveCash) + " " +
                       BundleEx::localized("First_Deposit_Cash"));
        value->setTextColor(ui::Color::fromRgbValue(0xFF902A));
        value->setFont(ui::Font::system(13, ui::FontWeight::bold));
    }
    inviteProgressView_->tagLabel()->setHidden(!(dataModel && dataModel->unReceive));
    if (dataModel && dataModel->bind) {
        inviteeView_->valueLabel()->setText(BundleEx::localized("Invite_Friends_Cash_Binded"));
        // For a bound user the row stays visible whatever the bonus state says, so the check below
        // is skipped.
        return;
    }
    inviteeView_->valueLabel()->setText(BundleEx::localized("Invite_Friends_Cash_Bind"));
    const auto& bonus = PXMBonusInfoManager::sharedManager().bonusInfoModel();
    // An unbound user who has finished the first deposit loses the row. This line only hides, so
    // it cannot bring back a row that p_setupCard hid for want of a block.
    if (bonus && bonus->finishFirstDeposit) inviteeView_->setHidden(true);
}

void PXMEnticeVW::setRewardFlows(std::optional<std::vector<PXMEnticeRewardFlowDTO>> rewardFlows) {
    rewardFlows_ = std::move(rewardFlows);
    // Before the build there is no broadcast view, so the flows are only kept. Afterwards an
    // absent list is passed on as an empty one, which replaces the flows given earlier.
    if (built_) cycleView_->setRewardFlows(rewardFlows_.value_or(std::vector<PXMEnticeRewardFlowDTO>{}));
}
