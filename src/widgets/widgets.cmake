# The picture is decoded with libjpeg itself, not through Qt's image plugins.
find_package(JPEG REQUIRED)
target_link_libraries(zevwidgets PRIVATE JPEG::JPEG)
