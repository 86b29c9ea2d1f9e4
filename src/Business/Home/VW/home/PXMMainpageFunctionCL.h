#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/User/DTO/PXMCommonMenuDTO.h"

#include <vector>

// The home function menu: server-driven shortcuts in rows of four, 100
// points a row; a tap opens the entry's link from the screen on top. Until
// its first entries it shows four grey placeholders.
class PXMMainpageFunctionCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static constexpr int kColumns = 4;
    static constexpr double kRowHeight = 100;

    // 100 for 0 to 4 entries, 200 for 5 to 8, and so on.
    static double rowHeightWithItemsCount(int count);

    void setDatas(std::vector<PXMCommonMenuDTO> datas);
    const std::vector<PXMCommonMenuDTO>& datas() const { return datas_; }

    void pxm_initUI() override;

private:
    std::vector<PXMCommonMenuDTO> datas_;
};
