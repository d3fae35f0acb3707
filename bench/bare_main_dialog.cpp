/*
 * Opens dialog resource kDialog modally and, when it initialises, loads two bitmap resources into
 * its two picture controls. Closing the window ends the dialog with result 0, which becomes the
 * exit code.
 */
#include <windows.h>

#include <commctrl.h>

#include <utility>

// The main page's window with nothing behind it: shows its pictures and waits to be closed.
namespace {

constexpr int kDialog = 100;
constexpr int kBanner = 1;
constexpr int kModelPicture = 2;
constexpr int kBannerImage = 101;
constexpr int kModelImage = 107;

INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG) {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        // Each pair is a control id and the bitmap resource it shows; zero width and height keep
        // the bitmap's own size.
        for (const auto& [control, image] : {std::pair{kBanner, kBannerImage}, std::pair{kModelPicture, kModelImage}}) {
            HANDLE bitmap = LoadImageW(instance, MAKEINTRESOURCEW(image), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
            SendDlgItemMessageW(dialog, control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
        }
        return TRUE;
    }
    if (message == WM_CLOSE) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    // Returning FALSE leaves every other message to the dialog manager's default handling.
    return FALSE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    return static_cast<int>(DialogBoxParamW(instance, MAKEINTRESOURCEW(kDialog), nullptr, Procedure, 0));
}
