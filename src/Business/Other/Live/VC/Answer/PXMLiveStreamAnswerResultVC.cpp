/*
 * Turns a submission's JSON into a correct count and a cash back text, and lays both out on a
 * single card. The static readers run first, in the quiz page, which hands their results to the
 * setters. viewDidLoad then builds the labels once from the stored values, so the setters must be
 * called before the view loads. Either button leaves the page: confirm pops it, the other pushes
 * the quiz in review mode and takes this page off the stack.
 */
#include "Business/Other/Live/VC/Answer/PXMLiveStreamAnswerResultVC.h"

#include "Business/Other/Live/VC/Answer/PXMLiveStreamAnswerVC.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIViewController+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

#include <cstdlib>

namespace {

constexpr double kResultCardInset = 12;
constexpr double kResultPictureSide = 96;
constexpr double kResultPictureTop = 30;
constexpr double kResultTitleTop = 15;
constexpr double kResultTextSide = 15;
constexpr double kResultTextTop = 6;
constexpr double kResultButtonSide = 38;
constexpr double kResultButtonHeight = 42;
constexpr double kResultConfirmTop = 48;
constexpr double kResultViewTop = 15;
constexpr double kResultBottom = 22;

}  // namespace

std::string PXMLiveStreamAnswerResultVC::cashbackText(const nlohmann::ordered_json* data) {
    if (!data || !data->is_object() || !data->contains("cashback")) return "0";
    // The const operator[] requires the key to exist, which the contains test above guarantees.
    const auto& value = (*data)["cashback"];
    std::string text;
    if (value.is_string()) {
        text = value.get<std::string>();
    } else if (value.is_number_integer()) {
        text = value.dump();
    } else if (value.is_number_float()) {
        // The number as the server wrote it, not through a binary double.
        text = value.dump();
    }
    // Null, a boolean, an array or an object leaves the text empty; that, like a text which is no
    // decimal, ends as "0".
    return trimmedDecimalText(text).value_or("0");
}

int64_t PXMLiveStreamAnswerResultVC::trueCountOf(const nlohmann::ordered_json* data) {
    if (!data || !data->is_object() || !data->contains("trueCount")) return 0;
    const auto& value = (*data)["trueCount"];
    if (value.is_number_integer()) return value.get<int64_t>();
    // strtoll gives 0 when the text starts with no number, so "12" counts as 12 and "abc" as 0.
    if (value.is_string()) return std::strtoll(value.get<std::string>().c_str(), nullptr, 10);
    return 0;
}

std::string PXMLiveStreamAnswerResultVC::resultText(int64_t trueCount, const std::string& cashback) {
    // With 3 and "2.5" the count fills the localized pattern, and the second line starts with
    // "+$2.5 ".
    return stringWithFormat(BundleEx::localized("Living_Answer_Total_Correct"), {std::to_string(trueCount)}) +
           stringWithFormat("\n+$%@ %@", {cashback, BundleEx::localized("Bonus_CashBack")});
}

void PXMLiveStreamAnswerResultVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    p_setupViews();
}

