/*
 * Loads the questions of one record and shows them as a table, with a section per question and a
 * row per option. viewDidLoad builds the page for the mode in answerType_ and then requests the
 * questions; the response is copied into questions_, which the table methods read. In answering
 * mode a tap writes the choice into questions_ and refreshes the submit button, and p_submit sends
 * the same list and moves on to the result page. The mode, record id, opening time and list model
 * must be set before the view loads, because the setters redraw nothing.
 */
#include "Business/Other/Live/VC/Answer/PXMLiveStreamAnswerVC.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Live/Network/PXMLiveStreamNetwork.h"
#include "Business/Other/Live/VC/Answer/PXMLiveStreamAnswerResultVC.h"
#include "Business/Other/Live/VW/Answer/PXMLiveStreamAnswerCL.h"
#include "Business/Other/Live/VW/Answer/PXMLiveStreamAnswerSNHD.h"
#include "Business/Other/Live/VW/Answer/PXMLiveStreamAnswerSectionFooter.h"
#include "Business/Other/Live/VW/Answer/PXMLivingAnswerAnalysisSectionFooter.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIViewController+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDateFormatter.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/text/TextAttachment.h"
#include "ui/text/TextLayout.h"

namespace {

constexpr double kQuizBannerSide = 15;
constexpr double kQuizBannerBand = 32;
constexpr double kQuizButtonSide = 25;
constexpr double kQuizButtonTop = 8;
constexpr double kQuizButtonHeight = 44;
constexpr double kQuizCoinSide = 18;

ui::Font quizBannerFont() { return ui::Font::system(14, ui::FontWeight::semibold); }

}  // namespace

PXMLiveStreamAnswerVC::PXMLiveStreamAnswerVC() : PXMBaseTBVC(ui::TableViewStyle::grouped) {}

// Puts the amount into the localized sentence as one piece: a rewardCashBack of "5" goes in as "$5
// " and the cash back word. Without a model or an amount the piece keeps its "$" and the word.
std::string PXMLiveStreamAnswerVC::answeringBannerText(const std::optional<PXMLiveStreamRewardProgressListDTO>& model) {
    const std::string cash =
        "$" + (model ? model->rewardCashBack.value_or("") : std::string()) + " " + BundleEx::localized("Bonus_CashBack");
    return stringWithFormat(BundleEx::localized("Living_Answer_All_Correct"), {cash});
}

// The hour has no leading zero and the minutes have two digits, so the text starts like "9:05 ",
// followed by the localized word and ">>".
std::string PXMLiveStreamAnswerVC::previewBannerText(double answerTime) {
    return PXMDateFormatter::stringFromTimeInteval(answerTime, "H:mm", false) + " " +
           BundleEx::localized("Living_Answer") + ">>";
}

std::string PXMLiveStreamAnswerVC::answerListText(const std::vector<PXMLiveStreamAnswerDTO>& questions) {
    // Made an array explicitly, so that no questions dump as "[]"; a default JSON value would dump
    // as "null".
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& question : questions) {
        // The nested braces become an object because each inner pair starts with a string.
        // Question 7 with choice "B" gives {"questionId":"7","chooseAnswer":"B"}: the id travels
        // as text, and a question without a choice sends an empty one.
        list.push_back({{"questionId", std::to_string(question.id)}, {"chooseAnswer", question.userAnswer.value_or("")}});
    }
    return list.dump();
}

// True for an empty list as well. That does not open Submit on a page without questions, since
// this class only calls it after a tap on an option.
bool PXMLiveStreamAnswerVC::allAnswered(const std::vector<PXMLiveStreamAnswerDTO>& questions) {
    for (const auto& question : questions) {
        if (!question.isAnswered()) return false;
    }
    return true;
}

void PXMLiveStreamAnswerVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    // The cell, header and footer classes have to be registered before the questions arrive and
    // the table asks for them.
    p_setupViews();
    p_requestQuestions();
}

