#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Label;
}

// One option of the alert form: a ring with a dot and a title. A tap on an
// option that is not marked marks it, clears the other options of the same
// container (its section) and then runs the block; a tap on the marked one
// does nothing. Create with viewWithTitle().
class PXMQuotationWarningAddGridView : public ui::View {
    struct Key {};

public:
    using SelectBlock = std::function<void()>;
    static constexpr double kHeight = 30;
    static constexpr double kRingSize = 14;
    static constexpr double kDotSize = 6;

    static std::shared_ptr<PXMQuotationWarningAddGridView> viewWithTitle(const std::string& title, bool selected,
                                                                         SelectBlock block);
    PXMQuotationWarningAddGridView(Key, std::string title, SelectBlock block);

    const std::string& title() const { return title_; }
    bool selectFlag() const { return selectFlag_; }
    // Changes only the mark and its colours.
    void setSelectFlag(bool selected);

    const std::shared_ptr<ui::View>& outCircle() const { return outCircle_; }
    const std::shared_ptr<ui::View>& inCircle() const { return inCircle_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

private:
    void build();
    void tapped();

    std::string title_;
    bool selectFlag_ = false;
    SelectBlock block_;
    std::shared_ptr<ui::View> outCircle_;
    std::shared_ptr<ui::View> inCircle_;
    std::shared_ptr<ui::Label> titleLabel_;
};
