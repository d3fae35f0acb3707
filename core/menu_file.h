#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/trace.h"
#include "core/file_io.h"
#include "core/menu_record.h"

// Path of menu.dat in a folder: folder + '/' + "menu.dat". An empty folder means none
// was chosen: the read and write below then touch no file.
std::string MenuFilePath(std::string_view folder);

struct MenuFileContext {
    std::string_view folder;      // the save folder
    int family = 0;               // 0, 1, 2
    std::uint16_t modelCode = 0;  // for the model-dependent family-2 defaults
    int standardOffsetMinutes = 0;  // the PC zone's standard UTC offset, for PcTimeZoneIndex
    TraceFn trace;                // may be empty: then no trace
    FileSystem* files = nullptr;  // the calls that read the file; none: the system's own
};

// Loads the current family's record from menu.dat when the file has exactly the
// record's size. Fails, saying why, and leaves the record untouched, when the file is
// missing, unreadable or of another size. The time zone belongs to the family-2 file:
// only a family-2 read sets store.TimeZoneIndex, first from the PC, then from the
// file when it carries one.
ReadResult ReadMenuFile(MenuStore& store, const MenuFileContext& context);

// Writes the current family's record as menu.dat, scrambled, through a
// temporary file in the same folder that replaces the old file only once it is
// complete. On failure the result says why, and the old file and the record are
// left as they were. A new file may be read by everyone, less the umask.
WriteResult WriteMenuFile(MenuStore& store, const MenuFileContext& context);

// Clears the family's record and fills in the factory defaults; family-2
// values depend on the model code.
void LoadMenuDefaults(MenuStore& store, int family, std::uint16_t modelCode);
