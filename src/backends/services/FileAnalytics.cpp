/*
 * Appends analytics events and crash reports to a local file, one JSON object to a line. Events
 * arrive through LogEvent and crashes through the process's terminate handler; both end in Append,
 * which opens and closes the file for each line. The dependency check runs on a thread of its own,
 * which is joined before another starts and before the service goes.
 */
#include "backends/services/FileAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "backends/json/JsonText.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/store/Storable.h"

namespace hm {
namespace {

/// Beyond this the file is begun anew; the one before it is kept.
constexpr std::uintmax_t kLargestFileBytes = 1 << 20;

std::string Line(StoredRecord fields) {
    std::string line;
    json::Append(line, StoredValue(std::move(fields)));
    return line;
}

}  // namespace

FileAnalytics::~FileAnalytics() {
    AwaitCheck();
    if (earlierHandler) std::set_terminate(earlierHandler);
}

void FileAnalytics::CheckDependencies(std::function<void(Dependencies)> done) {
    // Assigning to a thread that is still joinable would end the process.
    AwaitCheck();
    check = std::thread(std::move(done), available ? Dependencies::Available : Dependencies::Unavailable);
    // The outcome is then known from the same frame on in every run.
    Delay(
        *this, 0, [this] { AwaitCheck(); }, Timeline::Real);
}

void FileAnalytics::AwaitCheck() {
    if (check.joinable()) check.join();
}

void FileAnalytics::ReportUncaughtExceptionsAsFatal() {
    // A second call must not replace the saved handler, which would then be ReportCrash itself.
    if (!earlierHandler) earlierHandler = std::set_terminate(ReportCrash);
}

void FileAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (!collecting) return;
    StoredRecord values;
    for (const AnalyticsParameter& parameter : parameters) {
        values.push_back(
            {parameter.name, std::visit([](const auto& each) { return ToStored(each); }, parameter.value)});
    }
    Append(Line({{"event", ToStored(name)}, {"parameters", StoredValue(std::move(values))}}));
}

void FileAnalytics::ReportCrash() {
    std::string message = "ended without an exception";
    try {
        // Rethrowing is the way to learn what was thrown; terminate may also be called with no
        // exception at all.
        if (const std::exception_ptr thrown = std::current_exception()) std::rethrow_exception(thrown);
    } catch (const std::exception& exception) {
        message = exception.what();
    } catch (...) {
        message = "unknown exception";
    }
    // A terminate handler gets no object, so the service is looked up; if it is absent or of
    // another type, the crash is only logged.
    if (auto* self = dynamic_cast<FileAnalytics*>(Provided<AnalyticsService>())) {
        self->Append(Line({{"crash", ToStored(message)}, {"fatal", ToStored(true)}}));
    }
    log::Fatal(message);
}

void FileAnalytics::Append(const std::string& line) {
    std::error_code error;
    // A missing file gives an error and skips the renaming. The size is checked before writing, so
    // a file of exactly 1048576 bytes still takes one more line; the next call moves it to ".old",
    // replacing the one there.
    if (const auto size = std::filesystem::file_size(file, error); !error && size > kLargestFileBytes) {
        std::filesystem::rename(file, std::filesystem::path(file) += ".old", error);
    }
    std::filesystem::create_directories(file.parent_path(), error);
    // Never waits, nor writes through a link: a pipe or a device in the log's place gets nothing.
    const int descriptor =
        ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
    if (descriptor < 0) return;
    struct stat status {};
    // Asks about the opened descriptor rather than the path, so the answer holds for what is
    // written to.
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        const std::string text = line + '\n';
        // A write may take only part: 10 of 25 bytes leave 15 for the next round. An interrupted
        // write is tried again; another error drops the rest of the line.
        for (std::string_view rest = text; !rest.empty();) {
            const ssize_t count = ::write(descriptor, rest.data(), rest.size());
            if (count < 0 && errno != EINTR) break;
            if (count > 0) rest.remove_prefix(static_cast<std::size_t>(count));
        }
    }
    ::close(descriptor);
}

}  // namespace hm
