#pragma once

#include "Business/Base/PXMBaseTableViewHFVW.h"
#include "core/NotificationCenter.h"

#include <memory>

namespace ui {
class Label;
class View;
}  // namespace ui

// The column header above the symbol lists: a 24 pt row naming the columns
// of the rows below (name, bid and ask, or price and change, and the change
// column in the description mode). Its texts follow the list style and the
// description switch of the list settings, re-applied on every
// kQuotationSettingChangedNotification. Made with create<>() so that the
// subclass's own building runs.
class PXMSymbolListSNHD : public PXMBaseTableViewHFVW {
public:
    static constexpr double kHeaderHeight = 24;

    static double tableViewHeaderFooterViewHeight() { return kHeaderHeight; }
    static double containerViewHeight() { return kHeaderHeight; }

    using PXMBaseTableViewHFVW::PXMBaseTableViewHFVW;

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& bidLabel() const { return bidLabel_; }
    const std::shared_ptr<ui::Label>& askLabel() const { return askLabel_; }
    const std::shared_ptr<ui::Label>& changeLabel() const { return changeLabel_; }

    void p_setupViews() override;
    // Applies the column texts of the current list style.
    virtual void reloadWhenSettingChanged();

protected:
    // Builds the column row and observes the settings; the plain header then
    // applies the style at once, a subclass after building its own part.
    void setupColumnRow();

private:
    void addColumnLabels();

    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> bidLabel_;
    std::shared_ptr<ui::Label> askLabel_;
    std::shared_ptr<ui::Label> changeLabel_;
    core::NotificationCenter::Token settingObserver_;
};
