#pragma once

#include "Business/Other/Share/VW/PXMPassOnVW.h"
#include "ui/controller/ViewController.h"

#include <cstdint>
#include <memory>

// What the link and snapshot share sheets have in common: presented over the
// calling screen without animation, a backdrop of black at 60 % over it,
// the share-target row along the bottom and the sheet's content above. The
// row's cancel closes the sheet; a tap on a target goes to p_shareAction,
// and the sheet stays open for the next target. A tap on the backdrop does
// nothing.
class PXMPassOnBaseVC : public ui::ViewController {
public:
    PXMPassOnBaseVC();

    const std::shared_ptr<PXMPassOnVW>& shareView() const { return shareView_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

protected:
    // Sends the content to the target of that type.
    virtual void p_shareAction(uint64_t type) = 0;
    // Whether the row offers Instagram.
    virtual bool offersInstagram() const = 0;
    // Builds what stands above the row, once the row is in place.
    virtual void setupContent() = 0;
    // Places that content; the row's top edge is given.
    virtual void layoutContent(double rowTop) = 0;

private:
    void p_setupShareView();

    std::shared_ptr<PXMPassOnVW> shareView_;
};
