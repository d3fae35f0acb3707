# Cross-compiles the Windows programs with Debian's MinGW-w64 (posix threads) and runs what
# the build runs (the test programs) under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TRAILCAM_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TRAILCAM_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TRAILCAM_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TRAILCAM_MINGW_PREFIX}-windres)
set(CMAKE_OBJDUMP ${TRAILCAM_MINGW_PREFIX}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${TRAILCAM_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs must run on a bare Windows: the compiler's own runtime (libgcc, libstdc++,
# winpthread) goes into each .exe, so that only the system's DLLs are imported.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Each test program runs under Wine, in a Wine prefix of this build folder's own.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine_run.sh ${CMAKE_BINARY_DIR}/wine-prefix)