void PXMLiveStreamAnswerVC::p_setupViews() {
    setTitle(BundleEx::localized("Living_Answer_Title"));
    const auto& table = tableView();
    table->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    table->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table->setRowHeight(ui::TableView::kAutomaticDimension);
    table->setEstimatedRowHeight(46);
    // As high as the bottom bar, so the last question can be scrolled clear of it.
    table->setContentInset(ui::EdgeInsets{0, 0, kBottomBarHeight, 0});
    registeReuseCellWithClass<PXMLiveStreamAnswerCL>(*table);
    registeReuseHeaderFootersWithClasses<PXMLiveStreamAnswerSNHD, PXMLiveStreamAnswerSectionFooter,
                                         PXMLivingAnswerAnalysisSectionFooter>(*table);
    // Review has neither banner nor bar, so bannerLabel_ and submitButton_ stay null in that mode
    // and need a check before use.
    if (answerType_ == kReview) return;
    p_setupBanner();
    p_setupBottomBar();
}

void PXMLiveStreamAnswerVC::p_setupBanner() {
    const auto& theme = PXMThemeManager::sharedManager();
    // Splits what the band leaves over around one line of text. With a line height of 17 the
    // padding is (32 - 17) / 2 = 7.5 above and below.
    const double vertical = (kQuizBannerBand - quizBannerFont().lineHeight()) / 2;
    const bool answering = answerType_ == kAnswering;
    bannerLabel_ = PXMLabel::labelWithInset(ui::EdgeInsets{vertical, kQuizBannerSide, vertical, kQuizBannerSide}, "",
                                            theme.mainColor, quizBannerFont(),
                                            answering ? ui::TextAlignment::left : ui::TextAlignment::center);
    bannerLabel_->setNumberOfLines(0);
    bannerLabel_->setBackgroundColor(*ui::Color::fromHex("EEF2FF"));
    ui::TextAttributes attributes;
    attributes.font = quizBannerFont();
    attributes.foregroundColor = theme.mainColor;
    ui::AttributedString text;
    if (answering) {
        text = ui::AttributedString::attachment(
            ui::TextAttachment::image(ui::Image::named("icon_answer_coin"), ui::Rect{0, -3, kQuizCoinSide, kQuizCoinSide}),
            attributes);
        text.append(ui::AttributedString(answeringBannerText(listModel_), attributes));
    } else {
        text = ui::AttributedString(previewBannerText(answerTime_), attributes);
    }
    bannerLabel_->setAttributedText(text);
    const double width = zt_shorterSide();
    // The header is placed by its frame, so its height has to be measured first. The text gets the
    // width between the label's side insets, 375 - 2 * 15 = 345 on a screen 375 wide, and the
    // padding is added back: one line of 17 gives 32, two lines give 49. The insets here and in
    // the label must stay equal, or the text would wrap differently from what was measured.
    const double height =
        ui::TextLayout(text, ui::Size{width - 2 * kQuizBannerSide, ui::TextLayout::unlimited}).size().height + 2 * vertical;
    bannerLabel_->setFrame(ui::Rect{0, 0, width, height});
    tableView()->setTableHeaderView(bannerLabel_);
}

void PXMLiveStreamAnswerVC::p_setupBottomBar() {
    const auto& theme = PXMThemeManager::sharedManager();
    auto bar = std::make_shared<ui::View>();
    bar->setBackgroundColor(theme.backgroundColor);
    view()->addSubview(bar);
    ui::ConstraintMaker::makeConstraints(*bar, [&](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*view());
        make.height().equalTo(kBottomBarHeight);
    });
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(ui::Color::black(0.1));
    bar->addSubview(line);
    ui::ConstraintMaker::makeConstraints(*line, [&](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(*bar);
        make.height().equalTo(theme.separatorHeight);
    });
    const bool answering = answerType_ == kAnswering;
    submitButton_ = createANormalStyleButtonWithTitle(
        BundleEx::localized(answering ? "Btn_Submit" : "Living_Answer_Keep_Watching"));
    submitButton_->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    // Answering starts with the button off until didSelectRowAtIndexPath finds every question
    // answered; in preview it just leads back and works at once.
    submitButton_->setEnabled(!answering);
    submitButton_->addTarget(core::weakCallback(this, [](PXMLiveStreamAnswerVC& quiz, ui::Control&) {
                                 if (quiz.answerType_ == kAnswering) {
                                     quiz.p_submit();
                                 } else if (const auto navigation = quiz.navigationController()) {
                                     navigation->popViewController(true);
                                 }
                             }),
                             ui::ControlEvents::touchUpInside);
    bar->addSubview(submitButton_);
    ui::ConstraintMaker::makeConstraints(*submitButton_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*bar).offset(kQuizButtonSide);
        make.right().equalTo(*bar).offset(-kQuizButtonSide);
        // 8 above and 44 of button use 52 of the bar's 86, which leaves 34 below the button.
        make.top().equalTo(*bar).offset(kQuizButtonTop);
        make.height().equalTo(kQuizButtonHeight);
    });
}

