#pragma once

#include <functional>
#include <map>

#include "app/Application.h"
#include "autoplay/Photographer.h"
#include "autoplay/Script.h"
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
    /// Runs frames for that much real time.
    void Wait(float seconds);
    /// Runs frames until `holds`; false when `seconds` of real time pass first.
    bool WaitUntil(const std::function<bool()>& holds, float seconds);
    float FrameSeconds() const { return 1.0f / static_cast<float>(options.fps); }

    /// Puts a finger down and lifts it a frame later. Positions are pixels from the bottom left corner.
    void Tap(Vec2 position);
    /// Puts a finger down, moves it for `seconds` and lifts it.
    void Drag(Vec2 from, Vec2 to, float seconds);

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

private:
    void CheckLog();

    ScratchFolder scratch;
    std::string complaint;
    bool touching = false;
    bool onStandingOrder = false;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::unique_ptr<Application> application;
    std::unique_ptr<Photographer> photographer;
};

}  // namespace hm::autoplay
