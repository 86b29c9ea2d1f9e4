#include "Business/Common/EmailTip/PXMEmailTipVW.h"

#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

const ui::Color kBorderColor = ui::Color::rgb255(0xEC, 0xF0, 0xFA);
constexpr double kTipCornerRadius = 2;
constexpr double kSideMargin = 40;
constexpr double kTableInset = 6;
constexpr double kFontSize = 14;

bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

}  // namespace

const std::vector<std::string>& PXMEmailTipVW::defaultEmails() {
    static const std::vector<std::string> domains{
        "gmail.com",      "yahoo.com",    "hotmail.com",    "outlook.com",   "icloud.com",   "aol.com",
        "live.com",       "msn.com",      "mail.com",       "gmx.com",       "gmx.de",       "protonmail.com",
        "proton.me",      "yandex.com",   "yandex.ru",      "mail.ru",       "zoho.com",     "qq.com",
        "163.com",        "126.com",      "sina.com",       "yeah.net",      "foxmail.com",  "naver.com",
        "daum.net",       "hanmail.net",  "yahoo.co.jp",    "yahoo.co.uk",   "hotmail.co.uk", "web.de",
        "t-online.de",    "orange.fr",    "libero.it",      "rediffmail.com", "me.com",      "googlemail.com",
        "fastmail.com",   "tutanota.com",
    };
    return domains;
}

std::shared_ptr<PXMEmailTipVW> PXMEmailTipVW::init() {
    auto view = std::make_shared<PXMEmailTipVW>(Key{});
    view->setupViews();
    return view;
}

PXMEmailTipVW::PXMEmailTipVW(Key) : emails_(defaultEmails()) {}

void PXMEmailTipVW::setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const ui::Rect screen = ui::Screen::main().bounds();
    setFrame({0, 0, std::min(screen.width(), screen.height()) - kSideMargin, kHeight});
    layer()->setCornerRadius(kTipCornerRadius);
    setClipsToBounds(true);
    layer()->setBorderColor(kBorderColor);
    layer()->setBorderWidth(theme.separatorHeight);
    setBackgroundColor(theme.backgroundColor);

    table_ = std::make_shared<ui::TableView>(bounds(), ui::TableViewStyle::plain);
    table_->setBackgroundColor(theme.backgroundColor);
    table_->setRowHeight(kRowHeight);
    table_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table_->setContentInset({kTableInset, 0, 0, kTableInset});
    const auto self = std::static_pointer_cast<PXMEmailTipVW>(shared_from_this());
    table_->setDataSource(self);
    table_->setDelegate(self);
    addSubview(table_);
}

void PXMEmailTipVW::setText(std::optional<std::string> text) {
    text_ = std::move(text);
    results_.clear();
    textPrefix_.clear();
    // Without a text there is nothing to complete.
    if (text_) {
        const std::string typed = text_->find('@') == std::string::npos ? *text_ + "@" : *text_;
        const std::string fragment = typed.substr(typed.rfind('@') + 1);
        textPrefix_ = typed.substr(0, typed.size() - fragment.size());
        results_ = fragment.empty() ? emails_ : matches(fragment);
    }
    table_->reloadData();
    setHidden(results_.empty());
}

std::vector<std::string> PXMEmailTipVW::matches(const std::string& fragment) const {
    std::vector<std::string> found;
    for (const std::string& domain : emails_) {
        if (startsWith(domain, fragment)) found.push_back(domain);
    }
    for (const std::string& domain : emails_) {
        if (!startsWith(domain, fragment) && domain.find(fragment) != std::string::npos) found.push_back(domain);
    }
    return found;
}

int PXMEmailTipVW::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(results_.size()); }

std::shared_ptr<ui::TableViewCell> PXMEmailTipVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                        const ui::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(kCellID);
    if (!cell) {
        cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::standard, kCellID);
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
        cell->textLabel()->setFont(ui::Font::system(kFontSize));
    }
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    // The typed part stays light; the offered domain stands out.
    ui::TextAttributes typed;
    typed.foregroundColor = theme.lightTitleColor;
    ui::TextAttributes offered;
    offered.foregroundColor = theme.titleColor;
    ui::AttributedString line(textPrefix_, typed);
    line.append(ui::AttributedString(results_.at(static_cast<std::size_t>(indexPath.row)), offered));
    cell->textLabel()->setTextColor(theme.lightTitleColor);
    cell->textLabel()->setAttributedText(line);
    return cell;
}

void PXMEmailTipVW::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const std::string address = textPrefix_ + results_.at(static_cast<std::size_t>(indexPath.row));
    setHidden(true);
    if (block) block(address);
}
