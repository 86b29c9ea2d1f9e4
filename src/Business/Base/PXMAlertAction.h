#pragma once

#include <functional>
#include <memory>
#include <string>

// One button of the standard alert: its title (already localised), its look
// (0 the secondary, cancel-like look; anything else the primary look) and
// what it does once the alert has gone. What must not wait for the alert's
// dismissal (a quit in that time would lose it) runs at the tap, before it.
class PXMAlertAction {
public:
    using Block = std::function<void()>;

    static std::shared_ptr<PXMAlertAction> actionWithTitle(std::string title, unsigned type, Block block = {},
                                                           Block atTap = {});

    PXMAlertAction(std::string title, unsigned type, Block block, Block atTap = {});

    const std::string& title() const { return title_; }
    unsigned type() const { return type_; }
    bool isPrimary() const { return type_ != 0; }
    const Block& block() const { return block_; }
    const Block& atTap() const { return atTap_; }

private:
    std::string title_;
    unsigned type_ = 0;
    Block block_;
    Block atTap_;
};
