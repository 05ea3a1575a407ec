# Window tests of this area: orvex_gui_test(name) per test file.
