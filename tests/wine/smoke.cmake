# The smoke test of the Windows program: its portable folder run under wine on a virtual X
# display (needs Xvfb, xdotool and a host C++ compiler with libX11 for the close request).
add_test(NAME win32.smoke_wine_xvfb
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/smoke-wine.sh ${ZEV_WINE_RUNNER} ${ZEV_PORTABLE_FOLDER}
                 ${CMAKE_CURRENT_LIST_DIR}/../smoke/xclose.cpp)
set_tests_properties(win32.smoke_wine_xvfb PROPERTIES TIMEOUT 400)
