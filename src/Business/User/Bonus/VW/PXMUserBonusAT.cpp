/*
 * Lays out the alert's title, separator, text and note as one vertical chain of constraints, from
 * the sheet's top to its bottom. The constructor only stores the three texts; setupViews runs the
 * base setup and then p_setupViews, which reads them to build the labels. No height is set here
 * for the sheet itself: it follows from the chain, so each link has to stay in place.
 */
#include "Business/User/Bonus/VW/PXMUserBonusAT.h"

#include "Business/Common/View/PXMLabel.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kBonusAlertTitleHeight = 62;
constexpr double kBonusAlertInset = 20;
constexpr double kBonusAlertTextGap = 12;
constexpr double kBonusAlertNoteGap = 8;
constexpr double kBonusAlertRadius = 20;
constexpr double kBonusAlertNoteRadius = 3;
constexpr uint32_t kBonusAlertTextRgb = 0x333333;
constexpr uint32_t kBonusAlertNoteRgb = 0x868686;
constexpr uint32_t kBonusAlertNoteBackRgb = 0xEEF1FA;

}  // namespace

std::shared_ptr<PXMUserBonusAT> PXMUserBonusAT::initWithTitle(const std::string& title, const ui::AttributedString& attr1,
                                                              const ui::AttributedString& attr2) {
    return create<PXMUserBonusAT>(title, attr1, attr2);
}

PXMUserBonusAT::PXMUserBonusAT(std::string title, ui::AttributedString attr1, ui::AttributedString attr2)
    : title_(std::move(title)), attr1_(std::move(attr1)), attr2_(std::move(attr2)) {}

void PXMUserBonusAT::setupViews() {
    // The base setup comes first, so the colour, corners and clipping set in p_setupViews are
    // applied on top of it.
    PXMBaseAlertSTVW::setupViews();
    p_setupViews();
}

void PXMUserBonusAT::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    setBackgroundColor(ui::Color::white());
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(title_);
    titleLabel_->setFont(ui::Font::system(18, ui::FontWeight::medium));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    auto separator = std::make_shared<ui::View>();
    separator->setBackgroundColor(theme.separatorColor);
    textLabel_ = PXMLabel::labelWithInset({0, 8, 0, 8}, "", ui::Color::fromRgbValue(kBonusAlertTextRgb),
                                          ui::Font::system(13), ui::TextAlignment::left);
    textLabel_->setNumberOfLines(0);
    textLabel_->setAttributedText(attr1_);
    // A label of several lines needs a wrapping width to work out its height. On a shorter side of
    // 375 it is 375 - 40 = 335, the same width the left and right constraints give it.
    textLabel_->setPreferredMaxLayoutWidth(width - 2 * kBonusAlertInset);
    noteLabel_ = PXMLabel::labelWithInset({15, 8, 15, 8}, "", ui::Color::fromRgbValue(kBonusAlertNoteRgb),
                                          ui::Font::system(13), ui::TextAlignment::left);
    noteLabel_->setNumberOfLines(0);
    noteLabel_->setAttributedText(attr2_);
    noteLabel_->setBackgroundColor(ui::Color::fromRgbValue(kBonusAlertNoteBackRgb));
    noteLabel_->layer()->setCornerRadius(kBonusAlertNoteRadius);
    noteLabel_->setClipsToBounds(true);
    noteLabel_->setPreferredMaxLayoutWidth(width - 2 * kBonusAlertInset);

    // Each view is added before its constraints are made, as a constraint between two views needs
    // them in one hierarchy.
    pxm_addChildView(*this, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this, width](ui::ConstraintMaker& make) {
        make.top().left().right().equalTo(*this);
        // The label's left and right are tied to the sheet, so this width sets the sheet's width
        // as well.
        make.width().equalTo(width);
        make.height().equalTo(kBonusAlertTitleHeight);
    });
    pxm_addChildView(*this, separator);
    pxm_createMasonries(*separator, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(*this).offset(kBonusAlertTitleHeight);
        make.left().right().equalTo(*this);
        // A third of a point is a single pixel on a 3x screen.
        make.height().equalTo(1.0 / 3);
    });
    pxm_addChildView(*this, textLabel_);
    pxm_createMasonries(*textLabel_, [this, &separator](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*separator)).offset(kBonusAlertTextGap);
        make.left().equalTo(*this).offset(kBonusAlertInset);
        make.right().equalTo(*this).offset(-kBonusAlertInset);
    });
    pxm_addChildView(*this, noteLabel_);
    pxm_createMasonries(*noteLabel_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*textLabel_)).offset(kBonusAlertNoteGap);
        make.left().right().equalTo(*textLabel_);
        // This closes the chain and gives the sheet its height: with a text 50 high and a note 60
        // high it is 62 + 1/3 + 12 + 50 + 8 + 60 + 20, about 212.3.
        make.bottom().equalTo(*this).offset(-kBonusAlertInset);
    });
    // The top corners only, following the size the sheet takes from its texts.
    layer()->setCornerRadius(kBonusAlertRadius);
    layer()->setMaskedCorners(ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner);
    // Without clipping, a child's background could show past the rounded corners.
    setClipsToBounds(true);
}
