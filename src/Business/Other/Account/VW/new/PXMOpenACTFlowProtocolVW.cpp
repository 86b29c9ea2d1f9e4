/*
 * Shows the agreements as a table without rows: the title, description and linked agreement names
 * form the table header, and the note with Cancel and Accept forms the footer, so the whole page
 * scrolls when it is taller than the screen. Both parts are laid out with constraints, measured,
 * and given a fixed frame before the table receives them. Accept records the consent in the user
 * defaults and then calls block; Cancel only calls cancelBlock. A tap on an agreement name opens
 * its address in a web page on the current navigation stack.
 */
#include "Business/Other/Account/VW/new/PXMOpenACTFlowProtocolVW.h"

#include "Business/Other/Account/PXMMetaTraderACTManager+OpenAccount.h"
#include "Business/Other/Account/View/PXMMetaTraderOpenAgreementsVW.h"
#include "Extension/NSString+Common.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/LinkLabel.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kProtocolSideInset = 20;
constexpr double kProtocolDescBelowTitle = 15;
constexpr double kProtocolLineBelowDesc = 10;
constexpr double kProtocolListBelowLine = 15;
constexpr double kProtocolListLineSpacing = 12;
constexpr double kProtocolNoteBelowLine = 12;
constexpr double kProtocolButtonsBelowNote = 20;
constexpr double kProtocolButtonHeight = 44;
constexpr double kProtocolCancelWidth = 120;
constexpr double kProtocolButtonGap = 15;
// The inset on both sides, 40 points together, taken off the screen's shorter side to get the
// wrapping width of the texts.
constexpr double kProtocolContentWidthInset = 2 * kProtocolSideInset;

// Labels wrap over as many lines as they need. The preferred width tells them where to break,
// which fitToContent depends on: without it the measured height could be that of a single long
// line.
std::shared_ptr<ui::Label> makeProtocolLabel(const std::string& text, const ui::Font& font, const ui::Color& color) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(ui::TextAlignment::left);
    label->setNumberOfLines(0);
    label->setPreferredMaxLayoutWidth(zt_shorterSide() - kProtocolContentWidthInset);
    return label;
}

std::shared_ptr<ui::View> makeProtocolSeparator() {
    const auto& theme = PXMThemeManager::sharedManager();
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(theme.separatorColor);
    return line;
}

}  // namespace

std::shared_ptr<PXMOpenACTFlowProtocolVW> PXMOpenACTFlowProtocolVW::init() {
    // Built once a shared pointer owns the view: constraints hold their views weakly.
    auto view = std::make_shared<PXMOpenACTFlowProtocolVW>(Key{});
    // Wiring follows the setup because the buttons and the link label it attaches to are created
    // there.
    view->p_setupViews();
    view->wireActions();
    return view;
}

PXMOpenACTFlowProtocolVW::PXMOpenACTFlowProtocolVW(Key) {}

std::string PXMOpenACTFlowProtocolVW::handled(const std::string& path) {
    return PXMMetaTraderOpenAgreementsVW::handled(path);
}

// The list is loaded on first use and kept, so the text and the links in makeHeader come from the
// same entries in the same order. An empty list doesn't count as loaded and is asked for again at
// the next call. The returned reference points into this view and is valid only as long as the
// view lives.
const std::vector<PXMOpenACTFlowProtocolVW::Agreement>& PXMOpenACTFlowProtocolVW::dataSource() {
    if (dataSource_.empty()) dataSource_ = PXMMetaTraderOpenAgreementsVW::agreementDocuments();
    return dataSource_;
}

void PXMOpenACTFlowProtocolVW::p_setupViews() {
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    table_ = std::make_shared<ui::TableView>(ui::TableViewStyle::plain);
    table_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    table_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    pxm_addChildView(*this, table_);
    pxm_createMasonries(*table_, [this](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });
    // A table takes the height of its header and footer from their frames, so both are handed over
    // already measured.
    table_->setTableHeaderView(makeHeader());
    table_->setTableFooterView(makeFooter());
}

