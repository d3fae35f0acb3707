# `cpack` in the Windows build folder makes the installer (NSIS) and the portable archive:
#   trailcam-setup-<version>-win64.exe           installs both programs, a Start-menu entry and an uninstaller
#   trailcam-setup-<version>-win64-portable.zip  the two programs, to run from any folder
set(CPACK_PACKAGE_NAME trailcam-setup)
set(CPACK_PACKAGE_VENDOR "Trail Camera Setup developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Prepare the settings files of trail cameras on their SD cards")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME trailcam-setup-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Trail Camera Setup")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Trail Camera Setup")
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/windows_package_config.cmake)

# The programs are 64-bit, and so is the installer, with Unicode texts.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME "Trail Camera Setup ${PROJECT_VERSION}")
set(CPACK_NSIS_PACKAGE_NAME "Trail Camera Setup")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
# There is no licence text to agree to.
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
# The Start-menu entry opens the setup program; the uninstaller has its own.
if(TARGET trailcam-setup)
  set(CPACK_PACKAGE_EXECUTABLES trailcam-setup "Trail Camera Setup")
  set(CPACK_NSIS_INSTALLED_ICON_NAME trailcam-setup.exe)
endif()

include(CPack)
