/*
 * Passes on references to three private parts of the alert, so tests read its own pointers rather
 * than copies.
 */
#pragma once

#include "Business/Other/Account/View/PXMMetaTraderOpenDemoFinishedAlert.h"
#include "ui/controls/Label.h"

#include <memory>

// The parts of the demo-account alert that only its view tree holds.
class PXMMetaTraderOpenDemoFinishedAlertTestAccess {
public:
    static const std::shared_ptr<ui::Label>& subtitleLabel(const PXMMetaTraderOpenDemoFinishedAlert& alert) {
        return alert.subtitleLabel_;
    }
    static const std::shared_ptr<ui::View>& rulesBox(const PXMMetaTraderOpenDemoFinishedAlert& alert) {
        return alert.rulesBox_;
    }
    static const std::shared_ptr<ui::Label>& ruleLabel(const PXMMetaTraderOpenDemoFinishedAlert& alert,
                                                      std::size_t index) {
        // at() throws std::out_of_range for an index past the last rule, so a wrong index fails
        // the test.
        return alert.ruleLabels_.at(index);
    }
};