// Builds the upper part as a chain of constraints from the header's top to its bottom, then
// measures it. The agreement names are one attributed text, not separate views, so their number
// doesn't affect the layout code.
std::shared_ptr<ui::View> PXMOpenACTFlowProtocolVW::makeHeader() {
    const auto& theme = PXMThemeManager::sharedManager();
    auto header = std::make_shared<ui::View>();
    titleLabel_ = makeProtocolLabel(BundleEx::localized("Open_Agreement_Title"),
                                    CommonKit::numberFontWithFontName("FZDHTJW--GB1-0", 23), theme.titleColor);
    // Overrides the unlimited line count from makeProtocolLabel: the title stays on one line.
    titleLabel_->setNumberOfLines(1);
    descLabel_ = makeProtocolLabel(BundleEx::localized("Open_Agreement_SubTitle_1"), ui::Font::system(14),
                                   theme.titleColor);
    const auto line = makeProtocolSeparator();

    // Each title followed by a blank line, each a link to the first place its title occurs.
    std::string text;
    // Titles "A" and "B" give "A\n\nB\n\n". The last title is followed by blank space too, which
    // adds to the header's height.
    for (const Agreement& agreement : dataSource()) text += agreement.first + "\n\n";
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = kProtocolListLineSpacing;
    paragraph.alignment = ui::TextAlignment::left;
    ui::AttributedString list(text, {.font = ui::Font::system(14, ui::FontWeight::semibold),
                                     .foregroundColor = theme.mainColor,
                                     .paragraphStyle = paragraph});
    for (const Agreement& agreement : dataSource()) {
        // The link value is the agreement's address, the second half of the pair, and it is what
        // linkTapped later receives. A title with no range in the text gets no link.
        if (const auto range = list.rangeOf(agreement.first)) list.addAttributes({.link = agreement.second}, *range);
    }
    protocolLabel_ = std::make_shared<ui::LinkLabel>();
    protocolLabel_->setNumberOfLines(0);
    protocolLabel_->setPreferredMaxLayoutWidth(zt_shorterSide() - kProtocolContentWidthInset);
    protocolLabel_->setAttributedText(list);

    for (const auto& part : {std::static_pointer_cast<ui::View>(titleLabel_), std::static_pointer_cast<ui::View>(descLabel_),
                             line, std::static_pointer_cast<ui::View>(protocolLabel_)}) {
        pxm_addChildView(*header, part);
    }
    // Shared by the four parts below, so a change of the side inset moves them together.
    const auto sides = [&header](ui::ConstraintMaker& make) {
        make.left().equalTo(*header).offset(kProtocolSideInset);
        make.right().equalTo(*header).offset(-kProtocolSideInset);
    };
    pxm_createMasonries(*titleLabel_, [&](ui::ConstraintMaker& make) {
        sides(make);
        make.top().equalTo(*header);
    });
    pxm_createMasonries(*descLabel_, [&](ui::ConstraintMaker& make) {
        sides(make);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kProtocolDescBelowTitle);
    });
    pxm_createMasonries(*line, [&](ui::ConstraintMaker& make) {
        sides(make);
        make.top().equalTo(ui::bottomAnchor(*descLabel_)).offset(kProtocolLineBelowDesc);
        make.height().equalTo(theme.separatorHeight);
    });
    pxm_createMasonries(*protocolLabel_, [&](ui::ConstraintMaker& make) {
        sides(make);
        make.top().equalTo(ui::bottomAnchor(*line)).offset(kProtocolListBelowLine);
        // Closes the chain between the header's top and bottom. Without it the contents would put
        // no demand on the header's height, and the measurement below couldn't find it.
        make.bottom().equalTo(*header);
    });
    // Has to follow the last constraint, since the frame is computed once from those present at
    // this moment.
    fitToContent(*header);
    return header;
}

