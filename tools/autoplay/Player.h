#pragma once

#include <functional>
#include <map>

#include "app/Application.h"
#include "autoplay/Photographer.h"
#include "autoplay/Referee.h"
#include "autoplay/Script.h"
#include "platform/audio/AudioClip.h"
#include "platform/input/Input.h"

namespace hm::autoplay {

/// Runs the game on a hand-stepped clock and takes a script's steps in it.
class Player {
public:
    struct Options {
        Application::Options game;
        int fps = 60;
        std::filesystem::path shots;  ///< Empty: nothing is drawn.
        bool verbose = false;
        /// Parts of warnings and errors that the game may log from the start, before the script's first step.
        std::vector<std::string> allowed;
    };

    explicit Player(Options options);
    ~Player();

    /// Takes one step. Throws `StepFailure`.
    void Take(const std::vector<std::string>& words);

    /// Fails the step when the game has logged a warning or an error that the script did not allow.
    void Step(int frames = 1);
    /// Runs frames until that many seconds have passed on `Clock`.
    void Wait(float seconds);
    /// Runs frames until `holds`; false unless it holds before `seconds` have passed on `Clock`, however many
    /// of them a standing order took inside one frame.
    bool WaitUntil(const std::function<bool()>& holds, float seconds);
    /// As `WaitUntil`, and true also when `holds` held in time at a frame that a standing order ran, though
    /// it may hold no longer once the order is done. `holds` only looks: it runs no frame.
    bool WatchUntil(const std::function<bool()>& holds, float seconds);
    float FrameSeconds() const { return 1.0f / static_cast<float>(options.fps); }
    /// Seconds that the frames run so far have taken, standing orders and restarts included. Each frame
    /// advances game time by its own length, or by nothing while the game holds time, so this is game time
    /// where it runs and real time where it is held.
    double Clock() const { return clock; }
    /// Ends the game, failing on whatever it logged on the way out or after the last frame.
    void Finish();

    /// Puts a finger down and lifts it a frame later. Positions are pixels from the bottom left corner.
    void Tap(Vec2 position);
    /// Puts a finger down, moves it for `seconds` and lifts it.
    void Drag(Vec2 from, Vec2 to, float seconds);

    /// Has a `Referee` watch every frame from now on, unless one does already.
    void CallReferee();
    /// Lets the referee judge the aims and go; throws `Foul` on what it found.
    void DismissReferee();

    /// Ends the game and starts it again with `options` as they now are.
    void Restart();
    void ResizeScreen(int width, int height);
    /// Runs one frame, which is drawn and saved if screenshots were asked for, and checks its layout.
    void Screenshot(const std::string& name);
    /// Runs one frame and saves its picture.
    void DrawFrame(const std::string& name);
    /// How many of the log's lines so far contain `part`.
    int TimesLogged(std::string_view part) const;
    /// A folder that lasts for this run.
    std::filesystem::path Scratch(const std::string& name) const { return scratch.Path() / name; }

    Options options;
    /// Runs after each frame while set, though not within itself nor while a finger is down: an order that
    /// stands over all steps, such as keeping the snowmen off.
    std::function<void(Player&)> standingOrder;
    /// The words of the script's step being taken, which a standing order may keep out of.
    std::vector<std::string> taking;
    std::vector<std::string> logLines;
    std::vector<std::string> allowedComplaints;
    std::map<std::string, std::string> remembered;
    /// How often each clip was started while a reload went to the menu and back: the script's own counts
    /// leave these out.
    std::map<const AudioClip*, int> playedInReloads;

    /// What the next step waits to see shown, watched in the frames of a standing order within this step: a
    /// message that comes up as a fight begins is read in the thick of it, though it is gone once the fight
    /// is over. Empty for none.
    void Foresee(std::function<bool()> shown);
    /// Whether what was foreseen showed at a frame of a standing order.
    bool Foreseen() const { return foreseenShown; }

private:
    void CheckLog();

    /// A condition that `WatchUntil` waits for, also in the frames that a standing order runs.
    struct Watched {
        const std::function<bool()>& holds;
        double deadline;
        bool held = false;
    };

    ScratchFolder scratch;
    std::vector<Watched*> watching;
    std::function<bool()> foreseen;
    bool foreseenShown = false;
    std::string complaint;
    double clock = 0;
    bool touching = false;
    bool onStandingOrder = false;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::unique_ptr<Application> application;
    std::unique_ptr<Photographer> photographer;
    std::unique_ptr<Referee> referee;
};

}  // namespace hm::autoplay
