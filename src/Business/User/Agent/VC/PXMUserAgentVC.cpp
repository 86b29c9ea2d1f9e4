/*
 * Shows one shared agent record as a page: a card in the table header, contact rows in the table
 * body, two icons in the top bar and a chat button laid over the bottom. viewDidLoad builds the
 * views first; the record then reaches them through p_handleViews, whether it was set before
 * loading or fetched by p_request. Until a record arrives the card keeps empty texts and zero
 * stars. The rows are read from sections_, which p_getService rebuilds from the record's contacts.
 * The forms and the channel list are opened with the same record pointer.
 */
#include "Business/User/Agent/VC/PXMUserAgentVC.h"

#include "Business/User/Agent/Network/PXMUserAgentNetwork.h"
#include "Business/User/Agent/VC/PXMUserAgentEvaluationVC.h"
#include "Business/User/Agent/VW/PXMUserAgentBottomButton.h"
#include "Business/User/Agent/VW/PXMUserAgentItemVW.h"
#include "Business/User/Agent/VW/PXMUserAgentRatingVW.h"
#include "Business/User/Bonus/VW/PXMUserBonusNavigationVW.h"
#include "Business/User/Service/Manager/PXMServiceChannels.h"
#include "Business/User/Service/VC/PXMCustomeServiceListVC.h"
#include "Business/User/Service/VW/PXMServiceListTVCL.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/kit/StarRatingView.h"
#include "ui/table/TableViewHeaderFooterView.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

namespace {
constexpr double kAgentCardTop = 70;
constexpr double kAgentCardBottom = 10;
constexpr double kAgentCardInset = 20;
constexpr double kAgentPhotoSize = 52;
constexpr double kAgentPhotoTop = 16;
constexpr double kAgentNameGap = 15;
constexpr double kAgentSeparatorGap = 20;
constexpr double kAgentTileGap = 15;
constexpr double kAgentRatingGap = 20;
constexpr double kAgentRatingBottom = 15;
constexpr double kAgentIconSize = 20;
constexpr double kAgentFeedbackRight = 15;
// Both distances run from the bar's right edge to an icon's right edge. The 55 is the feedback
// icon's 15, plus its width of 20, plus a gap of 20, so a change to one of these values moves the
// spacing of the pair.
constexpr double kAgentReviewRight = 55;
constexpr double kAgentSectionHeader = 10;
constexpr double kAgentRowEstimate = 60;
// The agent's messenger row first, then the official group.
const std::vector<int64_t> kAgentListedTypes = {PXMServiceDTO::kTypeAgent, PXMServiceDTO::kTypeOfficialGroup};

// The line is one physical pixel high whatever the screen: at a scale of 3 that is a third of a
// point, at 2 half a point.
std::shared_ptr<ui::View> agentSeparator(double left, double top, double width) {
    auto line = std::make_shared<ui::View>(ui::Rect{left, top, width, 1 / ui::Screen::main().scale()});
    line->setBackgroundColor(PXMThemeManager::sharedManager().separatorColor);
    return line;
}

std::shared_ptr<ui::Button> agentIconButton(const char* image, const char* identifier) {
    auto button = std::make_shared<ui::Button>(ui::ButtonType::custom);
    button->setImage(ui::Image::named(image), ui::ControlState::normal);
    button->setIdentifier(identifier);
    return button;
}
}  // namespace

// Set at construction, so the flag already holds whenever an opener pushes the page.
PXMUserAgentVC::PXMUserAgentVC() { setHidesBottomBarWhenPushed(true); }

void PXMUserAgentVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    // Heard from the view's loading on: before it, a reload would do nothing.
    changedObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserAgentEvaluationVC::kUserAgentInfoChangedNotification, nullptr,
        core::weakCallback(this, [](PXMUserAgentVC& self, const core::Notification&) { self.p_request(); }));
    // The header starts at the very top of the screen and makeCard adds the top safe area itself,
    // so an automatic inset would push the card down a second time.
    tableView()->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::never);
    p_setupViews();
    p_getService();
    // A record given by the opener is shown as it is, without a request; it is replaced only when
    // a change notification or another caller runs p_request.
    if (!userAgentInfo_) p_request();
}

