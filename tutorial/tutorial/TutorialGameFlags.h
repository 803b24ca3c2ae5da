#pragma once
// The only places the tutorial reaches into the games: the editor's
// "second tutorial part" flag, the bubble game's "another panel covers the
// game" flag and its "next gift is the tutorial gift" flag.

namespace TUTORIAL {

class TutorialGameFlags {
public:
    static void SetTutorialSecondPart(bool value);
    static void SetOtherPanelsActive(bool value);
    static void SetGiftTutorial(bool value);
};

}  // namespace TUTORIAL
