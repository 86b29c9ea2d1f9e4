#pragma once

#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class TableView;
}

// The drop-down that completes an e-mail address while it is typed. Its
// owner places it under the field, passes every new text to setText, hides it
// when editing ends and hears the chosen address through block. Lines read
// the typed name and "@" followed by a mail-provider domain; domains that
// begin with what follows the last "@" come first, then those that contain
// it elsewhere (case matters). With nothing to offer the view hides itself.
class PXMEmailTipVW : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
    struct Key {};

public:
    using ChooseBlock = std::function<void(const std::string& address)>;

    static constexpr const char* kCellID = "PXMEmailTipVW_CellId";
    static constexpr double kHeight = 148;
    static constexpr double kRowHeight = 34;

    // Public mail-provider domains, in the order they are offered.
    static const std::vector<std::string>& defaultEmails();

    // Visible at first; owners hide it right after making it.
    static std::shared_ptr<PXMEmailTipVW> init();

    explicit PXMEmailTipVW(Key);

    // The candidate domains, bare, without "@".
    const std::vector<std::string>& emails() const { return emails_; }
    void setEmails(std::vector<std::string> emails) { emails_ = std::move(emails); }

    // The last text passed in, as passed; none hides the list.
    const std::optional<std::string>& text() const { return text_; }
    void setText(std::optional<std::string> text);
    // Everything up to and including the text's last "@".
    const std::string& textPrefix() const { return textPrefix_; }
    // The matching domains in display order.
    const std::vector<std::string>& results() const { return results_; }
    const std::shared_ptr<ui::TableView>& table() const { return table_; }

    // Told the whole address the user picks, after the list has hidden.
    ChooseBlock block;

    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void setupViews();
    // The domains matching the fragment typed after the last "@".
    std::vector<std::string> matches(const std::string& fragment) const;

    std::vector<std::string> emails_;
    std::optional<std::string> text_;
    std::string textPrefix_;
    std::vector<std::string> results_;
    std::shared_ptr<ui::TableView> table_;
};
