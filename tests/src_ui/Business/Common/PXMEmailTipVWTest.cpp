/*
 * Checks a list that completes an e-mail address while it is typed. setText splits the text after
 * its last "@", keeps the part before as the prefix and matches the rest against the domains to
 * fill results(), and the list hides itself when nothing matches. The table draws prefix and
 * domain as one two-coloured line, and a tap on a line hands the joined address to the block.
 */
#include "Business/Common/EmailTip/PXMEmailTipVW.h"

#include "Info/PXMThemeManager.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Chosen so that one fragment both starts some domains and sits inside others.
const Strings kDomains{"gmail.com", "qq.com", "hotmail.com", "mail.ru", "yahoo.com", "aol.com"};

class PXMEmailTipVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        tips = PXMEmailTipVW::init();
        tips->setFrame({20, 120, tips->frame().width(), tips->frame().height()});
        window->view()->addSubview(tips);
    }
    std::shared_ptr<PXMEmailTipVW> tips;
};

TEST_F(PXMEmailTipVWTest, MatchesWhatFollowsTheLastAtSignStartsFirstThenInside) {
    struct Case {
        const char* label;
        std::optional<std::string> text;
        std::string prefix;
        Strings results;
    };
    // Domains that start with the fragment come first and those that merely contain it follow,
    // both in the order of the list. For "john@mail", mail.ru moves ahead of gmail.com and
    // hotmail.com although it stands after them in kDomains. An empty fragment matches the whole
    // list.
    const Case cases[] = {
        {"bare name", "john", "john@", kDomains},
        {"name and @", "john@", "john@", kDomains},
        {"empty text", "", "@", kDomains},
        {"one letter", "john@a", "john@", {"aol.com", "gmail.com", "hotmail.com", "mail.ru", "yahoo.com"}},
        {"starts and contains", "john@mail", "john@", {"mail.ru", "gmail.com", "hotmail.com"}},
        {"whole domain", "john@qq.com", "john@", {"qq.com"}},
        {"several @", "a@b@q", "a@b@", {"qq.com"}},
        {"case matters", "john@Mail", "john@", {}},
        {"no domain contains it", "john@zzz", "john@", {}},
        {"no text", std::nullopt, "", {}},
    };
    // One list serves all the cases, so it also has to come back into view after a case that hid
    // it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        tips->setEmails(kDomains);
        tips->setText(c.text);
        EXPECT_EQ(tips->text(), c.text);
        EXPECT_EQ(tips->results(), c.results);
        // The prefix is checked only where there are lines to show it in.
        if (!c.results.empty()) {
            EXPECT_EQ(tips->textPrefix(), c.prefix);
        }
        EXPECT_EQ(tips->isHidden(), c.results.empty());
    }
}

TEST_F(PXMEmailTipVWTest, TheBuiltInListOffersThirtyEightBareDomainsOnce) {
    const Strings& domains = PXMEmailTipVW::defaultEmails();
    EXPECT_EQ(domains.size(), 38u);
    EXPECT_EQ(std::set<std::string>(domains.begin(), domains.end()).size(), domains.size());
    for (const auto& domain : domains) {
        EXPECT_EQ(domain.find('@'), std::string::npos) << domain;
        EXPECT_NE(domain.find('.'), std::string::npos) << domain;
    }
    EXPECT_EQ(tips->emails(), domains);
    tips->setText("john");
    EXPECT_EQ(tips->results(), domains);
}

TEST_F(PXMEmailTipVWTest, LinesShowThePrefixLightAndTheDomainInTheTitleColour) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    // A height of 148 holds four whole lines of 34, so the three rows read below are on screen and
    // have cells.
    expectRectNear(tips->frame(), ui::Rect(20, 120, 335, 148));
    tips->setEmails(kDomains);
    tips->setText("john@mail");
    window->layoutIfNeeded();
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const auto cell = tips->table()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(row, 0));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->frame().height(), 34);
        const ui::AttributedString line = cell->textLabel()->attributedText();
        const std::string expected = "john@" + tips->results()[static_cast<std::size_t>(row)];
        EXPECT_EQ(line.string(), expected);
        EXPECT_EQ(line.attributesAt(0).foregroundColor, theme.lightTitleColor);
        EXPECT_EQ(line.attributesAt(line.length() - 1).foregroundColor, theme.titleColor);
        EXPECT_EQ(line.attributesAt(5).foregroundColor, theme.titleColor);  // the domain starts after "@"
        EXPECT_EQ(line.attributesAt(4).foregroundColor, theme.lightTitleColor);
    }
}

TEST_F(PXMEmailTipVWTest, PickingALineHidesTheListBeforeTellingTheWholeAddress) {
    tips->setEmails(kDomains);
    // The last "@" splits this into "a.b@x@" and "ho". hotmail.com starts with "ho" and yahoo.com
    // only contains it, so row 0 is hotmail.com.
    tips->setText("a.b@x@ho");
    window->layoutIfNeeded();
    std::vector<std::pair<std::string, bool>> heard;
    // Notes whether the list is hidden at the moment of the call, which a check after the tap
    // could not tell apart from hiding it later.
    tips->block = [&](const std::string& address) { heard.emplace_back(address, tips->isHidden()); };
    const auto cell = tips->table()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(0, 0));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(driver->tap(*cell));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, "a.b@x@hotmail.com");
    EXPECT_TRUE(heard[0].second);
}

}  // namespace
