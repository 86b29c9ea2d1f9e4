/*
 * Runs one form in two modes chosen by isFeedback_: a review with star scores, preloaded from the
 * server, or a feedback that may ask for another agent. p_submitAction checks the input and picks
 * the path; a change of agent first goes through a code entered on a pushed screen. Both writes
 * use uploadThenSend, which replaces picked images with uploaded addresses before it calls the
 * request it was handed. The host passed along is the controller whose view shows the loading
 * state and messages, and requestDidFinish closes both writes on it.
 */
#include "Business/User/Agent/VC/PXMUserAgentEvaluationVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/Code/PXMCommonCodeVC.h"
#include "Business/User/Agent/Network/PXMUserAgentNetwork.h"
#include "Business/User/Agent/VC/PXMUserAgentVC.h"
#include "Business/User/Agent/VW/PXMUserAgentBottomButton.h"
#include "Business/User/Agent/VW/PXMUserAgentEvaluationVW.h"
#include "Business/User/Agent/VW/PXMUserAgentRatingVW.h"
#include "Business/User/Bonus/VW/PXMUserBonusNavigationVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/PXMDispatchGroup.h"
#include "Util/Upload/PXMImageUploadHelper.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextView.h"
#include "ui/kit/StarRatingView.h"
#include "ui/view/Layer.h"

namespace {
constexpr double kEvaluationCardTop = 44;
constexpr double kEvaluationNameTop = 15;
constexpr double kEvaluationNameHeight = 21;
constexpr double kEvaluationInputGap = 15;
constexpr double kEvaluationCardBottom = 10;
constexpr double kEvaluationRatingGap = 24;
constexpr double kEvaluationExchangeGap = 15;
constexpr double kEvaluationCheckboxSize = 13;
constexpr double kEvaluationCheckboxTop = 2;
constexpr double kEvaluationExchangeLabelGap = 10;
constexpr uint32_t kEvaluationDescriptionRgb = 0x9296B9;
constexpr const char* kEvaluationCodeType = "PHONE";

// Each entry must already be an address: std::get throws std::bad_variant_access on an entry that
// still holds an image. "a" and "b" give "a,b"; no photos give an empty text, which the request
// builders leave out.
std::string joinedAddresses(const std::vector<PXMUserAgentImageVW::Photo>& photos) {
    std::string joined;
    for (const auto& photo : photos) {
        if (!joined.empty()) joined += ",";
        joined += std::get<std::string>(photo);
    }
    return joined;
}
}  // namespace

PXMUserAgentEvaluationVC::PXMUserAgentEvaluationVC() { setHidesBottomBarWhenPushed(true); }

// A missing record, a missing id and an empty id all come out as nullopt, so callers need a single
// check.
std::optional<std::string> PXMUserAgentEvaluationVC::agentId() const {
    if (!userAgentInfo_ || !userAgentInfo_->agentId || userAgentInfo_->agentId->empty()) return std::nullopt;
    return userAgentInfo_->agentId;
}

void PXMUserAgentEvaluationVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    // The views must exist before the request starts, because evaluationDidLoad writes straight
    // into them.
    p_setupViews();
    if (!isFeedback_) p_request();
}

void PXMUserAgentEvaluationVC::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    tableView()->setBackgroundColor(theme.darkBackgroundColor);
    const double width = zt_shorterSide();
    auto header = std::make_shared<ui::View>();
    header->setBackgroundColor(theme.darkBackgroundColor);
    auto card = makeCard(width);
    header->addSubview(card);
    // bottom marks the lower edge of what is placed so far. The block added next goes below it and
    // moves it on, and its last value becomes the header's height. A feedback whose agent may not
    // be changed ends at the card.
    double bottom = card->frame().maxY();
    if (!isFeedback_) {
        // The rating view exists in review mode only, so code that touches ratingView_ must not
        // run for a feedback.
        ratingView_ = PXMUserAgentRatingVW::create();
        const ui::Size size = ratingView_->frame().size;
        ratingView_->setFrame({(width - size.width) / 2, bottom + kEvaluationRatingGap, size.width, size.height});
        header->addSubview(ratingView_);
        bottom = ratingView_->frame().maxY();
    } else if (userAgentInfo_ && userAgentInfo_->allowChange) {
        auto row = makeExchangeRow(width);
        row->setFrame({row->frame().x(), bottom + kEvaluationExchangeGap, row->frame().width(),
                       row->frame().height()});
        header->addSubview(row);
        bottom = row->frame().maxY();
    }
    header->setFrame({0, 0, width, bottom});
    // The header is handed over once its frame is final, so the table gets it with its full
    // height.
    tableView()->setTableHeaderView(header);
    tableView()->setContentInset({0, 0, PXMUserAgentBottomButtonRoom(), 0});

    navigationView_ = PXMUserBonusNavigationVW::create();
    navigationView_->setWeakSuperVC(shared_from_this());
    navigationView_->setBlackStyle(true);
    navigationView_->setTitle(BundleEx::localized("User_Agent"));
    navigationView_->hiddenRightButton();
    // The bar goes into the screen's view and not into the header, so it does not scroll away with
    // the form.
    view()->addSubview(navigationView_);
    setupSubmitButton();
}

