// Draws the program's artwork into a folder: Artwork.cpp to compile, and each picture as <id>.png to look at.

#include "res/IconIndices.h"
#include "res/ResourceIds.h"
#include "res/artwork/Emblem.h"
#include "res/artwork/Strips.h"
#include "res/artwork/Surfaces.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace
{

using PngFiles = std::map<int, std::string>;

// Keyed by resource id, which later names the PNG file and the case label. A map keeps the first
// of two equal keys, so a repeated id would drop a picture without an error.
PngFiles DrawAll()
{
    const auto strip = [](CSize size, int count, const DrawCell& draw) { return DrawStrip(size, count, draw).ToPng(); };
    // Where an enumerator other than a closing count is given as the count, the strip ends just
    // before that picture.
    return {
        {IDI_APPLICATION, DrawApplicationIcon(32).ToPng()},
        {IDI_APPLICATION_LARGE, DrawApplicationIcon(256).ToPng()},
        {IDB_SPLASH, DrawSplash().ToPng()},
        {IDB_WINDOW_TILE, DrawWindowTile().ToPng()},
        {IDB_VIEW_TILE, DrawViewTile().ToPng()},
        {IDB_GRIP, DrawGrip().ToPng()},
        {IDB_CHECK_DISABLED, DrawCheckImage(false, false).ToPng()},
        {IDB_CHECK_UNCHECKED, DrawCheckImage(false, true).ToPng()},
        {IDB_CHECK_CHECKED, DrawCheckImage(true, true).ToPng()},
        {IDB_PALETTE, DrawPalette().ToPng()},
        {IDB_COLOR_WHEEL, DrawColorWheel().ToPng()},
        {IDB_ICONS_16, strip(kSmallIconSize, kSmallIconCount, DrawSmallIcon)},
        {IDB_MENU_ICONS_DISABLED, strip(kSmallIconSize, kLabelPaperIcon, Greyed(DrawSmallIcon))},
        {IDB_ICONS_19, strip(kPropertyIconSize, kPropertyIconCount, DrawPropertyIcon)},
        {IDB_PROPERTIES_TOOLBAR, strip(kPropertyIconSize, kFormatImageCount, DrawFormatImage)},
        {IDB_PROPERTIES_TOOLBAR_HOT, strip(kPropertyIconSize, kFormatImageCount, Lit(DrawFormatImage))},
        {IDB_MAIN_TOOLBAR, strip(kMainToolbarImageSize, kMainToolbarImageCount, DrawMainToolbarImage)},
        {IDB_MAIN_TOOLBAR_HOT, strip(kMainToolbarImageSize, kInsertPressedImage, Lit(DrawMainToolbarImage))},
        {IDB_MAIN_TOOLBAR_DISABLED, strip(kMainToolbarImageSize, kInsertPressedImage, Greyed(DrawMainToolbarImage))},
        {IDB_READ_CD_ICONS, strip(kReadCdIconSize, kReadCdIconCount, DrawReadCdIcon)},
        {IDB_NEW_DOCUMENT_ICONS, strip(kNewDocumentIconSize, kNewDocumentIconCount, DrawNewDocumentIcon)},
    };
}

// Writes a function that returns a picture's bytes by id, with an empty result for an unknown one.
// Every byte becomes an octal escape, so a short one such as \0 is followed by a backslash or the
// closing quote and cannot swallow a digit.
std::string ToSource(const PngFiles& files)
{
    std::ostringstream source;
    source << "#include \"res/Artwork.h\"\n\nByteView GetArtwork(int id)\n{\n    switch (id)\n    {\n";
    for (const auto& [id, file] : files)
    {
        // The id must be written before std::oct, which stays in force until std::dec below;
        // without that, the size and the next id would come out in octal.
        source << "    case " << id << ":\n        return AsBytes({\"" << std::oct;
        // Unsigned, because where char is signed the byte 0x89 would widen to a huge number and
        // print as 37777777611 instead of 211.
        for (const unsigned char byte : file)
            source << '\\' << static_cast<unsigned>(byte);
        // The length is given outright, since a PNG holds zero bytes and its end cannot be found
        // from a terminator.
        source << "\", " << std::dec << file.size() << "});\n";
    }
    source << "    }\n    return {};\n}\n";
    return source.str();
}

constexpr int kThemeIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

void Save(const std::string& path, const std::string& content)
{
    // Binary mode keeps line-end bytes inside a PNG from being translated on systems that do so.
    std::ofstream file(path, std::ios::binary);
    // The flush brings a failed write to light here, while the stream can still be tested; a
    // failure in the destructor would go unnoticed. A file that could not be opened fails the same
    // test.
    if (!(file << content << std::flush))
        throw std::runtime_error("cannot write " + path);
}

/// The program's icon in each size of the desktop's icon theme, for its menus and file managers.
void SaveThemeIcons(const std::string& themeFolder)
{
    for (const int size : kThemeIconSizes)
    {
        const std::string folder = themeFolder + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        // Makes missing parents too and accepts folders that exist. The main output folder gets no
        // such help: if it is missing, the first Save throws.
        std::filesystem::create_directories(folder);
        Save(folder + "/orvelle.png", DrawApplicationIcon(size).ToPng());
    }
}

} // namespace

int main(int argc, char* argv[])
{
    try
    {
        // argc counts the program's own name, so this means one or two arguments.
        if (argc != 2 && argc != 3)
            throw std::runtime_error("name the folder to draw into, and the icon theme's folder");
        const std::string folder = argv[1];
        // Everything is drawn before the first file is written, so an error while drawing leaves
        // the folder untouched.
        const PngFiles files = DrawAll();
        for (const auto& [id, file] : files)
            Save(folder + "/" + std::to_string(id) + ".png", file);
        Save(folder + "/Artwork.cpp", ToSource(files));
        if (argc == 3)
            SaveThemeIcons(argv[2]);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "draw_artwork: " << error.what() << '\n';
        // A nonzero result lets the calling build step stop.
        return 1;
    }
}
