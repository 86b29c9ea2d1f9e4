/*
 * Exercises the feedback form in a shown window: the length limit of its description, its picture
 * slots, the parameters it would send and its answer to an empty description. The fixture builds
 * the form in English and adds it to the window. The slot tests write to the form's picture list
 * directly and read the result through slot(), which reloads the collection first. The parameter
 * test needs only a static function and sends nothing.
 */
#include "../../../KeyWindowTest.h"
#include "Business/User/Me/VW/PXMFeedbackImagCL.h"
#include "Business/User/Me/VW/PXMFeedbackVW.h"
#include "Info/BundleEx.h"
#include "Util/Utf16.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The deletion test takes three different icons as its pictures, so that it can tell by pointer
// which one a slot shows.
ui::ImagePtr feedbackPicture(const char* name) { return ui::Image::named(name); }

class PXMFeedbackVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // Set before the form is created, so that its texts are built in the language the test
        // compares with.
        BundleEx::setLanguage("en");
        form = PXMFeedbackVW::create();
        window->view()->addSubview(form);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        // The form is let go while the window and the language it was built with still exist.
        form.reset();
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // Cells show the picture list as it was at the last reload, so the reload and layout come
    // before the lookup. Ask for a slot again after each change, as a cell fetched earlier may no
    // longer stand for that index. The result is null if there is no such cell.
    std::shared_ptr<PXMFeedbackImagCL> slot(int index) {
        form->collection()->reloadData();
        form->collection()->layoutIfNeeded();
        return std::dynamic_pointer_cast<PXMFeedbackImagCL>(form->collection()->cellForItemAtIndexPath({0, index}));
    }

    std::shared_ptr<PXMFeedbackVW> form;
};

// A pasted text keeps its first 800 UTF-16 units; a character outside the
// basic plane counts two; text still being composed is cut only once committed.
TEST_F(PXMFeedbackVWTest, TheDescriptionKeepsItsFirst800UnitsOnceCommitted) {
    ui::TextView& text = *form->textView();
    ASSERT_TRUE(text.becomeFirstResponder());
    text.insertText(std::string(900, 'a'));
    EXPECT_EQ(text.text(), std::string(800, 'a'));

    // 798 units plus one emoji make exactly 800; the second would make 802. It is dropped whole,
    // so no half of a surrogate pair is left.
    text.setText(std::string(798, 'b'));
    text.insertText("\xF0\x9F\x98\x80\xF0\x9F\x98\x80");  // two emoji, four units
    EXPECT_EQ(text.text(), std::string(798, 'b') + "\xF0\x9F\x98\x80") << "the first emoji fits, the second does not";

    text.setText(std::string(799, 'c'));
    // Three marked characters bring the text to 802 units, with the caret behind them. They must
    // stay, since cutting here would disturb the input method's unfinished text.
    text.setMarkedText("xyz", ui::TextRange{3, 0});
    EXPECT_EQ(text.text(), std::string(799, 'c') + "xyz") << "not cut while composing";
    text.unmarkText();
    text.insertText("d");
    // The string is UTF-8, so it is converted before counting; its own size() would count bytes.
    EXPECT_EQ(utf16::fromUtf8(text.text()).size(), PXMFeedbackVW::kMaxDescriptionUnits) << "cut once committed";
}

TEST_F(PXMFeedbackVWTest, SlotsShowThePicturesThenOneAddSlotAndDeletingMovesLaterPicturesLeft) {
    auto first = slot(0);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->addImageView()->isHidden()) << "the first slot adds";
    EXPECT_TRUE(first->deleteBtn()->isHidden());
    EXPECT_TRUE(slot(1)->addImageView()->isHidden()) << "slots past the add slot are empty";

    const ui::ImagePtr a = feedbackPicture("icon_feedback_add");
    const ui::ImagePtr b = feedbackPicture("icon_feedback_delete");
    const ui::ImagePtr c = feedbackPicture("icon_back_line");
    // images() gives access to the form's own list, and the cells follow only when slot() reloads
    // them.
    form->images() = {a, b, c};
    for (int index = 0; index < 3; ++index) {
        const auto cell = slot(index);
        EXPECT_FALSE(cell->deleteBtn()->isHidden()) << index;
        EXPECT_TRUE(cell->addImageView()->isHidden()) << "no add slot with three pictures";
    }
    // Removing the first picture moves b to slot 0 and c to slot 1, which frees slot 2 for adding.
    slot(0)->deleteBtn()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    ASSERT_EQ(form->images().size(), 2u);
    EXPECT_EQ(slot(0)->imageView()->image(), b);
    EXPECT_EQ(slot(1)->imageView()->image(), c);
    EXPECT_FALSE(slot(2)->addImageView()->isHidden()) << "the third slot adds again";
}

TEST_F(PXMFeedbackVWTest, TheFeedbackCarriesContactAndPicturesOnlyWhenThereAreAny) {
    struct Case {
        std::string contact;
        std::vector<std::string> addresses;
        Json expected;
    };
    // The content of two blanks must come through untrimmed. Empty contact and picture values
    // leave their keys out altogether, and the addresses are joined by commas in the order given,
    // not sorted.
    const Case cases[] = {
        {"", {}, Json{{"content", "  "}}},
        {"me@x.test", {}, Json{{"content", "  "}, {"contact", "me@x.test"}}},
        {"", {"u/2", "u/1"}, Json{{"content", "  "}, {"img", "u/2,u/1"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PXMFeedbackVW::feedbackParameters("  ", c.contact, c.addresses), c.expected) << c.expected.dump();
    }
}

TEST_F(PXMFeedbackVWTest, AnEmptyDescriptionSendsNothingAndSays) {
    form->p_confirmAction();
    EXPECT_FALSE(form->images().size());
    // The message shows over the form itself.
    bool said = false;
    // A std::function is used because the lambda calls itself for each subview, and it captures
    // its own variable by reference to do so.
    std::function<void(const ui::View&)> look = [&](const ui::View& view) {
        if (const auto* label = dynamic_cast<const ui::Label*>(&view)) {
            // Keeps an earlier hit, as labels visited later have other texts.
            said = said || label->text() == BundleEx::localized("FeedBack_Content_Empty_Tip");
        }
        for (const auto& child : view.subviews()) look(*child);
    };
    look(*form);
    EXPECT_TRUE(said);
}

}  // namespace
