#pragma once

#include "ui/text/AttributedString.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class PXMLabel;

namespace ui {
class SegmentedControl;
}

// A compact selector: a segmented control over fixed titles that reports
// the chosen title, with an inset text line of the same size that can cover
// the segments to show one line of styled text instead. It knows nothing of
// what the titles mean. Make one with create().
class PXMMarketSegmentVW : public ui::View {
    struct Key {};

public:
    static std::shared_ptr<PXMMarketSegmentVW> create(const ui::Rect& frame, std::vector<std::string> titles);
    PXMMarketSegmentVW(Key, const ui::Rect& frame, std::vector<std::string> titles);

    // Called with the chosen title whenever the selected segment changes.
    std::function<void(const std::string& title)> block;

    const std::vector<std::string>& titles() const { return titles_; }
    // Later choices report from these; the segments stay as built.
    void setTitles(std::vector<std::string> titles) { titles_ = std::move(titles); }
    const std::shared_ptr<ui::SegmentedControl>& segment() const { return segment_; }
    const std::shared_ptr<PXMLabel>& textLabel() const { return textLabel_; }
    bool showText() const { return showText_; }
    void setShowText(bool show);
    void updateAttributeText(const ui::AttributedString& text);

private:
    void p_setupViews();
    void p_onSegmentChanged();

    std::vector<std::string> titles_;
    std::shared_ptr<ui::SegmentedControl> segment_;
    std::shared_ptr<PXMLabel> textLabel_;
    bool showText_ = false;
};
