/*
 * Runs pages one at a time in a loop. Each page runs to its end on the host and returns the id of
 * the page to show next, until Exit. Every page works on the same AppState, so what one page sets
 * is what the next one finds.
 */
#include "app/navigation.h"

#include "pages/main/main_page.h"
#include "pages/page_id.h"
#include "pages/camera/camera_page.h"
#include "pages/wireless/wireless_page.h"
#include "resources/templates/camera_page_template.h"
#include "resources/templates/main_page_template.h"

namespace {

PageId RunMainPage(AppState& state, platform::Host& host)
{
    MainPage page(state, host);
    // The int that host.RunPage returns is read as a PageId, which makes it the id of the next
    // page.
    return static_cast<PageId>(host.RunPage(main_page::Template(), page));
}

PageId RunCameraSetupPage(AppState& state, platform::Host& host)
{
    DlgCamSetup page(state, host);
    return static_cast<PageId>(host.RunPage(camera_page::Template(state.CameraLayoutId), page));
}

PageId RunPage(PageId pageId, AppState& state, platform::Host& host)
{
    switch (pageId) {
    case PageId::Main: return RunMainPage(state, host);
    case PageId::CameraSetup: return RunCameraSetupPage(state, host);
    case PageId::Wireless: return OpenWirelessPage(state, host);
    // The send settings page is not built yet; Next Page leads back to the main page.
    case PageId::SendSettings: return PageId::Main;
    case PageId::Exit: break;
    }
    // Reached for Exit and for any value outside the listed cases; either one ends the loop in
    // RunNavigation.
    return PageId::Exit;
}

}  // namespace

int RunNavigation(AppState& state, platform::Host& host)
{
    PageId next = PageId::Main;
    while (next != PageId::Exit) next = RunPage(next, state, host);
    return 0;
}
