#pragma once

namespace platform {

// The system zone's standard UTC offset in minutes east of UTC, honouring TZ: the offset
// this year's rules give while daylight saving is not in force, so that a zone whose
// rules changed since 1970 is taken as it stands today.
int SystemStandardOffsetMinutes();

}  // namespace platform
