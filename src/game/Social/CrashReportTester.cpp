/*
 * Offers the scene an operation that throws a standard logic error, which nothing here catches.
 */
#include "game/Social/CrashReportTester.h"

#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(CrashReportTester);

void CrashReportTester::Describe(Type<CrashReportTester>& type) {
    type.Operation("Crash", &CrashReportTester::Crash);
}

void CrashReportTester::Crash() {
    throw std::logic_error("test exception please ignore");
}

}  // namespace hm
