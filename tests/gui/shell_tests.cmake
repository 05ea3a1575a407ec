# Window tests of this area: orvex_gui_test(name) per test file.
orvex_gui_test(coefficient_dialogs_test)
orvex_gui_test(main_window_test)
orvex_gui_test(startup_test)
# Not a test: pictures of the program's shared windows after start-up (see the file).
add_executable(window_shots window_shots.cpp)
target_link_libraries(window_shots PRIVATE orvex_gui)
orvex_warnings(window_shots)
