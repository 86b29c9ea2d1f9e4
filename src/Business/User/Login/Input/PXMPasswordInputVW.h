#pragma once

#include "Business/User/Login/Input/PXMNormalInputVW.h"

#include <memory>

// The labelled password input: secure entry and an eye button that shows
// (selected) or hides the text. Owners limit its length from the settings'
// longest password where they limit it.
class PXMPasswordInputVW : public PXMNormalInputVW {
public:
    static std::shared_ptr<PXMPasswordInputVW> initWithFrame(const ui::Rect& frame) {
        return PXMNormalInputVW::initWithFrame<PXMPasswordInputVW>(frame);
    }

    PXMPasswordInputVW(Key key, const ui::Rect& frame) : PXMNormalInputVW(key, frame) {}

protected:
    void onInitView() override;
};
