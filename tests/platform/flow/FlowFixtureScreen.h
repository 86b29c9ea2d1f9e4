#pragma once

#include "host/RootViewSurface.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <memory>
#include <string>

// A small screen of the cases a journey meets: a title, a button that counts
// its taps, a field, a label hidden, one off screen, one of no size, one
// covered by an opaque view drawn above it, one too narrow for its text, a
// row of three labels of the same text, left and right neighbours, an
// image and an icon known by its identifier.
struct FlowFixtureScreen {
    std::shared_ptr<ui::View> root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    std::shared_ptr<ui::Button> button = std::make_shared<ui::Button>(ui::Rect{20, 100, 150, 44});
    std::shared_ptr<ui::TextField> field = std::make_shared<ui::TextField>(ui::Rect{20, 160, 300, 40});
    std::shared_ptr<ui::Label> cut;
    int taps = 0;

    FlowFixtureScreen(const FlowFixtureScreen&) = delete;
    FlowFixtureScreen& operator=(const FlowFixtureScreen&) = delete;

    FlowFixtureScreen() {
        root->setBackgroundColor(ui::Color::white());
        label("Title", {20, 40, 200, 30});
        button->setTitle("Sign in", ui::ControlState::normal);
        button->addTarget([this](ui::Control&) { ++taps; }, ui::ControlEvents::touchUpInside);
        root->addSubview(button);
        field->setPlaceholder("Phone number");
        root->addSubview(field);
        label("Hidden", {20, 220, 100, 30})->setHidden(true);
        label("Off screen", {20, 900, 100, 30});
        label("No size", {20, 260, 0, 0});
        label("Covered", {20, 300, 100, 30});
        auto cover = std::make_shared<ui::View>(ui::Rect{10, 290, 200, 50});
        cover->setBackgroundColor(ui::Color::black());
        root->addSubview(cover);
        cut = label("A text far too long to fit", {20, 360, 60, 30});
        label("Left", {20, 420, 80, 30});
        label("Right", {200, 420, 80, 30});
        label("Under left", {20, 470, 100, 30});
        for (int i = 0; i < 3; ++i) label("Row", {20.0 + 110 * i, 520, 100, 30});
        auto image = std::make_shared<ui::ImageView>(ui::Image::named("icon_logo_new"));
        image->setFrame({20, 570, 32, 32});
        root->addSubview(image);
        auto icon = std::make_shared<ui::Button>(ui::Rect{300, 40, 44, 44});
        icon->setIdentifier("close");
        root->addSubview(icon);
    }

    // The first label of the screen showing text.
    std::shared_ptr<ui::Label> labelShowing(const std::string& text) const {
        for (const auto& view : root->subviews()) {
            auto shown = std::dynamic_pointer_cast<ui::Label>(view);
            if (shown && shown->text() == text) return shown;
        }
        return nullptr;
    }

    std::shared_ptr<ui::Label> label(const std::string& text, const ui::Rect& frame) {
        auto label = std::make_shared<ui::Label>(frame);
        label->setText(text);
        root->addSubview(label);
        return label;
    }
};
