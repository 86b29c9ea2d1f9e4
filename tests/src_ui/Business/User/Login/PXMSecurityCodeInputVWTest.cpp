/*
 * Types into the inner field of a view that shows a code one character per slot, and checks the
 * labels, the bar colours, the geometry and the two callbacks. The fixture builds a four-slot view
 * and gathers its reports in two lists, whose last entries are compared after each step. The
 * helpers turn labels and bars into short strings, so a whole state can be compared at once, such
 * as 12__ with rhhh.
 */
#include "Business/User/Login/View/PXMSecurityCodeInputVW.h"
#include "support/ManualClockTest.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The two colours only have to differ, since bars() tells the states apart by comparing with
// kHigh.
const ui::Color kRest = ui::Color::rgb255(10, 10, 10);
const ui::Color kHigh = ui::Color::rgb255(200, 0, 0);

// A four-slot view on a known frame, recording what it reports.
class PXMSecurityCodeInputVWTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        view = PXMSecurityCodeInputVW::init();
        view->setFrame({0, 0, 300, 60});
        view->setDefaultColor(kRest);
        view->setHighLighgtColor(kHigh);
        view->layoutIfNeeded();
        // The callbacks are hooked up last, so the set-up itself leaves both lists empty.
        view->finishInput = [this](bool finished) { finishes.push_back(finished); };
        view->newCodeString = [this](const std::string& code) { codes.push_back(code); };
    }

    std::string slots() const {
        std::string shown;
        // Slots are numbered from 1, so the loop includes codeLength itself.
        for (int k = 1; k <= view->codeLength(); ++k) {
            const std::string& text = view->labelAt(k)->text();
            shown += text.empty() ? "_" : text;
        }
        return shown;
    }
    // 'r' for a bar at rest, 'h' for a highlighted one.
    std::string bars() const {
        std::string colours;
        for (int k = 1; k <= view->codeLength(); ++k) {
            colours += view->barAt(k)->backgroundColor() == kHigh ? 'h' : 'r';
        }
        return colours;
    }

    std::shared_ptr<PXMSecurityCodeInputVW> view;
    std::vector<bool> finishes;
    std::vector<std::string> codes;
};

TEST_F(PXMSecurityCodeInputVWTest, TypingFillsTheSlotsAndReportsEachCode) {
    struct Step {
        const char* typed;
        bool finished;
        const char* code;
        const char* slots;
        const char* bars;
    };
    // The highlight runs from the last filled slot to the end: after two characters bar 1 rests
    // and bars 2 to 4 are lit. The full code still leaves the last bar lit.
    const Step steps[] = {
        {"1", false, "1", "1___", "hhhh"},
        {"2", false, "12", "12__", "rhhh"},
        {"3", false, "123", "123_", "rrhh"},
        {"4", true, "1234", "1234", "rrrh"},
    };
    EXPECT_EQ(bars(), "rrrr");
    // Before the first input the code is absent, which is not the same as an empty string.
    EXPECT_FALSE(view->code().has_value());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed);
        view->inputTextField()->insertText(step.typed);
        EXPECT_EQ(finishes.back(), step.finished);
        EXPECT_EQ(codes.back(), step.code);
        EXPECT_EQ(view->code(), step.code);
        EXPECT_EQ(slots(), step.slots);
        EXPECT_EQ(bars(), step.bars);
    }

    view->inputTextField()->insertText("5");
    EXPECT_EQ(view->inputTextField()->text(), "1234") << "a fifth character is refused";
    EXPECT_EQ(codes.size(), 4u) << "and reported to no one";
    EXPECT_EQ(finishes.size(), 4u);

    // A deletion is reported like typing, with the shorter code and finished back at false, but it
    // puts all the bars at rest although three characters remain.
    view->inputTextField()->deleteBackward();
    EXPECT_FALSE(finishes.back());
    EXPECT_EQ(codes.back(), "123");
    EXPECT_EQ(slots(), "123_");
    EXPECT_EQ(bars(), "rrrr");
}

TEST_F(PXMSecurityCodeInputVWTest, APasteOfTheWholeCodeFillsEverySlotAtOnce) {
    view->inputTextField()->insertText("9876");
    // The paste counts as one change: the list holds a single true, not one entry per character.
    EXPECT_EQ(finishes, std::vector<bool>{true});
    EXPECT_EQ(slots(), "9876");

    view->inputTextField()->setText("");
    const auto other = PXMSecurityCodeInputVW::init();
    other->inputTextField()->insertText("98765");
    EXPECT_EQ(other->inputTextField()->text(), "") << "a paste longer than the slots is refused whole";
}

TEST_F(PXMSecurityCodeInputVWTest, AViewWithoutSlotsRefusesEveryCharacter) {
    // With no slots even the first character is over the length, so the text stays empty and no
    // code is reported.
    const auto none = PXMSecurityCodeInputVW::initWithCodeLenth(0);
    bool called = false;
    none->newCodeString = [&](const std::string&) { called = true; };
    none->inputTextField()->insertText("1");
    EXPECT_EQ(none->inputTextField()->text(), "");
    EXPECT_FALSE(called);
}

TEST_F(PXMSecurityCodeInputVWTest, BarsShareTheWidthAndRoundOnlyOnceTheyHaveAHeight) {
    // Two margins of 5.5 and four bars of 45 leave 109 of the 300 for three gaps, about 36.33
    // each. Bar 2 therefore starts at about 86.83.
    const double gap = (300 - 2 * 5.5 - 4 * 45) / 3;
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const ui::Rect bar = view->barAt(k)->frame();
        EXPECT_DOUBLE_EQ(bar.x(), 5.5 + (k - 1) * (45 + gap));
        EXPECT_DOUBLE_EQ(bar.width(), 45);
        EXPECT_DOUBLE_EQ(bar.maxY(), 60);
        EXPECT_DOUBLE_EQ(bar.height(), 2);
        // The label ends where its bar begins: at 58, as the bar is 2 high and ends at 60.
        EXPECT_DOUBLE_EQ(view->labelAt(k)->frame().maxY(), bar.y());
    }

    const auto fresh = PXMSecurityCodeInputVW::init();
    fresh->setRoundBorder(true);
    EXPECT_EQ(fresh->barAt(1)->layer()->cornerRadius(), 0) << "no height before the first layout";

    // The radius is half the bar's height at the moment of the call, so 4 gives 2. The new line
    // height reaches the frame only through layout, which must therefore come before
    // setRoundBorder.
    view->setLineHeight(4);
    view->layoutIfNeeded();
    view->setRoundBorder(true);
    EXPECT_EQ(view->barAt(1)->frame().height(), 4);
    EXPECT_EQ(view->barAt(1)->layer()->cornerRadius(), 2);
    view->setRoundBorder(false);
    EXPECT_EQ(view->barAt(1)->layer()->cornerRadius(), 0);
}

}  // namespace
