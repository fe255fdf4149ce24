// art_gen: turns the text sources under assets/art into the game's pictures:
// the character atlas (image/characters.png + .plist), stand-alone pictures
// (the loading picture, the scroll-bar thumb), the tilesets under
// image/tiles/, the menu maps image/*.tmx, and the window's icon
// image/window_icon.png (the desktop icon at 64 pixels).
//
//   art_gen ART_DIR OUT_DIR [--preview DIR [SCALE]]
//
// OUT_DIR is the resources root. With --preview, enlarged copies of every
// written picture (and a rendering of every map) go to DIR for a look.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/atlas/ArtLibrary.h"
#include "tools/atlas/PlistWriter.h"
#include "tools/atlas/ShelfPacker.h"
#include "tools/atlas/TileMaps.h"
#include "tools/common/PngWriter.h"

namespace fs = std::filesystem;

namespace {

// Renders the art sources in three passes that share one ArtLibrary and one Writer: atlas,
// stand-alone pictures, then tilesets with their maps. Each pass lists its sources in sorted
// order, renders them one by one and passes pictures to the Writer, which also makes the previews.
// Any failure makes the pass return false, and main then skips the remaining passes and exits with
// 1. Files written before the failure stay on disk.
constexpr int kAtlasWidth = 512;
// Handed to the packer together with the width, so both shape the positions that the plist
// records.
constexpr int kAtlasPadding = 2;

struct Options {
    std::string artDir;
    std::string outDir;
    // Empty means that no previews are written.
    std::string previewDir;
    int previewScale = 4;
};

// Relative paths (without extension) of every file with the extension under
// root/sub, in byte order, so that the output never depends on the file system.
std::vector<std::string> listSources(const std::string& root, const std::string& sub, const std::string& ext) {
    std::vector<std::string> keys;
    const fs::path base = fs::path(root) / sub;
    // A missing directory counts as an empty one. Only buildAtlas treats an empty list as an
    // error; the other passes then have nothing to do.
    if (!fs::is_directory(base)) return keys;
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
        if (!entry.is_regular_file() || entry.path().extension() != ext) continue;
        fs::path rel = fs::relative(entry.path(), base);
        rel.replace_extension();
        // The key uses forward slashes on every platform, because it becomes part of frame names
        // and output paths: a/b.art under the base gives a/b.
        keys.push_back(rel.generic_string());
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // Binary mode keeps line ends as they are, so the bytes are the same on every platform.
    std::ofstream out(path, std::ios::binary);
    out << text;
    // A stream that could not be opened fails this test too, so opening has no check of its own.
    if (!out) {
        std::fprintf(stderr, "art_gen: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

tools::Image enlarge(const tools::Image& in, int factor) {
    tools::Image out(in.width * factor, in.height * factor);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Integer division repeats each source pixel factor times in both directions, without
            // smoothing: at factor 4, x 0 to 3 all read source column 0.
            const uint8_t* s = in.at(x / factor, y / factor);
            uint8_t* d = out.at(x, y);
            // Show transparency as a dark checkerboard so edges are visible.
            const bool light = ((x / 8 + y / 8) & 1) != 0;
            const int bg = light ? 70 : 50;
            // Blends the colour over the background by its alpha: 200 at alpha 128 over 50 gives
            // (25600 + 6350) / 255 = 125. Alpha 0 shows pure background and 255 the pure colour.
            for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((s[c] * s[3] + bg * (255 - s[3])) / 255);
            d[3] = 255;
        }
    return out;
}

// Sends pictures to the output directory and enlarged copies to the preview directory. It keeps a
// reference to the options, which must outlive it.
class Writer {
public:
    explicit Writer(const Options& o) : m_opt(o) {}

    bool writePicture(const std::string& rel, const tools::Image& image) {
        const fs::path path = fs::path(m_opt.outDir) / rel;
        fs::create_directories(path.parent_path());
        if (!tools::writePng(path.string(), image)) return false;
        return writePreview(rel, image);
    }

    bool writePreview(const std::string& rel, const tools::Image& image, int extraFactor = 1) {
        // With previews off this is a success, so callers can call it unconditionally.
        if (m_opt.previewDir.empty()) return true;
        std::string flat = rel;
        // The preview directory is flat: image/tiles/x.png becomes image_tiles_x.png.
        std::replace(flat.begin(), flat.end(), '/', '_');
        const fs::path path = fs::path(m_opt.previewDir) / flat;
        fs::create_directories(path.parent_path());
        return tools::writePng(path.string(), enlarge(image, m_opt.previewScale * extraFactor));
    }

private:
    const Options& m_opt;
};

// The small frames side by side in name order, for a close look in the preview.
tools::Image smallFrameSheet(const std::vector<art::PackItem>& items, const std::vector<tools::Image>& images) {
    constexpr int kCell = 50, kColumns = 10;
    std::vector<size_t> small;
    // Up to 48 pixels each way fit, which leaves at least one pixel of the cell free on every
    // side.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].width <= kCell - 2 && items[i].height <= kCell - 2) small.push_back(i);
    // Rounds up, so 23 frames take (23 + 9) / 10 = 3 rows. Without small frames the sheet still
    // gets one empty row, which avoids a picture of height 0.
    const int rows = static_cast<int>((small.size() + kColumns - 1) / kColumns);
    tools::Image sheet(kCell * kColumns, kCell * std::max(rows, 1));
    for (size_t n = 0; n < small.size(); ++n) {
        const art::PackItem& item = items[small[n]];
        // Column start plus half the free space: a 30-wide frame in column 1 starts at 50 + 10 =
        // 60.
        const int ox = static_cast<int>(n % kColumns) * kCell + (kCell - item.width) / 2;
        const int oy = static_cast<int>(n / kColumns) * kCell + (kCell - item.height) / 2;
        for (int y = 0; y < item.height; ++y)
            std::copy_n(images[small[n]].at(0, y), static_cast<size_t>(item.width) * 4, sheet.at(ox, oy + y));
    }
    return sheet;
}

bool buildAtlas(art::ArtLibrary& library, Writer& writer, const Options& opt) {
    std::string error;
    std::vector<art::PackItem> items;
    std::vector<tools::Image> images;
    for (const std::string& key : listSources(opt.artDir, "frames", ".art")) {
        const art::Canvas* canvas = library.renderSource("frames/" + key, error);
        if (canvas == nullptr) {
            std::fprintf(stderr, "art_gen: %s\n", error.c_str());
            return false;
        }
        images.push_back(canvas->toImage());
        // The position stays 0, 0 until packShelves fills it in. The name carries the .png ending,
        // and it is what the plist lists.
        items.push_back({key + ".png", images.back().width, images.back().height, 0, 0});
        // Small frames get a closer look of their own in the preview.
        if (!writer.writePreview("frame_" + key + ".png", images.back(), images.back().width <= 48 ? 2 : 1))
            return false;
    }
    if (items.empty()) {
        std::fprintf(stderr, "art_gen: no frame sources under %s/frames\n", opt.artDir.c_str());
        return false;
    }
    // Needs the complete list, so packing waits until every frame is rendered. The items must keep
    // their order here, because images[i] is paired with items[i] below.
    const int height = art::packShelves(items, kAtlasWidth, kAtlasPadding);
    if (height == 0) {
        std::fprintf(stderr, "art_gen: a frame is wider than the atlas\n");
        return false;
    }
    tools::Image atlas(kAtlasWidth, height);
    // Copies each frame row by row to its packed place; the factor 4 is the number of bytes in a
    // pixel.
    for (size_t i = 0; i < items.size(); ++i)
        for (int y = 0; y < items[i].height; ++y)
            std::copy_n(images[i].at(0, y), static_cast<size_t>(items[i].width) * 4, atlas.at(items[i].x, items[i].y + y));
    if (!writer.writePicture("image/characters.png", atlas)) return false;
    if (!writer.writePreview("sheet_small_frames.png", smallFrameSheet(items, images), 2)) return false;
    // Uses the same packed items and height as the picture, so the two files agree. The picture is
    // named without a directory because it lies beside the plist.
    const std::string plist = art::writeFramePlist(items, "characters.png", kAtlasWidth, height);
    return writeText(fs::path(opt.outDir) / "image/characters.plist", plist);
}

bool buildPictures(art::ArtLibrary& library, Writer& writer, const Options& opt) {
    std::string error;
    for (const std::string& key : listSources(opt.artDir, "pictures", ".art")) {
        const art::Canvas* canvas = library.renderSource("pictures/" + key, error);
        if (canvas == nullptr) {
            std::fprintf(stderr, "art_gen: %s\n", error.c_str());
            return false;
        }
        // The key keeps its subdirectories, so the layout under pictures/ is the layout under the
        // output root: pictures/image/a.art becomes image/a.png.
        if (!writer.writePicture(key + ".png", canvas->toImage())) return false;
    }
    return true;
}

bool buildTilesAndMaps(art::ArtLibrary& library, Writer& writer, const Options& opt) {
    std::string error;
    std::vector<art::Tileset> tilesets;
    // Tilesets come first, because the maps below refer to them by name and are read against the
    // full list.
    for (const std::string& name : listSources(opt.artDir, "tiles", ".list")) {
        art::Tileset tileset;
        if (!art::buildTileset(library, name, tileset, error)) {
            std::fprintf(stderr, "art_gen: %s\n", error.c_str());
            return false;
        }
        if (!writer.writePicture("image/tiles/" + name + ".png", tileset.picture)) return false;
        // The external tileset sits beside its picture.
        if (!writeText(fs::path(opt.outDir) / "image/tiles" / (name + ".tsx"), art::writeTsx(tileset, name + ".png")))
            return false;
        // Moved only after the picture and the .tsx are written, since the local tileset must not
        // be used afterwards.
        tilesets.push_back(std::move(tileset));
    }
    for (const std::string& name : listSources(opt.artDir, "maps", ".map")) {
        art::TileMap map;
        if (!art::readMapSource(opt.artDir + "/maps/" + name + ".map", tilesets, map, error)) {
            std::fprintf(stderr, "art_gen: %s\n", error.c_str());
            return false;
        }
        // Points into tilesets, which no longer grows at this stage, so the pointer stays valid
        // for the whole iteration.
        const art::Tileset* tileset = nullptr;
        for (const art::Tileset& t : tilesets)
            if (t.name == map.tilesetName) tileset = &t;
        // Maps live in image/, their tilesets in image/tiles/.
        const std::string tmx = art::writeTmx(map, *tileset, "tiles/" + tileset->name + ".png");
        if (!writeText(fs::path(opt.outDir) / "image" / (name + ".tmx"), tmx)) return false;
        // The game gets only the .tmx; the rendered map is for the preview alone.
        if (!writer.writePreview("map_" + name + ".png", art::renderMap(map, *tileset))) return false;
    }
    return true;
}

// The desktop icon, enlarged by a whole number to the size the window hands
// to the window manager (the installed icons come from icon_gen).
bool buildWindowIcon(art::ArtLibrary& library, Writer& writer) {
    constexpr int kWindowIconPixels = 64;
    std::string error;
    const art::Canvas* icon = library.renderSource("desktop/icon", error);
    if (icon == nullptr) {
        std::fprintf(stderr, "art_gen: %s\n", error.c_str());
        return false;
    }
    if (icon->width != icon->height || kWindowIconPixels % icon->width != 0) {
        std::fprintf(stderr, "art_gen: the icon must be square and divide %d\n", kWindowIconPixels);
        return false;
    }
    art::Canvas scaled = *icon;
    scaled.scale = kWindowIconPixels / icon->width;
    return writer.writePicture("image/window_icon.png", scaled.toImage());
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--preview" && i + 1 < args.size()) {
            opt.previewDir = args[++i];
            if (i + 1 < args.size() && std::isdigit(static_cast<unsigned char>(args[i + 1][0])))
                opt.previewScale = std::max(1, std::stoi(args[++i]));
        } else if (opt.artDir.empty()) {
            opt.artDir = args[i];
        } else if (opt.outDir.empty()) {
            opt.outDir = args[i];
        } else {
            opt.artDir.clear();
            break;
        }
    }
    if (opt.artDir.empty() || opt.outDir.empty()) {
        std::fprintf(stderr, "usage: art_gen ART_DIR OUT_DIR [--preview DIR [SCALE]]\n");
        return 2;
    }
    art::ArtLibrary library;
    std::string error;
    if (!library.openLibrary(opt.artDir, error)) {
        std::fprintf(stderr, "art_gen: %s\n", error.c_str());
        return 1;
    }
    Writer writer(opt);
    const bool ok = buildAtlas(library, writer, opt) && buildPictures(library, writer, opt) &&
                    buildTilesAndMaps(library, writer, opt) && buildWindowIcon(library, writer);
    return ok ? 0 : 1;
}
