# Window tests of this area: orvex_gui_test(name) per test file.
orvex_gui_test(profile_manager_test)
