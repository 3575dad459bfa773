# The smoke tests: the real program on a virtual X display of its own each (tests/smoke/lib.sh
# holds their shared set-up). Their waits poll against a 60 s deadline, so a loaded machine
# slows them down; the timeouts leave room for several such waits.
# smoke_xvfb: closed through the window manager's delete protocol, the save question
# answered, the files checked.
find_package(X11 REQUIRED)
add_executable(zev_xclose ${CMAKE_CURRENT_LIST_DIR}/xclose.cpp)
target_link_libraries(zev_xclose PRIVATE X11::X11 zev_options)
add_test(NAME smoke_xvfb
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/smoke.sh $<TARGET_FILE:zevrolan> $<TARGET_FILE:zev_xclose>)
set_tests_properties(smoke_xvfb PROPERTIES TIMEOUT 300)
# The first run from a fresh install of the portable folder.
add_test(NAME smoke_firstrun
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/firstrun.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} $<TARGET_FILE:zev_xclose>)
set_tests_properties(smoke_firstrun PROPERTIES TIMEOUT 300)

# The window read through the desktop's accessibility bus, as a screen reader reads it.
add_test(NAME smoke_a11y COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/a11y.sh $<TARGET_FILE:zevrolan>)
# Each test has a session bus, an accessibility bus and a runtime directory of its own.
set_tests_properties(smoke_a11y PROPERTIES TIMEOUT 300)

# The grid search typed into the real find dialog; the details bar read through the same bus.
add_test(NAME smoke_search COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/search.sh $<TARGET_FILE:zevrolan>)
set_tests_properties(smoke_search PROPERTIES TIMEOUT 300)

# A text file opened through the real open dialog, its folder listed with Folder, store.txt checked.
add_test(NAME smoke_folders_xvfb
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/smoke_folders.sh $<TARGET_FILE:zevrolan> $<TARGET_FILE:zev_xclose>)
set_tests_properties(smoke_folders_xvfb PROPERTIES TIMEOUT 300)

# What the screen shows of the real window, read back from the display.
add_executable(zev_xprobe ${CMAKE_CURRENT_LIST_DIR}/xprobe.cpp)
target_link_libraries(zev_xprobe PRIVATE X11::X11 zev_options)
add_test(NAME look_xvfb
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/look.sh $<TARGET_FILE:zevrolan> $<TARGET_FILE:zev_xprobe>)
set_tests_properties(look_xvfb PROPERTIES TIMEOUT 300)