// Builds the lower part in the same way as the header. The separator carries the side insets, and
// the note and buttons align to it, so the insets are set in one place.
std::shared_ptr<ui::View> PXMOpenACTFlowProtocolVW::makeFooter() {
    const auto& theme = PXMThemeManager::sharedManager();
    auto footer = std::make_shared<ui::View>();
    const auto line = makeProtocolSeparator();
    bottomLabel_ = makeProtocolLabel(BundleEx::localized("Open_Agreement_SubTitle_2"),
                                     ui::Font::system(12, ui::FontWeight::medium), theme.subtitleColor);
    cancelButton_ = createACustomStyleButtonWith(BundleEx::localized("Btn_Cancel"), theme.lightTitleColor,
                                                 ui::Font::system(16, ui::FontWeight::semibold));
    // Parsing a hex colour gives an optional, so white stands in if it yields nothing.
    cancelButton_->setBackgroundColor(ui::Color::fromHex("F5F5F5").value_or(ui::Color::white()));
    cancelButton_->layer()->setCornerRadius(4);
    acceptButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Btn_Accept"));
    for (const auto& part : {line, std::static_pointer_cast<ui::View>(bottomLabel_),
                             std::static_pointer_cast<ui::View>(cancelButton_),
                             std::static_pointer_cast<ui::View>(acceptButton_)}) {
        pxm_addChildView(*footer, part);
    }
    pxm_createMasonries(*line, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*footer).offset(kProtocolSideInset);
        make.right().equalTo(*footer).offset(-kProtocolSideInset);
        make.top().equalTo(*footer);
        make.height().equalTo(theme.separatorHeight);
    });
    pxm_createMasonries(*bottomLabel_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*line);
        make.top().equalTo(ui::bottomAnchor(*line)).offset(kProtocolNoteBelowLine);
    });
    pxm_createMasonries(*cancelButton_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*line);
        make.top().equalTo(ui::bottomAnchor(*bottomLabel_)).offset(kProtocolButtonsBelowNote);
        make.width().equalTo(kProtocolCancelWidth);
        make.height().equalTo(kProtocolButtonHeight);
        // The cancel button ends the footer's vertical chain, and the space under it comes from
        // the safe area adapter, which keeps the buttons clear of the screen's bottom edge.
        make.bottom().equalTo(*footer).offset(-PXMSystemProfile::safeAreaBottomAdapter(0));
    });
    // Accept has no width of its own and takes what Cancel leaves: on a width of 375 it runs from
    // 20 + 120 + 15 = 155 to 355, so 200 points. Its height follows Cancel through the shared top
    // and bottom.
    pxm_createMasonries(*acceptButton_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*cancelButton_)).offset(kProtocolButtonGap);
        make.right().equalTo(*line);
        make.top().bottom().equalTo(*cancelButton_);
    });
    fitToContent(*footer);
    return footer;
}

// Measures a view at the full shorter side of the screen. The width is required while the height
// of 0 is only a weak wish, so the result is the smallest height that satisfies the constraints.
// The frame isn't updated later: if a text changes, call this again and hand the view back to the
// table.
void PXMOpenACTFlowProtocolVW::fitToContent(ui::View& view) {
    const double width = zt_shorterSide();
    const ui::Size size = ui::systemLayoutSizeFittingSize(view, {width, 0}, ui::LayoutPriority::required,
                                                          ui::LayoutPriority::fittingSizeLevel);
    view.setFrame({0, 0, width, size.height});
}

// The callbacks hold this view weakly because the view owns the buttons and the label that store
// them; strong references would form a cycle.
void PXMOpenACTFlowProtocolVW::wireActions() {
    cancelButton_->addTarget(core::weakCallback(this, [](PXMOpenACTFlowProtocolVW& self, ui::Control&) {
                                 self.cancelAction();
                             }),
                             ui::ControlEvents::touchUpInside);
    acceptButton_->addTarget(core::weakCallback(this, [](PXMOpenACTFlowProtocolVW& self, ui::Control&) {
                                 self.acceptAction();
                             }),
                             ui::ControlEvents::touchUpInside);
    protocolLabel_->linkTapBlock = core::weakCallback(
        this, [](PXMOpenACTFlowProtocolVW& self, const std::string& link) { self.linkTapped(link); });
}

void PXMOpenACTFlowProtocolVW::acceptAction() {
    // The consent is stored before block runs, so code called from there already finds it set. The
    // key goes through JoinUserIDAfterLastCharacter, and a reader must build it in the same way to
    // find the value.
    core::UserDefaults::standard().setBool(
        true, JoinUserIDAfterLastCharacter(PXMMetaTraderACTManagerOpenAccount::kAcceptProtocolsKey));
    if (block) block();
}

// Writes nothing to the defaults, so a consent stored earlier stays as it was.
void PXMOpenACTFlowProtocolVW::cancelAction() {
    if (cancelBlock) cancelBlock();
}

// Opening a page needs an address, a current screen and a navigation controller around it. If one
// of them is absent, the tap has no effect.
void PXMOpenACTFlowProtocolVW::linkTapped(const std::string& address) {
    if (address.empty()) return;
    const auto screen = CommonKit::currentViewController();
    const auto navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation) return;
    auto page = PXMWebViewVC::create(address, std::nullopt);
    // Set before the push, because the navigation controller reads it when the page is pushed.
    page->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(page, true);
}
