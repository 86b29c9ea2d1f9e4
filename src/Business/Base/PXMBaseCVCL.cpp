/*
 * Passes the frame on; create() calls pxm_initUI() once construction is complete.
 */
#include "Business/Base/PXMBaseCVCL.h"

PXMBaseCVCL::PXMBaseCVCL(const ui::Rect& frame) : ui::CollectionViewCell(frame) {}
