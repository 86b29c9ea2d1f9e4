#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class Label;
class TableView;
}  // namespace ui

// The explanation sheet behind an information mark: a bold title, a text of
// any length (scrolling inside the sheet when taller than half the screen)
// and one wide button that closes the sheet and then runs the block.
class PXMCommonTextSTVW : public PXMBaseAlertSTVW {
public:
    using Block = std::function<void()>;

    static constexpr double kSideInset = 30;
    static constexpr double kButtonHeight = 42;
    static constexpr double kButtonBottom = 20;

    static std::shared_ptr<PXMCommonTextSTVW> viewWithTitle(std::string title, std::optional<std::string> content);
    // No button title shows the standard acknowledgement.
    static std::shared_ptr<PXMCommonTextSTVW> viewWithTitle(std::string title, std::optional<std::string> content,
                                                            std::optional<std::string> buttonTitle, Block block);
    // The text's height as the sheet measures it: wrapped at the text width, plus one.
    static double measuredContentHeight(const std::string& content);

    PXMCommonTextSTVW(std::string title, std::optional<std::string> content, std::optional<std::string> buttonTitle,
                      Block block);

    void setupViews() override;
    double widthAdaptePercent() const override { return 1; }

    const std::string& title() const { return title_; }
    const std::string& content() const { return content_; }
    const std::string& buttonTitle() const { return buttonTitle_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
    // Only for a text taller than half the screen.
    const std::shared_ptr<ui::TableView>& contentTableView() const { return tableView_; }
    const std::shared_ptr<ui::Button>& button() const { return button_; }

private:
    void p_setupViews();
    void p_setupButton();
    void placeButtonBelow(ui::View& above);

    std::string title_;
    std::string content_;
    std::string buttonTitle_;
    Block block_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<ui::Button> button_;
};
