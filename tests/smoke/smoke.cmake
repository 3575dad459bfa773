# The smoke test: the real program on a virtual X display, closed through the window manager's
# delete protocol, the save question answered, the files checked.
find_package(X11 REQUIRED)
add_executable(zev_xclose ${CMAKE_CURRENT_LIST_DIR}/xclose.cpp)
target_link_libraries(zev_xclose PRIVATE X11::X11 zev_options)
add_test(NAME smoke_xvfb
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/smoke.sh $<TARGET_FILE:zevrolan> $<TARGET_FILE:zev_xclose>)
set_tests_properties(smoke_xvfb PROPERTIES TIMEOUT 120 RUN_SERIAL FALSE)
