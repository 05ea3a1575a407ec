# Window tests of this area: orvex_gui_test(name) per test file.
orvex_gui_test(column_window_test)
# The window's reports are compared with the runner's, and a plate-built run loads the drawing module.
target_compile_definitions(column_window_test PRIVATE ORVEXCALC_PATH="$<TARGET_FILE:orvexcalc>")
add_dependencies(column_window_test orvexcalc orvex_draw_module)
# Not a test: pictures of the column window and one report for a person to look at (see the file).
add_executable(column_window_shots column_window_shots.cpp)
target_link_libraries(column_window_shots PRIVATE orvex_gui orvex_test_support)
orvex_warnings(column_window_shots)
