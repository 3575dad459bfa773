# Windows programs of this build run under wine: through a runner that uses a wine prefix of the
# build's own, made as part of the build. The runner is the cross-compiling emulator, so ctest,
# test discovery and the install step run the .exe files through it.
find_program(ZEV_WINE wine REQUIRED)
set(ZEV_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(ZEV_WINE_RUNNER ${CMAKE_BINARY_DIR}/wine-run.sh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine/wine-run.sh.in ${ZEV_WINE_RUNNER} @ONLY FILE_PERMISSIONS
               OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZEV_WINE_RUNNER})

add_custom_command(OUTPUT ${ZEV_WINE_PREFIX}/zevrolan-ready
                   COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/wine/make-prefix.sh ${ZEV_WINE_RUNNER} ${ZEV_WINE_PREFIX}
                   DEPENDS ${CMAKE_CURRENT_LIST_DIR}/wine/make-prefix.sh ${ZEV_WINE_RUNNER}
                   COMMENT "Making the wine prefix")
add_custom_target(zev_wineprefix ALL DEPENDS ${ZEV_WINE_PREFIX}/zevrolan-ready)
