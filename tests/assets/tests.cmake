# Checks of the committed art, strings, data files and sounds.
find_package(ZLIB REQUIRED)
tolvane_add_test(assets_tests assets/PngFile.cpp assets/PicturesTest.cpp assets/DataFilesTest.cpp)
target_link_libraries(assets_tests PRIVATE ZLIB::ZLIB)
