#pragma once

// What a page ends with: the page the navigation loop shows next.
enum class PageId : int {
    Exit = 0,
    Main = 1,
    CameraSetup = 2,
    Wireless = 3,
    SendSettings = 4,
};
