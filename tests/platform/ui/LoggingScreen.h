#pragma once

#include "ui/controller/ViewController.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A screen that writes what it hears into a shared log as "name.call", the
// animated flag as "(animated)". Layout passes are logged only when asked,
// so that orders stay readable.
class LoggingScreen : public ui::ViewController {
public:
    LoggingScreen(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    void viewDidLoad() override { record("viewDidLoad"); }
    void viewWillAppear(bool animated) override { record("viewWillAppear", animated); }
    void viewDidAppear(bool animated) override { record("viewDidAppear", animated); }
    void viewWillDisappear(bool animated) override { record("viewWillDisappear", animated); }
    void viewDidDisappear(bool animated) override {
        hadParentAtDidDisappear = parentViewController() != nullptr;
        record("viewDidDisappear", animated);
    }
    void viewWillLayoutSubviews() override {
        if (logsLayout) record("viewWillLayoutSubviews");
    }
    void viewDidLayoutSubviews() override {
        if (logsLayout) record("viewDidLayoutSubviews");
    }
    void willMoveToParentViewController(ui::ViewController* parent) override {
        record(parent ? "willMoveToParent" : "willMoveToNone");
    }
    void didMoveToParentViewController(ui::ViewController* parent) override {
        record(parent ? "didMoveToParent" : "didMoveToNone");
    }
    void viewSafeAreaInsetsDidChange() override { ++safeAreaChanges; }
    bool prefersNavigationBarHidden() const override { return hidesNavigationBar; }

    bool logsLayout = false;
    bool hidesNavigationBar = false;
    int safeAreaChanges = 0;
    // Whether the screen still had a parent when it last heard viewDidDisappear.
    std::optional<bool> hadParentAtDidDisappear;

private:
    void record(const std::string& call, bool animated = false) {
        log_.push_back(name_ + "." + call + (animated ? "(animated)" : ""));
    }

    std::string name_;
    std::vector<std::string>& log_;
};
