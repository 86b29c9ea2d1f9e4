#include "Business/User/Login/View/AgreementLabel.h"

#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/H5/PXMH5Url.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/kit/LinkLabel.h"
#include "ui/text/AttributedString.h"

#include <optional>
#include <string>
#include <utility>

namespace {

constexpr double kAgreementFontSize = 12;
constexpr const char* kAgreementColor = "6D6D6D";

struct AgreementLink {
    std::string searched;
    std::string url;
};

ui::AttributedString agreementText() {
    const std::string tips = BundleEx::localized("Register_AgreementDisclosureTips");
    const std::string client = BundleEx::localized("Register_ClientAgreement");
    const std::string risk = BundleEx::localized("Register_RiskDisclosure");
    const std::string privacy = BundleEx::localized("Register_PrivacyPolicy");
    const std::string andOther = BundleEx::localized("Register_AndOther");
    const std::string legal = BundleEx::localized("Register_LegialNotice");
    const std::string text = tips + " " + client + ", " + risk + ", " + privacy + " " + andOther + " " + legal;
    ui::ParagraphStyle paragraph;
    paragraph.alignment = ui::TextAlignment::center;
    // Lines break between words ("Risk Disclosure" stays whole); only a
    // word wider than the line, or a script without spaces, breaks inside.
    paragraph.lineBreakMode = ui::LineBreakMode::wordWrap;
    const ui::Color grey = ui::Color::fromHex(kAgreementColor).value_or(ui::Color::black());
    ui::AttributedString shown(text, {.font = ui::Font::system(kAgreementFontSize),
                                      .foregroundColor = grey,
                                      .paragraphStyle = paragraph});
    // The first two documents' links take the comma after them along.
    const AgreementLink links[] = {{risk + ",", PXMH5Url::riskDisclosureUrl()},
                                   {privacy, PXMH5Url::privacyAndCookieDisclosureUrl()},
                                   {legal, PXMH5Url::legalNoticeUrl()},
                                   {client + ",", PXMH5Url::clientAgreementUrl()}};
    const ui::Color linkColor = PXMThemeManager::sharedManager().mainColor;
    for (const AgreementLink& link : links) {
        const auto range = shown.rangeOf(link.searched);
        if (!range || link.searched.empty()) continue;
        shown.addAttributes({.foregroundColor = linkColor, .link = link.url}, *range);
    }
    return shown;
}

void openAgreementPage(ui::ViewController& screen, const std::string& url) {
    const auto navigation = screen.navigationController();
    if (!navigation || url.empty()) return;
    auto page = PXMWebViewVC::create(url, std::nullopt);
    page->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(page, true);
}

}  // namespace

std::shared_ptr<ui::LinkLabel> makeAgreementLabel(const std::weak_ptr<ui::ViewController>& screen) {
    auto label = std::make_shared<ui::LinkLabel>();
    label->setNumberOfLines(0);
    label->setTextAlignment(ui::TextAlignment::center);
    label->setLineBreakMode(ui::LineBreakMode::wordWrap);
    label->setAttributedText(agreementText());
    label->linkTapBlock = [screen](const std::string& url) {
        if (const auto shown = screen.lock()) openAgreementPage(*shown, url);
    };
    return label;
}
