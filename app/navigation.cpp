#include "app/navigation.h"

#include "app/main_page.h"
#include "app/page_id.h"
#include "resources/templates/main_page_template.h"

namespace {

PageId RunMainPage(AppState& state, platform::Host& host)
{
    MainPage page(state, host);
    return static_cast<PageId>(host.RunPage(main_page::Template(), page));
}

PageId RunPage(PageId pageId, AppState& state, platform::Host& host)
{
    switch (pageId) {
    case PageId::Main: return RunMainPage(state, host);
    // The settings pages are not built yet; their buttons lead back to the main page.
    case PageId::CameraSetup:
    case PageId::Wireless: return PageId::Main;
    case PageId::Exit: break;
    }
    return PageId::Exit;
}

}  // namespace

int RunNavigation(AppState& state, platform::Host& host)
{
    PageId next = PageId::Main;
    while (next != PageId::Exit) next = RunPage(next, state, host);
    return 0;
}
