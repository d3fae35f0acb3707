#pragma once

#include <cstdint>

#include "core/app_state.h"
#include "pages/camera/camera_line.h"
#include "core/menu_record.h"
#include "platform/host.h"

// What the camera setup page's parts share while the page is open.
struct CameraPageContext {
    AppState& state;
    platform::Host& host;
    int family = 0;
    CameraLine line = CameraLine::Other;
    // The interval unit the value list was last built for (kIntervalUnitSec or kIntervalUnitMin).
    int intervalUnit = 1;
    // Set while the page fills itself from the record: checks then correct without a word.
    bool filling = false;
};

inline constexpr int kIntervalUnitSec = 0;
inline constexpr int kIntervalUnitMin = 1;

inline constexpr int kSetClockAuto = 0;
inline constexpr int kSetClockInput = 1;
inline constexpr int kSetClockOff = 2;

// Runs `visit` on the current family's record. The three records share their common
// field names, so one generic visitor serves every family; family-only fields are
// reached through `if constexpr (requires ...)`.
template <typename Visit>
decltype(auto) VisitMenuRecord(MenuStore& store, int family, Visit&& visit)
{
    switch (family) {
    case 1: return visit(store.F1);
    case 2: return visit(store.F2);
    default: return visit(store.F0);
    }
}

template <typename Visit>
decltype(auto) VisitMenuRecord(CameraPageContext& context, Visit&& visit)
{
    return VisitMenuRecord(context.state.Menu, context.family, static_cast<Visit&&>(visit));
}
