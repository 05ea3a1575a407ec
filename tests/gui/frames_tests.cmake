# Window tests of this area: orvex_gui_test(name) per test file.
orvex_gui_test(units_frames_test)
orvex_gui_test(material_manager_test)
orvex_gui_test(section_select_frame_test)
# Not a test: pictures of the frames for a person to look at (see the file).
add_executable(frames_shots frames_shots.cpp)
target_link_libraries(frames_shots PRIVATE orvex_gui)
orvex_warnings(frames_shots)
