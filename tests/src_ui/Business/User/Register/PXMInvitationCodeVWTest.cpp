/*
 * Checks the folding invitation code section: opening and closing by either button, putting the
 * keyboard away, and pasting. The section is a member of the fixture and joins the window in
 * SetUp(), where it gets the closed height as a constraint. A toggle changes the open state and
 * the content's alpha at once, while the height is read after the clock has moved on by kToggleMs
 * and the window has been laid out.
 */
#include "Business/User/Register/PXMInvitationCodeVW.h"
#include "core/Pasteboard.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"
#include "ui/event/FirstResponder.h"
#include "ui/layout/ConstraintMaker.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int64_t kToggleMs = 250;

// The section in a shown window, constrained by its owner as the
// registration form does: its own width and the closed height.
class PXMInvitationCodeVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // The pasteboard is shared by the whole process, so it is emptied before and after each
        // test.
        core::Pasteboard::general().reset();
        window->view()->addSubview(section);
        ui::ConstraintMaker::makeConstraints(*section, [&](ui::ConstraintMaker& make) {
            make.left().top().equalTo(*window->view());
            make.width().equalTo(375);
            // This is only the starting height. The tests change no constraint themselves, so the
            // heights they expect later come from the section's own toggling.
            make.height().equalTo(PXMInvitationCodeVW::normalHeight);
        });
        window->layoutIfNeeded();
    }
    void TearDown() override {
        core::Pasteboard::general().reset();
        KeyWindowTest::TearDown();
    }

    std::shared_ptr<PXMInvitationCodeVW> section = PXMInvitationCodeVW::create();
};

TEST_F(PXMInvitationCodeVWTest, EitherButtonOpensAndClosesTheSectionAndTheCodeSurvivesClosing) {
    int toggled = 0;
    section->toggledBlock = [&] { ++toggled; };
    EXPECT_FALSE(section->isOpen());
    EXPECT_EQ(section->bottomContentView()->alpha(), 0);

    section->enterCodeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_TRUE(section->isOpen());
    // Read before the clock moves, so a fade would still be on its way and fail the check.
    EXPECT_EQ(section->bottomContentView()->alpha(), 1) << "shown at once, not faded in";
    advance(kToggleMs);
    window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(section->frame().height(), PXMInvitationCodeVW::selectedHeight);

    section->textField()->insertText(" ab-CD 12 ");
    // The section was opened with the other button, so this also shows that both work on the same
    // state.
    section->selectButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kToggleMs);
    window->layoutIfNeeded();
    EXPECT_FALSE(section->isOpen());
    EXPECT_EQ(section->bottomContentView()->alpha(), 0);
    EXPECT_DOUBLE_EQ(section->frame().height(), PXMInvitationCodeVW::normalHeight);
    EXPECT_EQ(section->invitationCode(), " ab-CD 12 ") << "kept as typed, untrimmed, while hidden";
    EXPECT_EQ(toggled, 2);
}

TEST_F(PXMInvitationCodeVWTest, TogglingWhileTheCodeIsEditedPutsTheKeyboardAway) {
    section->p_selectAction();
    ASSERT_TRUE(section->textField()->becomeFirstResponder());
    EXPECT_TRUE(section->textField()->isFirstResponder());
    // The first toggle opened the section; this one closes it while the field has the keyboard.
    section->p_selectAction();
    EXPECT_FALSE(section->textField()->isFirstResponder());
}

TEST_F(PXMInvitationCodeVWTest, PastingReplacesTheWholeCodeWithThePasteboardsText) {
    struct Case {
        const char* name;
        std::optional<std::string> pasteboard;
        std::string code;
    };
    const std::string longCode(300, 'X');
    // The pasted text is taken as it is: blanks at the ends stay and 300 characters aren't cut. An
    // empty pasteboard clears the field, so pasting nothing still replaces what was there.
    const Case cases[] = {
        {"plain", "INVITE42", "INVITE42"},
        {"blanks kept", "  inv 42  ", "  inv 42  "},
        {"any length", longCode, longCode},
        {"empty pasteboard", std::nullopt, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Without this, the last case would find the long code of the case before it.
        core::Pasteboard::general().reset();
        if (each.pasteboard) core::Pasteboard::general().setString(*each.pasteboard);
        // Text already in the field tells replacing from inserting: an insertion would leave
        // \"typed before\" in the result.
        section->textField()->setText("typed before");
        section->pasteButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        EXPECT_EQ(section->invitationCode(), each.code);
    }
}

}  // namespace