std::shared_ptr<ui::View> PXMUserAgentEvaluationVC::makeCard(double width) {
    const auto& theme = PXMThemeManager::sharedManager();
    // With a width of 375 and a padding of 15, the card is 345 wide and the name line inside it
    // 315.
    const double cardWidth = width - 2 * theme.xPadding;
    auto card = std::make_shared<ui::View>();
    card->setBackgroundColor(theme.backgroundColor);
    card->layer()->setCornerRadius(6);
    card->setClipsToBounds(true);
    auto name = createACustomStyleLabelWithText(userAgentInfo_ ? userAgentInfo_->name : std::nullopt,
                                                ui::Font::system(15, ui::FontWeight::semibold),
                                                theme.titleColor, ui::TextAlignment::center);
    name->setFrame({theme.xPadding, kEvaluationNameTop, cardWidth - 2 * theme.xPadding, kEvaluationNameHeight});
    card->addSubview(name);
    evaluationView_ = PXMUserAgentEvaluationVW::create();
    const ui::Size text = evaluationView_->frame().size;
    // The text view and the photo view bring their own size; here they are only centred and
    // stacked. The y values count from the card's top, so they can be set before the card has a
    // frame.
    evaluationView_->setFrame({(cardWidth - text.width) / 2, name->frame().maxY() + kEvaluationInputGap, text.width,
                               text.height});
    card->addSubview(evaluationView_);
    imageView_ = PXMUserAgentImageVW::create();
    const ui::Size photos = imageView_->frame().size;
    imageView_->setFrame({(cardWidth - photos.width) / 2, evaluationView_->frame().maxY(), photos.width,
                          photos.height});
    card->addSubview(imageView_);
    // The card's frame comes last because its height follows from the lower edge of the photo
    // view.
    card->setFrame({theme.xPadding, kEvaluationCardTop, cardWidth, imageView_->frame().maxY() + kEvaluationCardBottom});
    return card;
}

std::shared_ptr<ui::View> PXMUserAgentEvaluationVC::makeExchangeRow(double width) {
    const auto& theme = PXMThemeManager::sharedManager();
    // Two paddings on each side line the row up with the name inside the card: with 375 and 15 it
    // starts at 30 and is 315 wide.
    const double rowWidth = width - 4 * theme.xPadding;
    auto row = std::make_shared<ui::View>();
    row->setIdentifier("agent.exchange");
    exchangeSelectImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_checkbox_normal"));
    exchangeSelectImageView_->setFrame({0, kEvaluationCheckboxTop, kEvaluationCheckboxSize, kEvaluationCheckboxSize});
    row->addSubview(exchangeSelectImageView_);
    const double textLeft = kEvaluationCheckboxSize + kEvaluationExchangeLabelGap;
    auto label = createACustomStyleLabelWithText(BundleEx::localized("User_Agent_Exchange"), ui::Font::system(13),
                                                 theme.titleColor, ui::TextAlignment::left);
    const double labelHeight = label->intrinsicContentSize().height;
    // Centres the label on the checkbox, whose middle is at 2 + 13 / 2 = 8.5; a label 16 high then
    // starts at 0.5.
    label->setFrame({textLeft, kEvaluationCheckboxTop + kEvaluationCheckboxSize / 2 - labelHeight / 2,
                     rowWidth - textLeft, labelHeight});
    row->addSubview(label);
    auto description = createACustomStyleLabelWithText(BundleEx::localized("User_Agent_Exchange_Description"),
                                                       ui::Font::system(11),
                                                       ui::Color::fromRgbValue(kEvaluationDescriptionRgb),
                                                       ui::TextAlignment::left);
    description->setNumberOfLines(0);
    // The text may wrap over as many lines as it needs, so its height is measured for the width
    // that is left; 1000 is just the upper bound for the measuring.
    const double descriptionHeight = description->sizeThatFits({rowWidth - textLeft, 1000}).height;
    description->setFrame({textLeft, label->frame().maxY() + 1, rowWidth - textLeft, descriptionHeight});
    row->addSubview(description);
    // The y of 0 is provisional: p_setupViews moves the row under the card and keeps its x and
    // size.
    row->setFrame({2 * theme.xPadding, 0, rowWidth, description->frame().maxY()});
    // The tap belongs to the whole row, so touching the text toggles the box as well.
    addTapAction(row, core::weakCallback(this, [](PXMUserAgentEvaluationVC& self) { self.p_exchangeAction(); }));
    return row;
}

