#pragma once
// What a notification popup does after its wait.

namespace Quorlin::VarnoxFramework {

enum class StoryAlertOpenMode {
    wait = 0,
    waitToAutoClose = 10,
    waitToCloseByUserInput = 20,
    close = 30,
};

}  // namespace Quorlin::VarnoxFramework
