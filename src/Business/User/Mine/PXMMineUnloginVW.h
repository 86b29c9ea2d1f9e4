#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class Button;
}

// The Me tab's page while nobody is signed in: the entries to register and
// to sign in, each opening its screen by link from the Me tab.
class PXMMineUnloginVW : public ui::View {
    struct Key {};

public:
    static std::shared_ptr<PXMMineUnloginVW> create();
    explicit PXMMineUnloginVW(Key) {}

    const std::shared_ptr<ui::Button>& registerButton() const { return registerButton_; }
    const std::shared_ptr<ui::Button>& loginButton() const { return loginButton_; }

private:
    void p_setupViews();
    void openPath(const char* path);

    std::shared_ptr<ui::Button> registerButton_;
    std::shared_ptr<ui::Button> loginButton_;
};