void PXMUserAgentEvaluationVC::setupSubmitButton() {
    submitButton_ = PXMUserAgentBottomButton(BundleEx::localized("Btn_Submit"), *view());
    submitButton_->setIdentifier("agent.evaluation.submit");
    submitButton_->addTarget(core::weakCallback(this, [](PXMUserAgentEvaluationVC& self, auto&&...) {
                                 self.p_submitAction();
                             }),
                             ui::ControlEvents::touchUpInside);
}

void PXMUserAgentEvaluationVC::p_request() {
    showPageLoadingView(*view());
    // Without an agent id the completion still gets a failure, so the page ends in the retry state
    // and does not stay loading.
    PXMUserAgentNetwork::getAgentEvaluationWithModelClass(
        PXMResponseResult::modelClass<PXMUserAgentEvaluationDTO>(), agentId(),
        core::weakCallback(this, [](PXMUserAgentEvaluationVC& self, const PXMResponseResult& result) {
            self.evaluationDidLoad(result);
        }));
}

void PXMUserAgentEvaluationVC::evaluationDidLoad(const PXMResponseResult& result) {
    // The loading state goes away before the result is looked at, so no path below can leave it
    // standing.
    dismissPageLoadView(*view());
    if (!result.isSuccess()) {
        // Retry asks for the review again: the form under the state is not it.
        showPageLoad(*view(), PXMPageLoadConfig::netErrorConfig(
                                  core::weakCallback(this, [](PXMUserAgentEvaluationVC& self) { self.p_request(); })));
        return;
    }
    const auto record = result.record<PXMUserAgentEvaluationDTO>();
    // A success without a record leaves the form empty and ready to be filled in.
    if (!record) return;
    evaluationModel_ = *record;
    evaluationView_->setEvaluationModel(evaluationModel_);
    // Setting the stars must not rewrite the texts the review carried.
    ratingView_->setCanTouch(false);
    ratingView_->attitudeRateView()->setScore(PXMUserAgentRatingVW::fractionOfRating(evaluationModel_->attitudeRating));
    ratingView_->speedRateView()->setScore(
        PXMUserAgentRatingVW::fractionOfRating(evaluationModel_->responseTimelyRating));
    // p_submitAction and p_evulationRequest read the scores from these labels, not from the stars.
    // A score missing in the review becomes an empty text here, which the submit check then
    // refuses.
    ratingView_->attitudeScoreLabel()->setText(evaluationModel_->attitudeRating.value_or(""));
    ratingView_->speedScoreLabel()->setText(evaluationModel_->responseTimelyRating.value_or(""));
    ratingView_->setCanTouch(true);
    Photos photos;
    // Loaded photos enter as addresses, not as images, so uploadThenSend does not upload them
    // again.
    for (auto& address : evaluationModel_->imageAddresses()) photos.emplace_back(std::move(address));
    if (!photos.empty()) imageView_->setImages(std::move(photos));
}

// The flag decides what is sent and the image only mirrors it. The image view exists only where
// makeExchangeRow has run, the same place that attaches this action.
void PXMUserAgentEvaluationVC::p_exchangeAction() {
    isExchangeAgent_ = !isExchangeAgent_;
    exchangeSelectImageView_->setImage(
        ui::Image::named(isExchangeAgent_ ? "icon_checkbox_select" : "icon_checkbox_normal"));
}

