/*
 * Moves a button's title, look and two callbacks into a shared action; either callback may be
 * empty, so PXMAlertVW tests each before calling it.
 */
#include "Business/Base/PXMAlertAction.h"

std::shared_ptr<PXMAlertAction> PXMAlertAction::actionWithTitle(std::string title, unsigned type, Block block,
                                                                 Block atTap) {
    return std::make_shared<PXMAlertAction>(std::move(title), type, std::move(block), std::move(atTap));
}

PXMAlertAction::PXMAlertAction(std::string title, unsigned type, Block block, Block atTap)
    : title_(std::move(title)), type_(type), block_(std::move(block)), atTap_(std::move(atTap)) {}
