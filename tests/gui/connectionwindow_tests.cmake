# Window tests of this area: orvex_gui_test(name) per test file.
orvex_gui_test(connection_window_test)
# Runs against the shipped library and compares its reports with those of orvexcalc.
target_compile_definitions(connection_window_test PRIVATE
    ORVEX_MAIN_LIBRARY="${CMAKE_BINARY_DIR}/bin/OrvexMainProfile.OPR" ORVEXCALC="$<TARGET_FILE:orvexcalc>")
add_dependencies(connection_window_test orvexcalc orvex_draw_module main_section_library)
# Not a test: pictures of the window and a report for a person to look at (see the file).
add_executable(connection_shots connection_shots.cpp)
target_link_libraries(connection_shots PRIVATE orvex_gui)
orvex_warnings(connection_shots)