void PXMUserAgentEvaluationVC::p_submitAction() {
    // The opener gives a record with its agent; without one nothing can be sent.
    if (!agentId()) return;
    // The checks stop at the first failure, so the user sees one message at a time: the text
    // first, then the scores.
    if (evaluationView_->textView()->text().empty()) {
        showHUDMessage(*view(), BundleEx::localized(isFeedback_ ? "User_Agent_Feedback_Placeholder"
                                                                 : "User_Agent_Evaluation_Placeholder"));
        return;
    }
    if (!isFeedback_) {
        // An earlier review may lack a score: it is never sent empty.
        if (ratingView_->attitudeScoreLabel()->text().empty() || ratingView_->speedScoreLabel()->text().empty()) {
            showHUDMessage(*view(), BundleEx::localized("User_Agent_Rating_Required"));
            return;
        }
        p_evulationRequest();
    } else if (!isExchangeAgent_) {
        // A feedback that keeps the agent needs no code. The empty text makes feedbackParms leave
        // out "verificationCode", and this screen is its own host.
        p_feedbackRequest("", shared_from_this());
    } else {
        sendCode();
    }
}

void PXMUserAgentEvaluationVC::sendCode() {
    showHUDLoading(*view());
    const auto& user = PXMUserManager::sharedManager().user();
    // A missing user or number becomes an empty text and not nullopt, so the request is still made
    // and its answer ends the loading state.
    const std::optional<std::string> phone = user && user->mobile ? user->mobile : std::optional<std::string>("");
    PXMUserNetwork::sendCodeWithdest(
        phone, kEvaluationCodeType, PXMUserNetwork::ModelClass(),
        core::weakCallback(this, [](PXMUserAgentEvaluationVC& self, const PXMResponseResult& result) {
            dismissHUDLoading(*self.view());
            // After a failure the server's own message is shown. A success replaces it with the
            // app's text and opens the code screen after kStepDelayMs.
            std::optional<std::string> message = result.responseMessage();
            if (result.isSuccess()) {
                message = BundleEx::localized("Register_Code_Title");
                // The delayed step gets its own weak callback, because the screen may be gone by
                // the time it runs.
                core::dispatchAfter(kStepDelayMs, core::weakCallback(&self, [](PXMUserAgentEvaluationVC& screen) {
                                        screen.p_toCodeController();
                                    }));
            }
            if (message && !message->empty()) showHUDMessage(*self.view(), *message);
        }));
}

void PXMUserAgentEvaluationVC::p_toCodeController() {
    auto code = std::make_shared<PXMCommonCodeVC>();
    code->setType(PXMCommonCodeVC::kTypeAgentFeedback);
    // The code screen owns submitBlock. A strong pointer captured in the block would make the
    // screen own itself, and it would never be freed.
    std::weak_ptr<PXMCommonCodeVC> weakCode = code;
    code->submitBlock =
        core::weakCallback(this, [weakCode](PXMUserAgentEvaluationVC& self, const std::string& entered) {
            // The code screen becomes the host, so loading and error messages appear where the
            // code was typed. If it is already gone, nothing is sent.
            if (const auto host = weakCode.lock()) self.p_feedbackRequest(entered, host);
        });
    if (const auto navigation = navigationController()) navigation->pushViewController(code, true);
}

void PXMUserAgentEvaluationVC::p_feedbackRequest(const std::string& code, const Host& host) {
    // The host is held weakly while uploads and the request run, so a code screen that the user
    // leaves can be freed. requestDidFinish accepts the null that results.
    const std::weak_ptr<ui::ViewController> weakHost = host;
    uploadThenSend(host, core::weakCallback(this, [code, weakHost](PXMUserAgentEvaluationVC& self,
                                                                   const std::string& photoText) {
        // Text and checkbox are read after the uploads have ended, so the request carries what the
        // form holds at that moment. Only the code is fixed from the start.
        PXMUserAgentNetwork::submitAgentFeedbackWithAgentId(
            self.agentId(), self.isExchangeAgent_, self.evaluationView_->textView()->text(), photoText,
            code, core::weakCallback(&self, [weakHost](PXMUserAgentEvaluationVC& screen,
                                                       const PXMResponseResult& result) {
                screen.requestDidFinish(weakHost.lock(), result);
            }));
    }));
}

void PXMUserAgentEvaluationVC::p_evulationRequest() {
    uploadThenSend(shared_from_this(), core::weakCallback(this, [](PXMUserAgentEvaluationVC& self,
                                                                    const std::string& photoText) {
        // The scores go out as the label texts, not as star fractions. The timeliness score comes
        // after the photos, in the order of the network method.
        PXMUserAgentNetwork::updateAgentEvaluationWithAgentId(
            self.agentId(), self.ratingView_->attitudeScoreLabel()->text(),
            self.evaluationView_->textView()->text(), photoText, self.ratingView_->speedScoreLabel()->text(),
            core::weakCallback(&self, [](PXMUserAgentEvaluationVC& screen, const PXMResponseResult& result) {
                screen.requestDidFinish(screen.shared_from_this(), result);
            }));
    }));
}

