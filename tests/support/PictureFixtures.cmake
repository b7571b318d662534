# Included by the tests and by the fuzz targets, which are never built together.
add_library(orvelle_picture_fixtures STATIC ${CMAKE_CURRENT_LIST_DIR}/PictureFixtures.cpp)
target_link_libraries(orvelle_picture_fixtures PUBLIC orvelle_platform)
find_package(ZLIB REQUIRED)
target_link_libraries(orvelle_picture_fixtures PRIVATE ZLIB::ZLIB)
