#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <functional>
#include <memory>

struct PXMEnticeeListDTO;
class PXMEnticeProgressCLItemView;

namespace ui {
class ImageView;
class Label;
}

// One invited friend on the invitees' progress page, 122 high: avatar,
// nickname and masked number on the left, and the two reward steps on the
// right, the first deposit (with its reminder) over identity verification
// (with its red package to claim). Setting a record sets every part of the
// row anew, so nothing of a reused row's earlier friend shows through. The
// reward subtitles come from the front configuration and may arrive after
// the row is drawn. The row shows and reports; the page sends requests.
class PXMEnticeProgressCL : public PXMBaseTVCL {
public:
    using Block = std::function<void()>;

    static double tableViewRowHeight() { return 122; }

    using PXMBaseTVCL::PXMBaseTVCL;

    const std::shared_ptr<PXMEnticeeListDTO>& model() const { return model_; }
    // No record is kept and changes nothing on screen.
    void setModel(std::shared_ptr<PXMEnticeeListDTO> model);

    // Run by the first deposit's reminder and the red package's receive button.
    Block remindBlock;
    Block receiveBlock;

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::ImageView>& avatarImageView() const { return avatarImageView_; }
    const std::shared_ptr<ui::Label>& nicknameLabel() const { return nicknameLabel_; }
    const std::shared_ptr<ui::Label>& phoneLabel() const { return phoneLabel_; }
    const std::shared_ptr<PXMEnticeProgressCLItemView>& depositItem() const { return depositItem_; }
    const std::shared_ptr<PXMEnticeProgressCLItemView>& kycItem() const { return kycItem_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    void p_setupDeposit(const PXMEnticeeListDTO& model);
    void p_setupKyc(const PXMEnticeeListDTO& model);
    void p_requestSubtitles();

    std::shared_ptr<PXMEnticeeListDTO> model_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::ImageView> avatarImageView_;
    std::shared_ptr<ui::Label> nicknameLabel_;
    std::shared_ptr<ui::Label> phoneLabel_;
    std::shared_ptr<PXMEnticeProgressCLItemView> depositItem_;
    std::shared_ptr<PXMEnticeProgressCLItemView> kycItem_;
};
