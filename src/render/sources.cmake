# Sources of src/render/, relative to src/.
set(TOLVANE_RENDER_SOURCES
    render/Cursors.cpp
    render/FrameComposer.cpp
    render/ObjectLayer.cpp
    render/SceneCache.cpp
    render/SceneItems.cpp
    render/Scrolling.cpp
    render/Terrain.cpp
    render/TextureScan.cpp
    render/Textures.cpp
    render/pcMemDC.cpp
)
