#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// A developer's check that a crash reaches the crash reporter.
class CrashReportTester final : public Component {
public:
    static void Describe(Type<CrashReportTester>& type);

    void Crash();
};

}  // namespace hm
