/*
 * Builds the leaderboard screen: two ranking pages under a shared head, and the rules texts its
 * rules button opens. Loading the view sets up the pager and asks the front configuration for both
 * rules; an answer that can be read becomes one attributed string, kept in geniusAttr_ or
 * profitAttr_. A tap on the rules button picks the text by the selected tab and pushes it at once
 * if it is there, else it requests it again behind a loading HUD. The background image belongs to
 * the main table, so the views that carry the lists are cleared after layout and again on
 * appearing.
 */
#include "Business/Other/Rank/VC/PXMRankPagerVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/Text/PXMAttributeTextDTO.h"
#include "Business/Common/Text/PXMAttributeTextVC.h"
#include "Business/Home/Manager/PXMFrontConfigManager.h"
#include "Business/Other/Rank/VC/PXMMasterProfitRankVC.h"
#include "Business/Other/Rank/VC/PXMMasterRankListVC.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Kelvaro.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Snapshot.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/Formview/PXMFormVW.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/CategoryIndicatorLineView.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/kit/PagerView.h"
#include "ui/text/TextAttachment.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kLeaderboardHeaderHeight = 108;
constexpr double kLeaderboardBackTop = 20;
constexpr double kLeaderboardBackSide = 44;
constexpr ui::Size kLeaderboardTitleSize{211, 28};
constexpr double kLeaderboardTitleTop = 40;
constexpr double kLeaderboardRulesHeight = 24;
// Added to the fitted width of the rules button, as room around its title and arrow.
constexpr double kLeaderboardRulesWidening = 17;
constexpr double kLeaderboardRulesGap = 4;
constexpr double kLeaderboardRulesRadius = 5;
constexpr const char* kLeaderboardRulesRgb = "9CA3AF";
constexpr double kLeaderboardIndicatorWidth = 34;
constexpr double kLeaderboardIndicatorHeight = 2;
constexpr double kLeaderboardRulesLineSpacing = 3;
// Taken off the shorter screen side to get the width of the rules grid: a side of 390 gives a grid
// 360 wide.
constexpr double kLeaderboardTableInsets = 30;

// The parsed color is dereferenced unchecked, so kAccentRgb has to stay a valid hex color.
ui::Color leaderboardAccent() { return *ui::Color::fromHex(PXMRankPagerVC::kAccentRgb); }

ui::ParagraphStyle leaderboardRulesParagraph() {
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = kLeaderboardRulesLineSpacing;
    paragraph.alignment = ui::TextAlignment::justified;
    return paragraph;
}

// A text field of a rules object; "" when missing or no text.
std::string leaderboardRulesField(const nlohmann::ordered_json& object, const char* key) {
    // The type is checked before the get, which would throw on a number or null. Only strings come
    // through: a ranking sent as the number 1 gives "", one sent as "1" gives "1".
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

// The "Table" section's rows as a grid picture.
ui::AttributedString leaderboardRulesTable(const nlohmann::ordered_json& rows, double width) {
    std::vector<PXMFormVW::Row> datas;
    for (const auto& row : rows) {
        // An entry that is no object adds no row, while an object that lacks a field still adds
        // one, with an empty cell.
        if (!row.is_object()) continue;
        datas.push_back({leaderboardRulesField(row, "ranking"), leaderboardRulesField(row, "reward")});
    }
    const auto table = PXMFormVW::initWithViewWidth(width, std::move(datas));
    // Layout has to run first: both the size read below and the snapshot depend on the laid-out
    // grid.
    table->layoutIfNeeded();
    const ui::Size size = table->frame().size;
    ui::AttributedString picture =
        ui::AttributedString::attachment(ui::TextAttachment::image(zt_snapshot(*table), {0, 0, size.width, size.height}));
    // The text after the grid starts on a line of its own.
    picture.append(ui::AttributedString("\n\n"));
    return picture;
}

}  // namespace

