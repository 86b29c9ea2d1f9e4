#pragma once

#include <memory>
#include <string>

namespace ui {
class Button;
class View;
}  // namespace ui

// The wide button fixed at the bottom of the agent screens ("User_Agent_Chat"
// on the agent page, "Btn_Submit" on its forms): 25 points from both sides of
// view, 44 high, its bottom 25 above the bottom safe area, added to view.
std::shared_ptr<ui::Button> PXMUserAgentBottomButton(const std::string& title, ui::View& view);
// The room the table under it leaves below its content.
double PXMUserAgentBottomButtonRoom();
