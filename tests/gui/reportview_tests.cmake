# Window tests of this area: orvex_gui_test(name) per test file.
orvex_gui_test(report_pdf_test)
orvex_gui_test(report_window_test)
