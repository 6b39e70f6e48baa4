#pragma once

#include <string>
#include <vector>

namespace hm {

/// What is wrong with the widgets now on the screen, a line for each fault: texts that overflow their box,
/// and texts or controls that leave the screen or overlap their like. What a panel covers is not compared
/// with what lies on the panel.
std::vector<std::string> AuditLayout();

}  // namespace hm