void PXMUserAgentVC::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    auto& table = *tableView();
    table.setBackgroundColor(theme.darkBackgroundColor);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setEstimatedRowHeight(kAgentRowEstimate);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    registeReuseCellWithClass<PXMServiceListTVCL>(table);
    table.setTableHeaderView(makeHeader());
    setupNavigationView();
    setupChatButton();
    // Has to follow the header and the navigation bar, because it writes to the labels, rating
    // rows and icons that those steps create.
    p_handleViews();
    // Without a record p_handleViews returns before it reaches the icons. This call covers that
    // case, so the page opens with the review icon hidden and both icons disabled.
    p_handleEvaluationButtonHidden();
}

// The card is built before the header gets its frame, since the header's height is the card's
// lower edge plus the bottom gap of 10.
std::shared_ptr<ui::View> PXMUserAgentVC::makeHeader() {
    const double width = zt_shorterSide();
    auto header = std::make_shared<ui::View>();
    header->setBackgroundColor(PXMThemeManager::sharedManager().darkBackgroundColor);
    auto card = makeCard(width);
    header->addSubview(card);
    header->setFrame({0, 0, width, card->frame().maxY() + kAgentCardBottom});
    return header;
}

// Stacks the content from top to bottom, each frame derived from the one above. The photo ends at
// 16 + 52 = 68, the first line lies at 68 + 20 = 88, and the tiles start 15 below that line. A
// changed size or gap therefore moves everything under it, and the card and header grow with it.
std::shared_ptr<ui::View> PXMUserAgentVC::makeCard(double width) {
    const auto& theme = PXMThemeManager::sharedManager();
    const double cardWidth = width - 2 * theme.xPadding;
    auto card = std::make_shared<ui::View>();
    card->setBackgroundColor(theme.backgroundColor);
    card->layer()->setCornerRadius(8);
    card->setClipsToBounds(true);

    photoView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_default_profile_photo"));
    photoView_->setFrame({kAgentCardInset, kAgentPhotoTop, kAgentPhotoSize, kAgentPhotoSize});
    // Half of 52 gives a radius of 26, which turns the square into a circle; clipping is needed
    // for the image itself to follow that shape.
    photoView_->layer()->setCornerRadius(kAgentPhotoSize / 2);
    photoView_->setClipsToBounds(true);
    card->addSubview(photoView_);
    agentNameLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(16, ui::FontWeight::medium),
                                                      theme.titleColor, ui::TextAlignment::left);
    const double nameLeft = photoView_->frame().maxX() + kAgentNameGap;
    // The label is 22 high and centred on the photo: the photo's middle is at 16 + 26 = 42, so the
    // label starts at 31. Its left edge is 20 + 52 + 15 = 87, and its width stops at the card's
    // inset.
    agentNameLabel_->setFrame({nameLeft, photoView_->frame().midY() - 11, cardWidth - nameLeft - kAgentCardInset, 22});
    agentNameLabel_->setIdentifier("agent.name");
    card->addSubview(agentNameLabel_);

    const double lineWidth = cardWidth - 2 * kAgentCardInset;
    auto firstLine = agentSeparator(kAgentCardInset, photoView_->frame().maxY() + kAgentSeparatorGap, lineWidth);
    card->addSubview(firstLine);
    timeView_ = PXMUserAgentItemVW::create();
    timeView_->titleLabel()->setText(BundleEx::localized("User_Agent_Time_Days"));
    // The size the tile got from create() is used for both tiles, so the right one can be placed
    // from the card's right edge and shares the left one's top.
    const ui::Size tile = timeView_->frame().size;
    timeView_->setFrame({kAgentCardInset, firstLine->frame().maxY() + kAgentTileGap, tile.width, tile.height});
    card->addSubview(timeView_);
    scoreView_ = PXMUserAgentItemVW::create();
    scoreView_->titleLabel()->setText(BundleEx::localized("User_Agent_Score"));
    scoreView_->setFrame({cardWidth - kAgentCardInset - tile.width, timeView_->frame().y(), tile.width, tile.height});
    card->addSubview(scoreView_);
    auto secondLine = agentSeparator(kAgentCardInset, timeView_->frame().maxY() + kAgentTileGap, lineWidth);
    card->addSubview(secondLine);

    ratingView_ = PXMUserAgentRatingVW::create();
    ratingView_->setCanTouch(false);
    // Clears the rating view, so no stars or numbers appear before p_handleViews fills in the
    // agent's own.
    for (const auto& row : {ratingView_->speedRateView(), ratingView_->attitudeRateView()}) row->setScore(0);
    ratingView_->speedScoreLabel()->setText("");
    ratingView_->attitudeScoreLabel()->setText("");
    const ui::Size rating = ratingView_->frame().size;
    ratingView_->setFrame({(cardWidth - rating.width) / 2, secondLine->frame().maxY() + kAgentRatingGap, rating.width,
                           rating.height});
    card->addSubview(ratingView_);
    // Comes last because the height depends on the rating view's lower edge. The subviews' frames
    // are relative to the card, so placing it now does not disturb them.
    card->setFrame({theme.xPadding, PXMSystemProfile::safeAreaTopAdapter(kAgentCardTop), cardWidth,
                    ratingView_->frame().maxY() + kAgentRatingBottom});
    return card;
}

