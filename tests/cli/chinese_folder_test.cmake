# The Windows program takes a card folder named in Chinese from its command line and reads
# the file in it: a five-byte menu.dat there is found and said to be of the wrong size.
# cmake "-DWINE_RUNNER=<runner;prefix>" -DPROGRAM=... -DFOLDER=... -P chinese_folder_test.cmake
set(card "${FOLDER}/相机存储卡")
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${card}")
file(WRITE "${card}/menu.dat" "abcde")
execute_process(COMMAND ${WINE_RUNNER} winepath -w "${card}" OUTPUT_VARIABLE windows_card
                OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${WINE_RUNNER} "${PROGRAM}" --lang en show "${windows_card}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(REMOVE_RECURSE "${FOLDER}")
string(FIND "${out}" "Card: ${windows_card}\n" named)
# A file that cannot be used is said on standard error.
string(FIND "${err}" "menu.dat: has 5 bytes" read)
if(named EQUAL -1 OR read EQUAL -1)
  message(FATAL_ERROR "trailcam-cli did not read ${windows_card} (status ${status}):\n${out}${err}")
endif()