void PXMLiveStreamAnswerResultVC::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setTitle(BundleEx::localized("Living_Answer_Title"));
    view()->setBackgroundColor(theme.backgroundColor);
    auto card = std::make_shared<ui::View>();
    card->setBackgroundColor(theme.backgroundColor);
    view()->addSubview(card);
    ui::ConstraintMaker::makeConstraints(*card, [&](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*view()).offset(kResultCardInset);
        // On a view 375 wide the card is 375 - 2 * 12 = 351 wide. It gets no height here; the
        // chain of views inside it sets that.
        make.right().equalTo(*view()).offset(-kResultCardInset);
    });
    auto picture = std::make_shared<ui::ImageView>(ui::Image::named("icon_answer_result"));
    card->addSubview(picture);
    ui::ConstraintMaker::makeConstraints(*picture, [&](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kResultPictureSide);
        make.centerX().equalTo(*card);
        make.top().equalTo(*card).offset(kResultPictureTop);
    });
    auto title = std::make_shared<ui::Label>();
    title->setText(BundleEx::localized("Living_Answer_Completed"));
    title->setFont(ui::Font::system(20, ui::FontWeight::semibold));
    title->setTextColor(theme.titleColor);
    title->setTextAlignment(ui::TextAlignment::center);
    title->setNumberOfLines(0);
    card->addSubview(title);
    ui::ConstraintMaker::makeConstraints(*title, [&](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*card);
        // A left inset on a centred label leaves the same inset on the right: 351 - 2 * 15 = 321
        // for the text.
        make.left().equalTo(*card).offset(kResultTextSide);
        // 30 + 96 + 15 puts the title 141 below the card's top.
        make.top().equalTo(ui::bottomAnchor(*picture)).offset(kResultTitleTop);
    });

    const std::string text = resultText(trueCount_, cashback_);
    ui::TextAttributes plain;
    plain.font = ui::Font::system(16);
    plain.foregroundColor = theme.subtitleColor;
    ui::AttributedString attributed(text, plain);
    // Must match the second line of resultText character for character, the line break included:
    // the highlight is placed by searching for it, and without a match the whole text keeps the
    // plain colour.
    const std::string reward = stringWithFormat("\n+$%@ %@", {cashback_, BundleEx::localized("Bonus_CashBack")});
    if (const auto range = attributed.rangeOf(reward)) {
        ui::TextAttributes highlight;
        highlight.foregroundColor = theme.mainColor;
        attributed.addAttributes(highlight, *range);
    }
    resultLabel_ = std::make_shared<ui::Label>();
    resultLabel_->setTextAlignment(ui::TextAlignment::center);
    resultLabel_->setNumberOfLines(0);
    resultLabel_->setAttributedText(attributed);
    card->addSubview(resultLabel_);
    ui::ConstraintMaker::makeConstraints(*resultLabel_, [&](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*card);
        make.left().equalTo(*card).offset(kResultTextSide);
        make.top().equalTo(ui::bottomAnchor(*title)).offset(kResultTextTop);
    });

    auto confirm = createANormalStyleButtonWithTitle(BundleEx::localized("Btn_Confirm"));
    confirm->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    confirm->addTarget(core::weakCallback(this, [](PXMLiveStreamAnswerResultVC& page, ui::Control&) {
                           if (const auto navigation = page.navigationController()) navigation->popViewController(true);
                       }),
                       ui::ControlEvents::touchUpInside);
    card->addSubview(confirm);
    ui::ConstraintMaker::makeConstraints(*confirm, [&](ui::ConstraintMaker& make) {
        make.height().equalTo(kResultButtonHeight);
        // Together with the centring this makes the button 351 - 2 * 38 = 275 wide on the same
        // card.
        make.left().equalTo(*card).offset(kResultButtonSide);
        make.centerX().equalTo(*card);
        make.top().equalTo(ui::bottomAnchor(*resultLabel_)).offset(kResultConfirmTop);
    });
    auto viewAll = std::make_shared<ui::Button>();
    // The result is dereferenced unchecked, so the literal has to stay a valid colour.
    viewAll->setBackgroundColor(*ui::Color::fromHex("EEF2FF"));
    makeBorder(*viewAll, theme.mainColor, theme.separatorHeight, 4);
    viewAll->setTitle(BundleEx::localized("Living_Answer_View_All"), ui::ControlState::normal);
    viewAll->setTitleColor(theme.mainColor, ui::ControlState::normal);
    viewAll->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    viewAll->addTarget(core::weakCallback(this, [](PXMLiveStreamAnswerResultVC& page, ui::Control&) {
                           page.p_viewAnswers();
                       }),
                       ui::ControlEvents::touchUpInside);
    card->addSubview(viewAll);
    ui::ConstraintMaker::makeConstraints(*viewAll, [&](ui::ConstraintMaker& make) {
        // Size and centre come from confirm, so a change to that button carries over to this one.
        make.height().width().centerX().equalTo(*confirm);
        make.top().equalTo(ui::bottomAnchor(*confirm)).offset(kResultViewTop);
        // Closes the vertical chain that began at the card's top, which is what gives the card its
        // height.
        make.bottom().equalTo(*card).offset(-kResultBottom);
    });
}

void PXMLiveStreamAnswerResultVC::p_viewAnswers() {
    auto review = std::make_shared<PXMLiveStreamAnswerVC>();
    review->setRecordId(recordId_);
    // The mode and the record id must be set before the push, since the review page reads both
    // when its view loads.
    review->setAnswerType(PXMLiveStreamAnswerVC::kReview);
    const auto navigation = navigationController();
    if (!navigation) return;
    navigation->pushViewController(review, true);
    // Runs after the push, so the review page is already on the stack when this one leaves it, and
    // going back from there skips the result.
    removeCurrentInStack(*this);
}