void PXMUserAgentVC::setupNavigationView() {
    navigationView_ = PXMUserBonusNavigationVW::create();
    // shared_from_this needs the page to be owned by a shared_ptr already, so this setup can't
    // move into the constructor.
    navigationView_->setWeakSuperVC(shared_from_this());
    navigationView_->setBlackStyle(true);
    navigationView_->setTitle(BundleEx::localized("User_Agent"));
    navigationView_->hiddenRightButton();
    view()->addSubview(navigationView_);
    // Forces the layout now, because the icon positions below are computed from the bar's bounds
    // and the title's frame.
    navigationView_->layoutIfNeeded();
    const ui::Rect bar = navigationView_->bounds();
    const double iconTop = navigationView_->titleLabel()->frame().midY() - kAgentIconSize / 2;
    feedbackButton_ = agentIconButton("icon_agent_feedback", "agent.feedback");
    // On a bar 375 wide this icon spans 340 to 360 and the review icon 300 to 320, both centred
    // vertically on the title.
    feedbackButton_->setFrame({bar.width() - kAgentFeedbackRight - kAgentIconSize, iconTop, kAgentIconSize,
                               kAgentIconSize});
    // The page owns the button, so the callback refers to the page weakly; a strong reference
    // would form a cycle that keeps the page alive.
    feedbackButton_->addTarget(core::weakCallback(this, [](PXMUserAgentVC& self, auto&&...) {
                                   self.pushEvaluation(true);
                               }),
                               ui::ControlEvents::touchUpInside);
    navigationView_->addSubview(feedbackButton_);
    evulationButton_ = agentIconButton("icon_agent_review", "agent.review");
    evulationButton_->setFrame({bar.width() - kAgentReviewRight - kAgentIconSize, iconTop, kAgentIconSize,
                                kAgentIconSize});
    evulationButton_->addTarget(core::weakCallback(this, [](PXMUserAgentVC& self, auto&&...) {
                                    self.pushEvaluation(false);
                                }),
                                ui::ControlEvents::touchUpInside);
    navigationView_->addSubview(evulationButton_);
}

