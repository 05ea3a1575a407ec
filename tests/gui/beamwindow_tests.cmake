# Window tests of this area: orvex_gui_test(name) per test file.
orvex_gui_test(beam_window_test)
# Runs on the shipped main library and compares the window's report with orvexcalc's.
target_compile_definitions(beam_window_test PRIVATE
    ORVEX_MAIN_LIBRARY="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/OrvexMainProfile.OPR"
    ORVEX_CALC="$<TARGET_FILE:orvexcalc>")
add_dependencies(beam_window_test orvexcalc)
if(TARGET main_section_library)
    add_dependencies(beam_window_test main_section_library)
endif()
# Not a test: pictures of the beam window and its reports for a person to look at (see the file).
add_executable(beam_window_shots beam_window_shots.cpp)
target_link_libraries(beam_window_shots PRIVATE orvex_gui)
orvex_warnings(beam_window_shots)
