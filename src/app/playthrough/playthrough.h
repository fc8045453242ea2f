#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/playthrough/script.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"

namespace halvex {

class Engine;

/// Plays scripts on the running game. It reads the trace from its creation on, so make it before the game.
class Playthrough : public Tracked {
public:
    explicit Playthrough(std::uint64_t seed);

    /// Throws, naming the line, when a command fails.
    void Run(Engine& running, const Script& script);
    /// Throws when a forbidden line came after the last command, as the game quit.
    void CheckEnd() const;

private:
    void Read(std::string_view line);
    void Execute(const Command& command);
    void RunFrame();
    void Wait(float seconds);
    bool WaitFor(const std::function<bool()>& condition, float seconds);

    void Tap(const std::string& name);
    void PressKey(const std::string& name, float seconds);
    void GetOnFoot();
    void Background(float seconds);
    void Expect(const std::string& pattern);
    void Monkey(float seconds);
    void MonkeyAround();

    Engine* engine = nullptr;
    std::deque<std::string> unread;  ///< The trace after the line that the last `expect` found.
    std::vector<std::string> forbidden;
    std::string offence;  ///< The first forbidden line.
    RandomStream monkey;
};

}  // namespace halvex