void PXMUserAgentVC::setupChatButton() {
    chatButton_ = PXMUserAgentBottomButton(BundleEx::localized("User_Agent_Chat"), *view());
    chatButton_->addTarget(core::weakCallback(this, [](PXMUserAgentVC& self, auto&&...) { self.p_chatAction(); }),
                           ui::ControlEvents::touchUpInside);
    // The button covers the lower end of the table, so the content gets the same room as a bottom
    // inset and the last row can be scrolled clear of it.
    tableView()->setContentInset({0, 0, PXMUserAgentBottomButtonRoom(), 0});
}

// The guard is needed because a successful answer writes straight to views that exist only after
// viewDidLoad.
void PXMUserAgentVC::p_request() {
    if (!isViewLoaded()) return;
    PXMUserAgentNetwork::getAgentInfoModelClass(
        PXMResponseResult::modelClass<PXMUserAgentInfoDTO>(),
        core::weakCallback(this, [](PXMUserAgentVC& self, const PXMResponseResult& result) {
            // A refused request or an answer without a record changes nothing: the page keeps the
            // record and views it had.
            if (!result.isSuccess()) return;
            const auto record = result.record<PXMUserAgentInfoDTO>();
            if (!record) return;
            // Puts a new object in place instead of writing into the old one, so a form that is
            // already open keeps the record it was given.
            self.userAgentInfo_ = std::make_shared<PXMUserAgentInfoDTO>(*record);
            self.p_handleViews();
        }));
}

// Safe to repeat for each new record: missing texts become empty strings, so nothing from an
// earlier agent stays in the labels.
void PXMUserAgentVC::p_handleViews() {
    if (!userAgentInfo_) return;
    p_getService();
    const auto& agent = *userAgentInfo_;
    agentNameLabel_->setText(agent.name.value_or(""));
    timeView_->contentLabel()->setText(agent.workingDays.value_or(""));
    scoreView_->contentLabel()->setText(agent.overallRating.value_or(""));
    ratingView_->speedScoreLabel()->setText(agent.responseTimelyRating.value_or(""));
    ratingView_->attitudeScoreLabel()->setText(agent.attitudeRating.value_or(""));
    ui::setRemoteImage(photoView_, agent.profilePhoto, ui::Image::named("icon_default_profile_photo"));
    ratingView_->speedRateView()->setScore(PXMUserAgentRatingVW::fractionOfRating(agent.responseTimelyRating));
    ratingView_->attitudeRateView()->setScore(PXMUserAgentRatingVW::fractionOfRating(agent.attitudeRating));
    // After a review is sent, the change notification leads through p_request to here, and a
    // record with existEvaluation set then hides the review icon.
    p_handleEvaluationButtonHidden();
}

// Hiding and enabling are separate. Without a record the review icon is hidden and both icons are
// disabled; with a record that has no agentId and no review yet, the review icon is visible but
// disabled; with an agentId both can be used, unless an existing review hides the review icon.
void PXMUserAgentVC::p_handleEvaluationButtonHidden() {
    const bool holdsAgent = userAgentInfo_ && userAgentInfo_->agentId && !userAgentInfo_->agentId->empty();
    evulationButton_->setHidden(!userAgentInfo_ || userAgentInfo_->existEvaluation);
    // Every request of the forms carries the agent's id.
    evulationButton_->setEnabled(holdsAgent);
    feedbackButton_->setEnabled(holdsAgent);
}

// Runs more than once on the same record, as both viewDidLoad and p_handleViews call it, so
// normalizeInfo has to cope with texts it has tidied before.
void PXMUserAgentVC::p_getService() {
    if (!userAgentInfo_ || !userAgentInfo_->u_contactInfo || userAgentInfo_->u_contactInfo->empty()) return;
    // The record is shared with the channel list, so its texts are tidied in place.
    for (auto& record : *userAgentInfo_->u_contactInfo) PXMServiceChannels::normalizeInfo(record);
    auto listed = PXMServiceChannels::filterServices(*userAgentInfo_->u_contactInfo, kAgentListedTypes);
    // The result is one section or none. An empty selection adds no section, so the table shows no
    // header band over nothing.
    sections_.clear();
    if (!listed.empty()) sections_.push_back(std::move(listed));
    tableView()->reloadData();
}

