/*
 * Registers a cell class with a collection view and dequeues it, to show that the class name
 * serves as the reuse identifier and that the set-up hook runs once for a new cell.
 */
#include "Business/Base/PXMBaseCVCL.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"

#include <gtest/gtest.h>

#include <memory>

class PXMTileCVCL : public PXMBaseCVCL {
public:
    using PXMBaseCVCL::PXMBaseCVCL;
    // Counts instead of building views, so a repeated set-up would show as 2.
    void pxm_initUI() override { ++built; }
    int built = 0;
};

namespace {

class PXMBaseCVCLTest : public KeyWindowTest {};

TEST_F(PXMBaseCVCLTest, CollectionCellsAreBuiltThroughTheirRegistration) {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    auto collection = std::make_shared<ui::CollectionView>(ui::Rect(0, 0, 375, 300), layout);
    PXMBaseCVCL::registerCellClass<PXMTileCVCL>(*collection);
    EXPECT_EQ(PXMBaseCVCL::collectionViewCellID<PXMTileCVCL>(), "PXMTileCVCL");
    // The class gives no size of its own, so this is the inherited default.
    EXPECT_EQ(PXMTileCVCL::collectionViewCellItemSize(), (ui::Size{0, 0}));

    const auto cell = std::dynamic_pointer_cast<PXMTileCVCL>(collection->dequeueReusableCell(
        PXMBaseCVCL::collectionViewCellID<PXMTileCVCL>(), ui::IndexPath::forItem(0, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->built, 1);
}

}  // namespace