void PXMLiveStreamAnswerVC::p_requestQuestions() {
    showPageLoadingView(*view());
    PXMLiveStreamNetwork::getQuestionListWithModelClass(
        PXMResponseResult::modelClass<PXMLiveStreamAnswerDTO>(), recordId_,
        core::weakCallback(this, [](PXMLiveStreamAnswerVC& quiz, const PXMResponseResult& result) {
            // Taken down before the result is looked at, so the loading view goes on failure as
            // well as on success.
            dismissPageLoadView(*quiz.view());
            quiz.processNetworkResponse(
                result,
                [weakQuiz = core::weakSelf(&quiz)] {
                    const auto shown = weakQuiz.lock();
                    if (!shown) return;
                    // Cleared first, so that running this again replaces the questions instead of
                    // doubling them.
                    shown->questions_.clear();
                    for (const auto& record : shown->dataSourceArray()) {
                        if (const auto question = std::dynamic_pointer_cast<const PXMLiveStreamAnswerDTO>(record)) {
                            // A copy of the shared, const record: the user's choice is written
                            // into questions_ and leaves the record as it was. A record of another
                            // type is skipped.
                            shown->questions_.push_back(*question);
                        }
                    }
                },
                std::shared_ptr<PXMPageLoadConfig>(), std::shared_ptr<PXMPageLoadConfig>());
        }));
}

// Counts questions_ and not the base's dataSourceArray, because the other table methods index
// questions_ by section.
int PXMLiveStreamAnswerVC::numberOfSectionsInTableView(ui::TableView&) { return static_cast<int>(questions_.size()); }

int PXMLiveStreamAnswerVC::numberOfRowsInSection(ui::TableView&, int section) {
    // A section outside the list has no rows. The methods below index without such a test and rely
    // on the table asking just for sections and rows counted here.
    if (section < 0 || section >= static_cast<int>(questions_.size())) return 0;
    return static_cast<int>(questions_[static_cast<std::size_t>(section)].options.size());
}

std::shared_ptr<ui::TableViewCell> PXMLiveStreamAnswerVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                 const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMLiveStreamAnswerCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMLiveStreamAnswerCL>(), indexPath));
    const auto& question = questions_[static_cast<std::size_t>(indexPath.section)];
    // The cell gets the whole question besides its own option, along with the mode.
    cell->handle(question, question.options[static_cast<std::size_t>(indexPath.row)], answerType_);
    return cell;
}

// Decides both the footer's height and its view, so the two agree on which footer a section has.
// An explanation that is missing or empty counts as none, and outside review none is shown.
bool PXMLiveStreamAnswerVC::showsExplanation(int section) const {
    const auto& analyze = questions_[static_cast<std::size_t>(section)].analyze;
    return answerType_ == kReview && analyze && !analyze->empty();
}

std::optional<double> PXMLiveStreamAnswerVC::heightForHeaderInSection(ui::TableView&, int section) {
    return PXMLiveStreamAnswerSNHD::viewHeightWithModel(questions_[static_cast<std::size_t>(section)]);
}

std::shared_ptr<ui::View> PXMLiveStreamAnswerVC::viewForHeaderInSection(ui::TableView& tableView, int section) {
    auto header = std::dynamic_pointer_cast<PXMLiveStreamAnswerSNHD>(tableView.dequeueReusableHeaderFooterViewWithIdentifier(
        PXMBaseTableViewHFVW::tableViewHeaderFooterViewID<PXMLiveStreamAnswerSNHD>()));
    header->setModel(questions_[static_cast<std::size_t>(section)]);
    return header;
}

