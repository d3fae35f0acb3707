# The Windows back end's tests, under Wine on a display of their own (Xvfb), since they open
# real windows (included from CMakeLists.txt in the Windows build).
add_executable(platform_win32_tests
  ${CMAKE_CURRENT_LIST_DIR}/win32_test_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_dialog_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_host_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_typing_and_order_test.cpp
  $<TARGET_OBJECTS:windows_resources>)
target_link_libraries(platform_win32_tests PRIVATE platform_win32 GTest::gtest oleacc oleaut32 ole32 comctl32)
add_test(NAME platform_win32_tests
  COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:platform_win32_tests>)
set_tests_properties(platform_win32_tests PROPERTIES ENVIRONMENT TZ=Australia/Adelaide)