std::optional<ui::AttributedString> PXMRankPagerVC::geniusRulesText(const Json& answer) {
    // Nothing and an empty text differ for the caller: an empty array yields an empty text, which
    // is stored and counts as loaded, while a non-array leaves the rules unset.
    if (!answer.is_array()) return std::nullopt;
    ui::AttributedString text;
    for (const auto& block : answer) {
        // A block that gives no model is left out and the blocks after it still follow.
        auto paragraph = PXMBaseDTO::modelWithJSON<PXMAttributeTextDTO>(block);
        if (paragraph) text.append(paragraph->attributedString());
    }
    return text;
}

std::optional<ui::AttributedString> PXMRankPagerVC::profitRulesText(const Json& answer, double tableWidth) {
    if (!answer.is_array()) return std::nullopt;
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::ParagraphStyle paragraph = leaderboardRulesParagraph();
    ui::AttributedString text;
    for (const auto& section : answer) {
        if (!section.is_object()) continue;
        const std::string title = leaderboardRulesField(section, "title");
        const auto content = section.find("content");
        // The title marks the kind of section here and is not printed. The continue also covers a
        // "Table" whose content is no array, so such a section adds nothing at all.
        if (title == "Table") {
            if (content != section.end() && content->is_array()) text.append(leaderboardRulesTable(*content, tableWidth));
            continue;
        }
        // A section without a heading shows only its paragraph.
        if (!title.empty()) {
            text.append(ui::AttributedString(title + "\n\n", {.font = ui::Font::system(14),
                                                              .foregroundColor = theme.titleColor,
                                                              .paragraphStyle = paragraph}));
        }
        if (content != section.end() && content->is_string()) {
            text.append(ui::AttributedString(content->get<std::string>() + "\n\n",
                                             {.font = ui::Font::system(12),
                                              .foregroundColor = theme.lightTitleColor,
                                              .paragraphStyle = paragraph}));
        }
    }
    return text;
}

void PXMRankPagerVC::viewDidLoad() {
    // The base goes first: p_setupViews reads the pager, the category bar and the header straight
    // away, so all three must exist by then.
    PXMCommonPagerListRefreshViewController::viewDidLoad();
    p_setupViews();
    // Both rules are loaded ahead with no completion to call. If one fails, its text stays unset
    // and the rules button asks for it again.
    p_requestGeniusRules(nullptr);
    p_requestProfitRules(nullptr);
}