std::optional<double> PXMLiveStreamAnswerVC::heightForFooterInSection(ui::TableView&, int section) {
    if (!showsExplanation(section)) return PXMLiveStreamAnswerSectionFooter::kHeight;
    return PXMLivingAnswerAnalysisSectionFooter::viewHeightWithModel(questions_[static_cast<std::size_t>(section)]);
}

std::shared_ptr<ui::View> PXMLiveStreamAnswerVC::viewForFooterInSection(ui::TableView& tableView, int section) {
    if (!showsExplanation(section)) {
        return tableView.dequeueReusableHeaderFooterViewWithIdentifier(
            PXMBaseTableViewHFVW::tableViewHeaderFooterViewID<PXMLiveStreamAnswerSectionFooter>());
    }
    auto footer = std::dynamic_pointer_cast<PXMLivingAnswerAnalysisSectionFooter>(
        tableView.dequeueReusableHeaderFooterViewWithIdentifier(
            PXMBaseTableViewHFVW::tableViewHeaderFooterViewID<PXMLivingAnswerAnalysisSectionFooter>()));
    footer->setModel(questions_[static_cast<std::size_t>(section)]);
    return footer;
}

void PXMLiveStreamAnswerVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    if (answerType_ != kAnswering) return;
    auto& question = questions_[static_cast<std::size_t>(indexPath.section)];
    // A question holds a single choice, so a second tap replaces the first: after "A" and then
    // "C", userAnswer is "C".
    question.userAnswer = question.options[static_cast<std::size_t>(indexPath.row)].option;
    // Reloads the whole section and not just the tapped row, because the row chosen before has to
    // be drawn again too.
    tableView.reloadSections({indexPath.section}, ui::TableViewRowAnimation::none);
    if (submitButton_) submitButton_->setEnabled(allAnswered(questions_));
}

void PXMLiveStreamAnswerVC::p_submit() {
    showHUDLoading(*view());
    PXMLiveStreamNetwork::submitAnswerWithAnswerList(
        nlohmann::ordered_json::parse(answerListText(questions_)), recordId_,
        core::weakCallback(this, [](PXMLiveStreamAnswerVC& quiz, const PXMResponseResult& result) {
            dismissHUDLoading(*quiz.view());
            if (!result.isSuccess()) {
                // The choices stay and Submit may be tapped again: the viewer
                // is told the answers did not count.
                showHUDMessage(*quiz.view(), result.refusalMessage());
                return;
            }
            const auto data = result.rawData();
            auto page = std::make_shared<PXMLiveStreamAnswerResultVC>();
            page->setRecordId(quiz.recordId_);
            // The data may be null or lack these fields; the two readers then give "0" and 0, and
            // the result page still opens.
            page->setCashback(PXMLiveStreamAnswerResultVC::cashbackText(data));
            page->setTrueCount(PXMLiveStreamAnswerResultVC::trueCountOf(data));
            const auto navigation = quiz.navigationController();
            if (!navigation) return;
            // The push comes before the removal: the stack goes from room, quiz to room, quiz,
            // result and then to room, result, so going back does not return to a submitted quiz.
            navigation->pushViewController(page, true);
            removeCurrentInStack(quiz);
        }));
}

// Returning false holds the page while the question is up, and the give-up action does the pop
// itself. Preview and review have no choices to lose and return true at once.
bool PXMLiveStreamAnswerVC::navigationShouldPopOnBackButton() {
    if (answerType_ != kAnswering) return true;
    // The action may run long after this method has returned, so it holds the page weakly and does
    // nothing once the page is gone.
    const auto weakQuiz = core::weakSelf(this);
    auto giveUp = PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Giveup"), 0, [weakQuiz] {
        const auto quiz = weakQuiz.lock();
        if (!quiz) return;
        if (const auto navigation = quiz->navigationController()) navigation->popViewController(true);
    });
    // Has no handler: choosing it leaves the page and its choices as they are.
    auto keep = PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Continue"), 1);
    auto alert = PXMAlertVW::viewWithTitle(std::string(), BundleEx::localized("Living_Answer_Give_Up"), {giveUp, keep});
    // shared_from_this requires the page to be owned by a shared_ptr already, as it is when made
    // with make_shared.
    alert->showAlertViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
    return false;
}
