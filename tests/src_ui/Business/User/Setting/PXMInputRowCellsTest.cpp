/*
 * Checks the layout and settings of the two table cells that wrap a login input view, one for a
 * password and one for plain text. The cells are made first; then a single loop runs the same
 * layout checks over both, and the secure-entry difference is checked at the end.
 */
#include "Business/User/Login/Input/PXMNormalInputVW.h"
#include "Business/User/Login/Input/PXMPasswordInputVW.h"
#include "Business/User/Setting/VW/PXMNomalInputTableViewCell.h"
#include "Business/User/Setting/VW/PXMPwdInputTableViewCell.h"
#include "Info/BundleEx.h"
#include "ui/controls/TextField.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Both input rows hold their input across the row, 20 points in from either
// side, with no selection look and the old-password placeholder until a
// screen sets its own; the password row's input is secure.
TEST(PXMInputRowCellsTest, EachRowHoldsItsInputTwentyPointsIn) {
    BundleEx::setLanguage("en");
    auto password = PXMBaseTVCL::create<PXMPwdInputTableViewCell>(ui::TableViewCellStyle::standard, "password");
    auto normal = PXMBaseTVCL::create<PXMNomalInputTableViewCell>(ui::TableViewCellStyle::standard, "normal");
    // Both inputs fit one array of the plain input type, so the loop below can treat the password
    // one alike; cells and inputs must stay in the same order because they share the index.
    const std::shared_ptr<PXMNormalInputVW> inputs[] = {password->pwdInputView(), normal->normalInputView()};
    ui::TableViewCell* cells[] = {password.get(), normal.get()};
    for (int at = 0; at < 2; ++at) {
        SCOPED_TRACE(at);
        auto& cell = *cells[at];
        cell.setFrame(ui::Rect{0, 0, 375, 62});
        // The frames are read straight after this pass; without it they would not yet reflect the
        // 375-point width.
        cell.layoutIfNeeded();
        const auto& input = inputs[at];
        EXPECT_EQ(input->superview(), cell.contentView());
        EXPECT_DOUBLE_EQ(input->frame().x(), 20);
        // 40 is the 20-point margin counted on both sides.
        EXPECT_DOUBLE_EQ(input->frame().width(), cell.contentView()->bounds().width() - 40);
        EXPECT_DOUBLE_EQ(input->frame().y(), 0);
        EXPECT_LE(input->frame().maxY(), cell.contentView()->bounds().height());
        EXPECT_EQ(cell.selectionStyle(), ui::TableViewCellSelectionStyle::none);
        EXPECT_EQ(input->textField()->placeholder(), "Enter your current password");
    }
    EXPECT_TRUE(password->pwdInputView()->textField()->isSecureTextEntry());
    EXPECT_FALSE(normal->normalInputView()->textField()->isSecureTextEntry());
    // The language is global to the process, so it is given back here for later tests.
    BundleEx::setLanguage(std::nullopt);
}

}  // namespace
