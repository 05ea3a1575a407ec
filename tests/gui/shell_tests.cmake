# Window tests of this area: orvex_gui_test(name) per test file.
orvex_gui_test(coefficient_dialogs_test)
orvex_gui_test(main_window_test)
orvex_gui_test(startup_test)