void PXMRankPagerVC::handlePagerDatas() {
    profit_ = std::make_shared<PXMMasterProfitRankVC>();
    genius_ = std::make_shared<PXMMasterRankListVC>();
    // The list gets only a weak pointer back, because this page holds the list strongly and two
    // strong pointers would keep both alive. shared_from_this needs the page to be owned by a
    // shared_ptr already.
    genius_->setWeakSuperVC(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
    // Titles and children must keep the same order, with the profit ranking at index 0, since
    // p_rulesAction chooses the rules by that index.
    setTitleArray({BundleEx::localized("Home_Profit_Rank"), BundleEx::localized("Home_Genius_Rank")});
    setChildArray({profit_, genius_});
}

void PXMRankPagerVC::setupHeader() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    auto header = std::make_shared<ui::View>(
        ui::Rect{0, 0, width, PXMSystemProfile::safeAreaTopAdapter(kLeaderboardHeaderHeight)});
    header->setBackgroundColor(ui::Color::clear());

    auto back = std::make_shared<ui::Button>();
    back->setFrame({0, PXMSystemProfile::safeAreaTopAdapter(kLeaderboardBackTop), kLeaderboardBackSide, kLeaderboardBackSide});
    const auto backImage = ui::Image::named("icon_back");
    // Without the icon the button gets a null image instead of a dereferenced null pointer.
    back->setImage(backImage ? backImage->withTintColor(theme.themeTextColor) : nullptr, ui::ControlState::normal);
    back->setIdentifier("back");
    handleButtonSingleTapEvent(*back, ui::ControlEvents::touchUpInside, core::weakCallback(this, [](PXMRankPagerVC& page, ui::Button&) {
                                   if (const auto navigation = page.navigationController()) navigation->popViewController(true);
                               }));
    header->addSubview(back);

    auto title = std::make_shared<ui::ImageView>(ui::Image::named("icon_leaderboard"));
    // Centered by hand: with a width of 390 the title starts at (390 - 211) / 2 = 89.5.
    title->setFrame({(width - kLeaderboardTitleSize.width) / 2, PXMSystemProfile::safeAreaTopAdapter(kLeaderboardTitleTop),
                     kLeaderboardTitleSize.width, kLeaderboardTitleSize.height});
    header->addSubview(title);

    rulesButton_ = std::make_shared<ui::Button>();
    rulesButton_->setTitle(BundleEx::localized("Genius_Rules_Title"), ui::ControlState::normal);
    rulesButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    rulesButton_->titleLabel()->setFont(ui::Font::system(13, ui::FontWeight::medium));
    const auto inImage = ui::Image::named("icon_in");
    rulesButton_->setImage(inImage ? inImage->withTintColor(theme.themeTextColor) : nullptr, ui::ControlState::normal);
    rulesButton_->setBackgroundColor(*ui::Color::fromHex(kLeaderboardRulesRgb));
    // Measured only once title, font and image are set, as the fitted size comes from them. A
    // fitted width of 80 becomes 97, and on a width of 390 the button starts at 293 and ends flush
    // with the right edge.
    rulesButton_->sizeToFit();
    const double rulesWidth = rulesButton_->frame().width() + kLeaderboardRulesWidening;
    rulesButton_->setFrame({width - rulesWidth, back->frame().maxY() + kLeaderboardRulesGap, rulesWidth, kLeaderboardRulesHeight});
    adjustAt(*rulesButton_, KelvaroTitlePosition::left, 1);
    rulesButton_->layer()->setCornerRadius(kLeaderboardRulesRadius);
    // Only the two left corners are rounded, because the right side lies against the screen edge.
    rulesButton_->layer()->setMaskedCorners(ui::Layer::minXMinYCorner | ui::Layer::minXMaxYCorner);
    handleButtonSingleTapEvent(*rulesButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMRankPagerVC& page, ui::Button&) { page.p_rulesAction(); }));
    header->addSubview(rulesButton_);
    setHeader(header);
}

void PXMRankPagerVC::p_setupViews() { p_setupPager(); }

void PXMRankPagerVC::p_setupPager() {
    const double width = zt_shorterSide();
    auto background = std::make_shared<ui::ImageView>(ui::Image::named("icon_leaderboard_bg"));
    background->setContentMode(ui::ContentMode::scaleAspectFill);
    const auto& mainTable = pager()->mainTableView();
    background->setFrame(mainTable->bounds());
    mainTable->setBackgroundView(background);
    mainTable->setBackgroundColor(ui::Color::clear());

    const auto& bar = categoryView();
    bar->setFrame({0, 0, width, kBarHeight});
    bar->setBackgroundColor(ui::Color::clear());
    bar->collectionView()->setBackgroundColor(ui::Color::clear());
    bar->setTitleSelectedColor(leaderboardAccent());
    bar->setAverageCellSpacingEnabled(true);
    // The base's line may be absent, hence the check.
    if (line()) line()->setHidden(true);
    auto indicator = std::make_shared<ui::CategoryIndicatorLineView>();
    indicator->setIndicatorColor(leaderboardAccent());
    indicator->setIndicatorWidth(kLeaderboardIndicatorWidth);
    indicator->setIndicatorHeight(kLeaderboardIndicatorHeight);
    bar->setIndicators({indicator});
    bar->reloadData();
    // The pinned bar stops this far below the top, directly under the header. The offset is taken
    // from the header's real frame, so the header has to be set before this, and the reload comes
    // after it.
    pager()->setPinSectionHeaderVerticalOffset(header()->frame().height());
    pager()->reloadData();
}

// The same constant sizes the bar's own frame in p_setupPager; the two must agree or the bar would
// not fill its pinned section.
double PXMRankPagerVC::heightForPinSectionHeaderInPagerView(ui::PagerView&) { return kBarHeight; }