// Uploads the entries that still hold an image, then calls send with the joined addresses, or not
// at all if one upload failed. For an address, a good image and a failing one, the list ends as
// address, address, image with failed set.
void PXMUserAgentEvaluationVC::uploadThenSend(const Host& host, std::function<void(const std::string&)> send) {
    showHUDLoading(*host->view());
    struct Uploads {
        Photos photos;
        bool failed = false;
    };
    // The upload callbacks outlive this call, so they share the list through a shared pointer.
    // Entries are replaced in place and never added or removed, which keeps each captured index
    // valid.
    auto uploads = std::make_shared<Uploads>();
    uploads->photos = imageView_->images();
    auto group = std::make_shared<PXMDispatchGroup>();
    for (std::size_t index = 0; index < uploads->photos.size(); ++index) {
        const auto* picked = std::get_if<ui::ImagePtr>(&uploads->photos[index]);
        if (!picked) continue;
        // enter comes before the upload starts, so that its leave cannot come first. Each enter
        // needs exactly one leave, on success and on failure alike; a missed one would keep the
        // notify block from running.
        group->enter();
        PXMImageUploadHelper::doUploadImage(
            *picked, kPhotoUploadType, nullptr,
            [uploads, group, index](const ui::ImagePtr&, const std::optional<std::string>& address,
                                    const std::optional<std::string>&) {
                // A missing or empty address counts as a failure. The other uploads still run to
                // their end, and the failed entry keeps its image.
                if (address && !address->empty()) {
                    uploads->photos[index] = *address;
                } else {
                    uploads->failed = true;
                }
                group->leave();
            });
    }
    const std::weak_ptr<ui::ViewController> weakHost = host;
    // With no new images the group is never entered, and sending relies on notify running the
    // block all the same.
    group->notify(core::weakCallback(this, [uploads, weakHost, send](PXMUserAgentEvaluationVC& self) {
        // If the host has gone during the uploads, no request follows and no message is shown.
        if (const auto strongHost = weakHost.lock()) {
            self.uploadsFinished(strongHost, uploads->photos, uploads->failed, send);
        }
    }));
}

void PXMUserAgentEvaluationVC::uploadsFinished(const Host& host, const Photos& photos, bool failed,
                                               const std::function<void(const std::string&)>& send) {
    // Photos that reached the server keep their address, so that another
    // try uploads only the rest.
    imageView_->setImages(photos);
    // Leaving here on a failure guarantees that joinedAddresses below meets addresses only. On
    // success the loading state stays up until requestDidFinish takes it down.
    if (failed) {
        dismissHUDLoading(*host->view());
        showHUDMessage(*host->view(), BundleEx::localized("User_Agent_Photo_Upload_Failed"));
        return;
    }
    send(joinedAddresses(photos));
}

void PXMUserAgentEvaluationVC::requestDidFinish(const Host& host, const PXMResponseResult& result) {
    // A null host means that the code screen was closed before the answer came: nothing is shown,
    // posted or popped.
    if (!host) return;
    dismissHUDLoading(*host->view());
    if (!result.isSuccess()) {
        // The form (or the code screen) stays for another try; the server says why.
        const auto message = result.responseMessage();
        if (message && !message->empty()) showHUDMessage(*host->view(), *message);
        return;
    }
    showHUDSuccess(*host->view(), BundleEx::localized("Msg_Successful"));
    // The notification goes out before the pop, so listeners hear of the change while this screen
    // is still showing its success message.
    core::NotificationCenter::defaultCenter().post(kUserAgentInfoChangedNotification);
    // The step captures nothing and so does not depend on this screen still existing. It names the
    // target page by type, which works the same with or without the code screen on top.
    core::dispatchAfter(kStepDelayMs, [] { CommonKit::popToType<PXMUserAgentVC>(); });
}

void PXMUserAgentEvaluationVC::scrollViewDidScroll(ui::ScrollView& scrollView) {
    // The bar lies outside the scrolling content, so the vertical offset is passed on to it here.
    navigationView_->handle(scrollView.contentOffset().y);
}
