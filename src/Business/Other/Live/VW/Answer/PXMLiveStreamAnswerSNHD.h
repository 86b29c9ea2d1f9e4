/*
 * Declares a section header whose height can be computed from a model alone.
 */
#pragma once

#include "Business/Base/PXMBaseTableViewHFVW.h"
#include "Business/Other/Live/DTO/PXMLiveStreamAnswerDTO.h"

#include <memory>
#include <optional>

namespace ui {
class Label;
}

// The top of a quiz question's card: the numbered question and a line.
class PXMLiveStreamAnswerSNHD : public PXMBaseTableViewHFVW {
public:
    using PXMBaseTableViewHFVW::PXMBaseTableViewHFVW;

    void setModel(const PXMLiveStreamAnswerDTO& model);
    // Static, so a height can be had before any view exists.
    static double viewHeightWithModel(const PXMLiveStreamAnswerDTO& model);
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

    // Creates the views that setModel and layoutSubviews use without a null check, so it must run
    // first.
    void p_setupViews() override;
    void layoutSubviews() override;

private:
    std::optional<PXMLiveStreamAnswerDTO> model_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::View> line_;
};
