#pragma once

#include <string>
#include <vector>

namespace hm {

/// What is wrong with the widgets now on the screen, a line for each fault: texts that overflow their box,
/// and texts or controls that leave the screen or overlap their like. What a panel covers is not compared
/// with what lies on the panel.
std::vector<std::string> AuditLayout();

/// What keeps a finger from the controls now on the screen, taken as a 6-inch phone's: targets under 48 dp
/// on a side, in a rounded corner of the screen or over a text not their own.
std::vector<std::string> AuditTouchTargets();

}  // namespace hm
