#pragma once

#include <string>

#include "platform/core/Event.h"

namespace hm {

struct AchievementDescription;

enum class AuthStatus { NotAvailable, Authenticating, Authenticated };

struct AuthChange {
    AuthStatus status = AuthStatus::NotAvailable;
    std::string player;
    std::string error;  ///< Empty unless the sign-in failed.
};

struct AchievementProgress {
    std::string ID;
    double percentCompleted = 0;
};

/// The platform's sign-in and achievements. Every answer comes on the main thread, in a later frame; an empty
/// `error` means success.
class GameServices {
public:
    template <class... Results>
    using Answer = std::function<void(Results..., const std::string& error)>;

    virtual ~GameServices() = default;

    virtual bool IsAvailable() const = 0;
    virtual void SignIn() = 0;
    virtual bool IsSignedIn() const = 0;

    virtual void LoadDescriptions(Answer<const std::vector<const AchievementDescription*>&> answer) = 0;
    virtual void LoadProgress(Answer<const std::vector<AchievementProgress>&> answer) = 0;
    /// Progress never falls, and 100 percent or more unlocks.
    virtual void ReportProgress(const std::string& id, double percent, Answer<> answer) = 0;
    virtual void ShowAchievements(std::function<void()> onClosed) = 0;

    Event<const AuthChange&> onAuthStatusChange;
};

}  // namespace hm
