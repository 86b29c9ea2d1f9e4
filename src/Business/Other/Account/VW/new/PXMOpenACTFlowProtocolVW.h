#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class Button;
class Label;
class LinkLabel;
class TableView;
}  // namespace ui

// The client agreements of the live-account opening: the eight agreement
// titles, each a link to its page under the settings' web domain, and
// Cancel and Accept. Accept stores, for the signed-in user (or "_UNLOGIN"
// while nobody is), that the agreements were accepted, then calls block;
// Cancel only calls cancelBlock; nothing is ever cleared here. A link opens
// its page in the in-app web page over the current screen. The page
// scrolls as one: everything lies in the header and footer of a table
// without rows. It requests nothing and does not know its host.
class PXMOpenACTFlowProtocolVW : public ui::View {
    struct Key {};

public:
    // One agreement: its title in the app language and its address.
    using Agreement = std::pair<std::string, std::string>;

    static std::shared_ptr<PXMOpenACTFlowProtocolVW> init();
    explicit PXMOpenACTFlowProtocolVW(Key);

    std::function<void()> block;
    std::function<void()> cancelBlock;

    // The agreements in display order, built on first read.
    const std::vector<Agreement>& dataSource();
    // The settings' web domain followed by the path.
    static std::string handled(const std::string& path);

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& descLabel() const { return descLabel_; }
    const std::shared_ptr<ui::TableView>& table() const { return table_; }
    const std::shared_ptr<ui::LinkLabel>& protocolLabel() const { return protocolLabel_; }
    const std::shared_ptr<ui::Label>& bottomLabel() const { return bottomLabel_; }
    const std::shared_ptr<ui::Button>& cancelButton() const { return cancelButton_; }
    const std::shared_ptr<ui::Button>& acceptButton() const { return acceptButton_; }

    void acceptAction();
    void cancelAction();
    // Opens the agreement page at the address; nothing for an empty one.
    void linkTapped(const std::string& address);

private:
    void p_setupViews();
    std::shared_ptr<ui::View> makeHeader();
    std::shared_ptr<ui::View> makeFooter();
    void wireActions();
    // Sizes a header or footer to its content at the page's width.
    static void fitToContent(ui::View& view);

    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> descLabel_;
    std::shared_ptr<ui::TableView> table_;
    std::shared_ptr<ui::LinkLabel> protocolLabel_;
    std::shared_ptr<ui::Label> bottomLabel_;
    std::shared_ptr<ui::Button> cancelButton_;
    std::shared_ptr<ui::Button> acceptButton_;
    std::vector<Agreement> dataSource_;
};
