# The floating windows of the catalogue, the road palette and the cell information: selection
# rules, value texts and golden images of their pictures.
tolvane_add_test(windows_tests
    windows/WndBuildingsTest.cpp
    windows/WndRoadsTest.cpp
    windows/WndInfoTest.cpp
    windows/GoldenTest.cpp
)
