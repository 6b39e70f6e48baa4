/*
 * Drives the application frame by frame on its own clock and turns whatever goes wrong into
 * exceptions. The log sink only notes a complaint; CheckLog throws it later, outside the game's
 * own calls. Step is the hub: waits, taps and drags run their frames through it, and it lets the
 * referee and the standing order act after each one. The clock and the log lines carry on across
 * restarts.
 */
#include "autoplay/Player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "autoplay/Vocabulary.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/widgets/LayoutAudit.h"

namespace hm::autoplay {
namespace {

constexpr FingerId kTappingFinger = 0;
/// Seconds; far below a frame, far above the rounding of a sum of frames.
constexpr double kClockRounding = 1e-4;

}  // namespace

Player::Player(Options chosen) : options(std::move(chosen)) {
    if (options.game.profile.empty()) options.game.profile = Scratch("profile");
    if (options.game.cloud.empty()) options.game.cloud = Scratch("cloud");
    // The game logs these as warnings and errors when all is well.
    allowedComplaints = {"finishPercent", "Request to submit progress finished successfully"};
    if (options.game.offline) {
        allowedComplaints.emplace_back("dependencies of the analytics service");
        allowedComplaints.emplace_back("Consent could not be updated");
    }
    allowedComplaints.insert(allowedComplaints.end(), options.allowed.begin(), options.allowed.end());
    log::SetSink([this](log::Level level, std::string_view line) {
        if (options.verbose) fmt::print("    log: {}\n", line);
        logLines.emplace_back(line);
        const auto allows = [&](const std::string& part) {
            return line.find(part) != std::string_view::npos;
        };
        if (level != log::Level::Info && std::ranges::none_of(allowedComplaints, allows)) complaint = line;
    });
    // Comes last, so that the sink and the list of allowed complaints are in place when the game
    // starts logging.
    Restart();
}

Player::~Player() {
    // The game ends first, while the sink can still write to this object's members; then the sink
    // that points here is removed.
    application.reset();
    log::SetSink({});
}

void Player::Finish() {
    // Reports what was logged after the last frame before the referee judges; the check at the end
    // covers the game's exit.
    CheckLog();
    DismissReferee();
    application.reset();
    photographer.reset();
    CheckLog();
}

void Player::Take(const std::vector<std::string>& written) {
    std::vector<std::string> filled = written;
    for (std::string& word : filled) {
        // "$code" is replaced as a whole by what is remembered under "code".
        if (!word.starts_with('$')) continue;
        if (!remembered.contains(word.substr(1))) Fail("nothing is remembered as {}", word);
        word = remembered[word.substr(1)];
    }
    // Steps taken by a standing order leave the script's own step on record.
    if (!onStandingOrder) taking = filled;
    Words words(std::move(filled));
    Verb::All().at(words.Text())(*this, words);
    if (!words.AtEnd()) Fail("'{}' is one word too many", words.Text());
    // What the step itself logged after its last frame, as a probe's read of storage, belongs to it.
    CheckLog();
}

void Player::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        application->engine.RunFrame(FrameSeconds());
        clock += FrameSeconds();
        CheckLog();
        if (referee) {
            if (std::string foul = referee->Watch(options.verbose, FrameSeconds()); !foul.empty())
                throw Foul(foul);
        }
        // Conditions are looked at here only in a standing order's frames, since the waiting loop
        // cannot see those. Once true, they stay true.
        if (onStandingOrder) {
            for (Watched* watched : watching)
                watched->held = watched->held || (clock <= watched->deadline && watched->holds());
            foreseenShown = foreseenShown || (foreseen && foreseen());
        }
        // The order runs frames through this same method, so the flag keeps it from starting
        // itself again. Its frames also advance the clock, so one outer frame may take far longer
        // than FrameSeconds().
        if (standingOrder && !onStandingOrder && !touching) {
            onStandingOrder = true;
            try {
                standingOrder(*this);
            } catch (...) {
                // Without this, an order that fails would never run again.
                onStandingOrder = false;
                throw;
            }
            onStandingOrder = false;
        }
    }
}

void Player::Foresee(std::function<bool()> shown) {
    foreseen = std::move(shown);
    foreseenShown = false;
}

