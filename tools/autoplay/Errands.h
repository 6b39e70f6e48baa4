#pragma once

#include "autoplay/Player.h"
#include "platform/store/KeyedValues.h"

/// What the reloads and the monkey do as a player would, by touches and keys.
namespace hm::autoplay {

/// Whether the widget at `path` exists and a finger could press it now.
bool CanTap(std::string_view path);
/// The run goes on with no panel, document or terminal open, and the save button works.
bool IsAtLeisure();

/// Saves with the save button and returns what the file then holds.
KeyedValues SaveRun(Player& player);
/// From a run at leisure, through the pause menu.
void GoToMenu(Player& player);
/// From the main menu; returns when the load has ended.
void ContinueRun(Player& player);

}  // namespace hm::autoplay
