#pragma once
// Which way a scroll button pushes its scroll view's content.

enum class DirectionScrollButton {
    Left = 0,
    Right = 1,
    Bottom = 2,
    Up = 3,
};
