# Window tests of this area: orvex_gui_test(name) per test file.
orvex_gui_test(units_frames_test)
orvex_gui_test(material_manager_test)
orvex_gui_test(section_select_frame_test)
