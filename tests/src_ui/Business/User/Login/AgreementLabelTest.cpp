#include "Business/User/Login/View/AgreementLabel.h"

#include "Info/BundleEx.h"
#include "ui/kit/LinkLabel.h"
#include "ui/text/AttributedString.h"
#include "ui/text/TextLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

// The agreements line under the sign-in and sign-up forms breaks between
// words: no document's name is split inside a word ("Risk Disclosu / re"),
// in any language written with spaces, on a wide or a narrow phone.
TEST(AgreementLabelTest, LinesBreakBetweenWordsOnly) {
    for (const char* language : {"en", "de", "es", "it", "pt-PT", "ms", "vi", "hi", "ko"}) {
        BundleEx::setLanguage(language);
        const auto label = makeAgreementLabel({});
        const ui::AttributedString text = label->attributedText();
        for (const double width : {375.0 - 40, 320.0 - 40}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(width));
            const ui::TextLayout layout(text, {width, ui::TextLayout::unlimited}, 0, label->lineBreakMode());
            ASSERT_GT(layout.lineCount(), 1u) << "the line wraps, so the test sees a break";
            std::istringstream words(text.string());
            std::string word;
            std::size_t from = 0;
            while (words >> word) {
                const auto range = text.rangeOf(word, from);
                ASSERT_TRUE(range.has_value()) << word;
                from = range->end();
                // One rectangle per line the word touches (shaped scripts may give several on one line).
                const auto rects = layout.rectsForRange(*range);
                ASSERT_FALSE(rects.empty()) << word;
                for (const ui::Rect& rect : rects) {
                    EXPECT_DOUBLE_EQ(rect.minY(), rects.front().minY()) << "\"" << word << "\" is split over two lines";
                }
            }
        }
    }
    BundleEx::setLanguage(std::nullopt);
}

}  // namespace
