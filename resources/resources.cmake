# The picture, the three sounds, the icon and the help text, built into the window library under
# ":/" (":/picture.jpg", ":/picksound.wav", ...). The scripts in scripts/ make them.
set(ZEV_RESOURCE_FILES picture.jpg picksound.wav buttonsound.wav alertsound.wav icon.png help.txt)
list(TRANSFORM ZEV_RESOURCE_FILES PREPEND ${PROJECT_SOURCE_DIR}/resources/)
qt_add_resources(zevwindow zevresources
    PREFIX "/"
    BASE ${PROJECT_SOURCE_DIR}/resources
    FILES ${ZEV_RESOURCE_FILES})
