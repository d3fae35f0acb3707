# The Qt back end's tests, on the offscreen platform (included from CMakeLists.txt).
find_package(Qt6 REQUIRED COMPONENTS Test)

add_executable(platform_qt_tests
  ${CMAKE_CURRENT_LIST_DIR}/qt_test_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_dialog_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_host_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display_check_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/readable_colour_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/removable_volumes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_test_images/qt_test_images.qrc
)
target_link_libraries(platform_qt_tests PRIVATE platform_qt Qt6::Test GTest::gtest)
target_compile_definitions(platform_qt_tests PRIVATE TRAILCAM_DESKTOP_SCREEN="${TRAILCAM_DESKTOP_SCREEN}")
gtest_discover_tests(platform_qt_tests PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen:configfile=${TRAILCAM_DESKTOP_SCREEN})
