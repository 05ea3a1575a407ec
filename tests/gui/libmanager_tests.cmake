# Window tests of this area: orvex_gui_test(name) per test file.
orvex_gui_test(profile_manager_test)
# The manager's test opens the shipped library and runs orvexcalc on a library it saved.
add_dependencies(profile_manager_test main_section_library orvexcalc)