void PXMRankPagerVC::viewDidLayoutSubviews() {
    PXMCommonPagerListRefreshViewController::viewDidLayoutSubviews();
    // Runs after the base's layout, so that holders put in place by that pass are reached too.
    clearListHolders();
}

void PXMRankPagerVC::viewDidAppear(bool animated) {
    PXMCommonPagerListRefreshViewController::viewDidAppear(animated);
    clearListHolders();
}

void PXMRankPagerVC::clearListHolders() {
    // The main table's row that carries the lists is opaque like every
    // table row; the background image must show through it and the lists.
    const auto& container = pager()->listContainerView();
    container->setBackgroundColor(ui::Color::clear());
    container->scrollView()->setBackgroundColor(ui::Color::clear());
    // Climbs from the container through its ancestors and stops before the main table. While the
    // container has no superview yet the loop does nothing, and a later layout or appearance
    // clears the holders.
    for (auto holder = container->superview(); holder && holder.get() != pager()->mainTableView().get();
         holder = holder->superview()) {
        holder->setBackgroundColor(ui::Color::clear());
    }
}

// Rules

void PXMRankPagerVC::p_requestGeniusRules(Completion completion) {
    PXMFrontConfigManager::sharedManager().getResultWithType(
        kGeniusRulesConfig,
        core::weakCallback(this, [completion](PXMRankPagerVC& page, const std::optional<Json>& result) {
            if (result) {
                // Only a readable answer replaces the stored text, so a failed or malformed one
                // leaves earlier rules in place.
                if (auto text = geniusRulesText(*result)) page.geniusAttr_ = std::move(text);
            }
            // Called on failure as well, after the text has been stored: showRulesOrFetch relies
            // on it both to remove its HUD and to find the new text.
            if (completion) completion();
        }));
}

void PXMRankPagerVC::p_requestProfitRules(Completion completion) {
    PXMFrontConfigManager::sharedManager().getResultWithType(
        kProfitRulesConfig,
        core::weakCallback(this, [completion](PXMRankPagerVC& page, const std::optional<Json>& result) {
            if (result) {
                // The grid is drawn as a picture when the answer arrives, so its width is fixed
                // here and not when the text is shown.
                if (auto text = profitRulesText(*result, zt_shorterSide() - kLeaderboardTableInsets)) {
                    page.profitAttr_ = std::move(text);
                }
            }
            if (completion) completion();
        }));
}

void PXMRankPagerVC::p_rulesAction() {
    if (categoryView()->selectedIndex() != 0) {
        p_geniusRulesAction();
    } else {
        p_profitRulesAction();
    }
}

void PXMRankPagerVC::p_geniusRulesAction() { showRulesOrFetch(true); }

void PXMRankPagerVC::p_profitRulesAction() { showRulesOrFetch(false); }

void PXMRankPagerVC::showRulesOrFetch(bool genius) {
    // Unset means not loaded yet or failed so far; both lead to a new request.
    const auto& text = genius ? geniusAttr_ : profitAttr_;
    if (text) {
        showRules(text);
        return;
    }
    // Shown before the request starts, so that even an answer delivered at once finds a HUD to
    // dismiss.
    showHUDLoading(*view());
    // The kind of rules is captured at the tap, so changing tabs while loading still opens the
    // rules asked for. The member is read again here because the request has only now filled it.
    const auto shown = core::weakCallback(this, [genius](PXMRankPagerVC& page) {
        dismissHUDLoading(*page.view());
        page.showRules(genius ? page.geniusAttr_ : page.profitAttr_);
    });
    if (genius) {
        p_requestGeniusRules(shown);
    } else {
        p_requestProfitRules(shown);
    }
}

void PXMRankPagerVC::showRules(const std::optional<ui::AttributedString>& text) {
    const auto navigation = navigationController();
    // After a failed request the text is still unset, and the tap ends here with nothing pushed.
    if (!text || !navigation) return;
    auto page = std::make_shared<PXMAttributeTextVC>(BundleEx::localized("Genius_Rules_Title"), *text);
    // Has to be set before the push, which is when the navigation controller looks at it.
    page->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(page, true);
}