// Checks the agentId again, independently of the disabled icons, so no form opens without it. Mode
// and record are set before the push, as the form expects.
void PXMUserAgentVC::pushEvaluation(bool isFeedback) {
    if (!userAgentInfo_ || !userAgentInfo_->agentId || userAgentInfo_->agentId->empty()) return;
    auto screen = std::make_shared<PXMUserAgentEvaluationVC>();
    screen->setIsFeedback(isFeedback);
    screen->setUserAgentInfo(userAgentInfo_);
    if (const auto navigation = navigationController()) navigation->pushViewController(screen, true);
}

// The chat button is not tied to the record as the icons are, so the pointer passed on may still
// be null if the page hasn't loaded one.
void PXMUserAgentVC::p_chatAction() {
    auto list = std::make_shared<PXMCustomeServiceListVC>();
    list->setUserAgentInfo(userAgentInfo_);
    if (const auto navigation = navigationController()) navigation->pushViewController(list, true);
}

// The casts turn a negative index into a huge number, so a single comparison rejects values too
// low and too high. The pointer leads into sections_ and becomes invalid when p_getService
// rebuilds it; use it at once and don't store it.
const PXMServiceDTO* PXMUserAgentVC::serviceAt(const ui::IndexPath& indexPath) const {
    const auto section = static_cast<std::size_t>(indexPath.section);
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (section >= sections_.size() || row >= sections_[section].size()) return nullptr;
    return &sections_[section][row];
}

int PXMUserAgentVC::numberOfSectionsInTableView(ui::TableView&) { return static_cast<int>(sections_.size()); }

int PXMUserAgentVC::numberOfRowsInSection(ui::TableView&, int section) {
    return section < static_cast<int>(sections_.size()) ? static_cast<int>(sections_[section].size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PXMUserAgentVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                         const ui::IndexPath& indexPath) {
    // The cast relies on p_setupViews having registered this cell class under the same identifier.
    auto cell = std::dynamic_pointer_cast<PXMServiceListTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMServiceListTVCL>()));
    if (const PXMServiceDTO* record = serviceAt(indexPath)) cell->setServiceModel(*record);
    cell->setAccessoryType(ui::TableViewCellAccessoryType::disclosureIndicator);
    return cell;
}

std::optional<double> PXMUserAgentVC::heightForHeaderInSection(ui::TableView&, int) { return kAgentSectionHeader; }

std::shared_ptr<ui::View> PXMUserAgentVC::viewForHeaderInSection(ui::TableView&, int section) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto header = std::make_shared<ui::View>();
    header->setBackgroundColor(section == 0 ? theme.backgroundColor : theme.darkBackgroundColor);
    return header;
}

void PXMUserAgentVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    // Done before the lookup, so the row loses its highlight even if no record is found for it.
    tableView.deselectRowAtIndexPath(indexPath, true);
    const PXMServiceDTO* record = serviceAt(indexPath);
    if (!record) return;
    const int64_t type = record->u_type();
    // These are the same two types as in kAgentListedTypes. A type added to that list also has to
    // be added here, or its row will show but not react to a tap.
    if (type == PXMServiceDTO::kTypeOfficialGroup || type == PXMServiceDTO::kTypeAgent) {
        PXMServiceChannels::openLinks(*record);
    }
}

// The bar is a subview of the page's view and doesn't move with the table, so the offset is passed
// on to it here.
void PXMUserAgentVC::scrollViewDidScroll(ui::ScrollView& scrollView) {
    navigationView_->handle(scrollView.contentOffset().y);
}