// At 60 frames a second, a wait of 0.1 s ends after the sixth frame even if the sum falls a hair
// short of 0.1.
void Player::Wait(float seconds) {
    // Forgives the rounding in a sum of frames, so that a wait of whole frames takes no frame more.
    const double end = clock + seconds - kClockRounding;
    while (clock < end) Step();
}

bool Player::WaitUntil(const std::function<bool()>& holds, float seconds) {
    const double deadline = clock + seconds + kClockRounding;
    // A frame in which a standing order ran on may end past the deadline, when it is too late to hold.
    while (!holds()) {
        // Gives up before a frame that would end too late, so the condition is still asked after
        // the last frame that fits.
        if (clock + FrameSeconds() > deadline) return false;
        Step();
    }
    return clock <= deadline;
}

bool Player::WatchUntil(const std::function<bool()>& holds, float seconds) {
    Watched watched{holds, clock + seconds + kClockRounding};
    // The list holds a pointer to a local, so it must be taken out again on both ways out, return
    // and exception.
    watching.push_back(&watched);
    bool held = false;
    try {
        held = WaitUntil([&] { return watched.held || holds(); }, seconds);
    } catch (...) {
        std::erase(watching, &watched);
        throw;
    }
    std::erase(watching, &watched);
    // The wait fails when an order overran the deadline, even if the condition held in time during
    // it; the latched flag corrects that.
    return held || watched.held;
}

void Player::Tap(Vec2 position) {
    Drag(position, position, 0);
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
    Use<Input>().FeedFinger({FingerEvent::Phase::Down, kTappingFinger, from});
    touching = true;
    Step();
    // At 60 frames a second, 0.5 s gives 30 moves. A tap gives 0, which skips the loop and its
    // division.
    const float frames = std::ceil(seconds / FrameSeconds());
    for (int frame = 1; frame <= static_cast<int>(frames); ++frame) {
        Use<Input>().FeedFinger(
            {FingerEvent::Phase::Move, kTappingFinger, mix(from, to, static_cast<float>(frame) / frames)});
        Step();
    }
    Use<Input>().FeedFinger({FingerEvent::Phase::Up, kTappingFinger, to});
    // Cleared before the last frame, so a standing order kept waiting by the finger can run right
    // after it.
    touching = false;
    Step();
}

void Player::CallReferee() {
    if (!referee) referee = std::make_unique<Referee>();
}

void Player::DismissReferee() {
    if (!referee) return;
    const std::string foul = referee->Close(options.verbose);
    // Gone before the throw, so a foul is reported once and a new referee can be called.
    referee.reset();
    if (!foul.empty()) throw Foul(foul);
}

void Player::Restart() {
    // The old game is destroyed before the new one is built, so the two never exist side by side.
    application.reset();
    photographer.reset();
    application = std::make_unique<Application>(options.game);
    // The new game's screen gets the size last asked for, before the first scene loads.
    ResizeScreen(screenWidth, screenHeight);
    Application::LoadFirstScene();
    // What the game that ended logged on its way out.
    CheckLog();
}

void Player::ResizeScreen(int width, int height) {
    Use<Screen>().width = screenWidth = width;
    Use<Screen>().height = screenHeight = height;
    // A photographer keeps the size it was made with, so the next drawn frame makes a new one.
    photographer.reset();
}

void Player::Screenshot(const std::string& name) {
    // The layout is checked either way; without a folder for shots the frame just goes undrawn.
    options.shots.empty() ? Step() : DrawFrame(name);
    std::string faults;
    for (const std::string& fault : AuditLayout()) faults += "\n    " + fault;
    if (!faults.empty()) Fail("the layout has faults:{}", faults);
}

void Player::DrawFrame(const std::string& name) {
    if (!application) return;
    if (!photographer) photographer = std::make_unique<Photographer>(screenWidth, screenHeight);
    // Unlike Step, a drawn frame passes by the referee, the watched conditions and the standing
    // order.
    photographer->RunFrame(application->engine, FrameSeconds(), options.shots / (name + ".png"));
    clock += FrameSeconds();
    CheckLog();
}

int Player::TimesLogged(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(
        logLines, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

void Player::CheckLog() {
    // The complaint is cleared as it is thrown, so it fails one step and not the next as well.
    if (!complaint.empty()) throw LoggedComplaint("the game logged: " + std::exchange(complaint, {}));
}

}  // namespace hm::autoplay
