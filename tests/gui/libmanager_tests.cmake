# Window tests of this area: orvex_gui_test(name) per test file.
orvex_gui_test(profile_manager_test)
# The manager's test opens the shipped library and runs orvexcalc on a library it saved.
add_dependencies(profile_manager_test main_section_library orvexcalc)
# Not a test: pictures of the manager and its dialogs for a person to look at (see the file).
add_executable(libmanager_shots libmanager_shots.cpp)
target_link_libraries(libmanager_shots PRIVATE orvex_gui)
orvex_warnings(libmanager_shots)
