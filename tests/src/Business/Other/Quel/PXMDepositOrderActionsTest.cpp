#include "Business/Other/Quel/Manager/PXMDepositOrderActions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Kind = PXMDepositOrderActions::Kind;

TEST(PXMDepositOrderActionsTest, TheStatusTheRecordModeAndAutoConfirmDecideTheBottomActions) {
    struct Case {
        int64_t status;
        bool isFromRecord;
        bool autoConfirm;
        Kind kind;
        bool hasRecordButton;
        bool recordHidden;
        std::string reportTitle;
    };
    const Case cases[] = {
        {1, false, false, Kind::cancelAndConfirm, true, false, ""},
        {1, false, true, Kind::cancelAndConfirm, true, true, ""},
        {1, true, false, Kind::cancelAndConfirm, false, false, ""},
        {1, true, true, Kind::cancelAndConfirm, false, false, ""},
        {2, false, false, Kind::report, false, false, "Remit_UserAccountInfo"},
        {2, true, true, Kind::report, false, false, "Remit_UserAccountInfo"},
        {0, false, false, Kind::report, false, false, "Remit_CheckUserInfo"},
        {3, true, false, Kind::report, false, false, "Remit_CheckUserInfo"},
        {4, false, true, Kind::report, false, false, "Remit_CheckUserInfo"},
        {6, false, false, Kind::report, false, false, "Remit_CheckUserInfo"},
        {8, true, false, Kind::report, false, false, "Remit_CheckUserInfo"},
        {9, false, false, Kind::report, false, false, "Remit_CheckUserInfo"},
        {5, false, false, Kind::none, false, false, ""},
        {7, true, true, Kind::none, false, false, ""},
    };
    for (const Case& each : cases) {
        const auto actions = PXMDepositOrderActions::forStatus(each.status, each.isFromRecord, each.autoConfirm);
        SCOPED_TRACE(::testing::Message() << "status " << each.status << " record " << each.isFromRecord << " auto "
                                          << each.autoConfirm);
        EXPECT_EQ(actions.kind, each.kind);
        EXPECT_EQ(actions.hasRecordButton, each.hasRecordButton);
        EXPECT_EQ(actions.recordButtonHidden, each.recordHidden);
        EXPECT_EQ(actions.reportTitleKey, each.reportTitle);
    }
}

}  // namespace
