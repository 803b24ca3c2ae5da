#pragma once
// One macro keyword's handler. The player files one instance of every
// declared handler under its keyword; a new keyword is a new handler class
// declared with REPLAY_ACTION_STATE.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

class ReadReplayInputs;

class IActionState {
public:
    // How playback goes on after a line.
    enum class Next { Continue, Later, Stop };

    virtual ~IActionState() = default;
    virtual Next Handle(ReadReplayInputs& player, const std::vector<std::string>& words) = 0;

    ReadReplayInputs* readReplayInputs = nullptr;
};

class ActionStates {
public:
    using Factory = std::function<std::unique_ptr<IActionState>()>;
    // `className` is the handler's class name; it is filed without its "State" ending.
    static bool Declare(const std::string& className, Factory factory);
    static std::map<std::string, std::unique_ptr<IActionState>> CreateAll();
};

#define REPLAY_ACTION_STATE(ClassName)                                                            \
    [[maybe_unused]] const bool k##ClassName##Declared =                                          \
        ::Quorlin::VarnoxFramework::ReplayInputsSystem::ActionStates::Declare(#ClassName, [] {    \
            return std::unique_ptr<::Quorlin::VarnoxFramework::ReplayInputsSystem::IActionState>( \
                new ClassName());                                                                 \
        })

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
