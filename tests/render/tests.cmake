# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of rendering: surfaces, sprite loading, terrain, frame composition, scrolling and cursors.
tolvane_add_test(render_tests
    render/ChangedAreasTest.cpp
    render/FrameComposerTest.cpp
    render/GameAssetsTest.cpp
    render/GoldenTest.cpp
    render/LayerEquivalenceTest.cpp
    render/LayerUpdateTest.cpp
    render/GrowingSurfaceTest.cpp
    render/SceneCacheTest.cpp
    render/CursorsTest.cpp
    render/TerrainTest.cpp
    render/TexturesTest.cpp
    render/TextureScanTest.cpp
)
