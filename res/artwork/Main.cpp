// Draws the program's artwork into a folder: Artwork.cpp to compile, and each picture as <id>.png to look at.

#include "res/ResourceIds.h"
#include "res/artwork/Emblem.h"
#include "res/artwork/Surfaces.h"

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace
{

using PngFiles = std::map<int, std::string>;

PngFiles DrawAll()
{
    return {
        {IDI_APPLICATION, DrawApplicationIcon(32).ToPng()},
        {IDI_APPLICATION_LARGE, DrawApplicationIcon(256).ToPng()},
        {IDB_SPLASH, DrawSplash().ToPng()},
        {IDB_WINDOW_TILE, DrawWindowTile().ToPng()},
        {IDB_VIEW_TILE, DrawViewTile().ToPng()},
        {IDB_GRIP, DrawGrip().ToPng()},
        {IDB_PALETTE, DrawPalette().ToPng()},
    };
}

std::string ToSource(const PngFiles& files)
{
    std::ostringstream source;
    source << "#include \"res/Artwork.h\"\n\nByteView GetArtwork(int id)\n{\n    switch (id)\n    {\n";
    for (const auto& [id, file] : files)
    {
        source << "    case " << id << ":\n        return AsBytes({\"" << std::oct;
        for (const unsigned char byte : file)
            source << '\\' << static_cast<unsigned>(byte);
        source << "\", " << std::dec << file.size() << "});\n";
    }
    source << "    }\n    return {};\n}\n";
    return source.str();
}

void Save(const std::string& path, const std::string& content)
{
    std::ofstream file(path, std::ios::binary);
    if (!(file << content << std::flush))
        throw std::runtime_error("cannot write " + path);
}

} // namespace

int main(int argc, char* argv[])
{
    try
    {
        if (argc != 2)
            throw std::runtime_error("name the folder to draw into");
        const std::string folder = argv[1];
        const PngFiles files = DrawAll();
        for (const auto& [id, file] : files)
            Save(folder + "/" + std::to_string(id) + ".png", file);
        Save(folder + "/Artwork.cpp", ToSource(files));
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "draw_artwork: " << error.what() << '\n';
        return 1;
    }
}
