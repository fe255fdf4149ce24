/*
 * Writes fixture files and pictures under a temporary name before renaming them, and judges an
 * offscreen frame against a stored PNG. Both writers end in the same rename step, so a file under
 * its final name has been closed first. The comparison goes in stages: update mode returns early,
 * then come loading, the size check and the pixel loop, which collect their findings in one text.
 * near() decides whether two pixels match, here as well as for the probes of the render fixture.
 */
#include "GoldenImage.h"

#include <SDL_image.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace golden {

namespace {

// The process id keeps two processes writing the same fixture apart: process 42 writes a.png as
// a.png.part42. The part lies beside its target, so the rename stays within one file system and
// replaces the old file in one step.
std::string partName(const std::string& path) { return path + ".part" + std::to_string(getpid()); }

// The overload with an error code reports failure through the result instead of throwing.
bool moveIntoPlace(const std::string& part, const std::string& path) {
    std::error_code error;
    std::filesystem::rename(part, path, error);
    return !error;
}

}  // namespace

bool writeFixtureFile(const std::string& path, const std::string& bytes) {
    const std::string part = partName(path);
    {
        // The enclosing block ends the stream before the rename, so the buffer is flushed and the
        // file closed when the final name appears.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out) return false;
    }
    return moveIntoPlace(part, path);
}

bool writeFixturePng(const std::string& path, int width, int height,
                     const std::function<eng::Color4B(int x, int y)>& paint) {
    // RGBA32 means the bytes R, G, B, A in memory order on any endianness, which the byte writes
    // below depend on.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    for (int y = 0; y < height; ++y) {
        // Rows are found by pitch, since SDL may pad a row beyond width * 4 bytes.
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const eng::Color4B c = paint(x, y);
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    const std::string part = partName(path);
    // The function fixes the format as PNG, so the odd ending of the part name does not matter.
    const bool ok = IMG_SavePNG(surface, part.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok && moveIntoPlace(part, path);
}

bool near(const eng::Color4B& a, const eng::Color4B& b, int tolerance) {
    // The subtraction is done in int, so 10 - 12 gives -2 and a distance of 2 instead of wrapping
    // round.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

namespace {

std::string describe(const eng::Color4B& c) {
    std::ostringstream out;
    // Without the casts the stream would print byte-sized channels as characters.
    out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
    return out.str();
}

}  // namespace

::testing::AssertionResult matchesGolden(const desktop::SdlRenderer& renderer, const std::string& name,
                                         int tolerance) {
    namespace fs = std::filesystem;
    const std::string expectedPath = std::string(PETA_TEST_DATA_DIR) + "/golden/" + name + ".png";
    const fs::path actualDir = fs::path(PETA_GOLDEN_ACTUAL_DIR);
    fs::create_directories(actualDir);
    const std::string actualPath = (actualDir / (name + ".png")).string();

    const char* update = std::getenv("PETA_UPDATE_GOLDEN");
    // Only the exact value 1 switches to update mode, which returns before anything is compared.
    if (update && std::string(update) == "1") {
        if (!renderer.savePng(expectedPath)) return ::testing::AssertionFailure() << "cannot write " << expectedPath;
        return ::testing::AssertionSuccess() << "wrote " << expectedPath;
    }

    // This surface stays the renderer's; only the loaded and converted ones are freed here.
    const SDL_Surface* actual = renderer.getSurface();
    if (!actual) return ::testing::AssertionFailure() << "the renderer has no offscreen picture";
    SDL_Surface* loaded = IMG_Load(expectedPath.c_str());
    // A PNG may load as palette or 24-bit data, while the loop below reads four bytes per pixel in
    // RGBA order. The renderer's surface has to have that layout too.
    SDL_Surface* expected = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!expected) {
        renderer.savePng(actualPath);
        return ::testing::AssertionFailure() << "no expected picture " << expectedPath << "; the frame is in "
                                             << actualPath;
    }

    std::ostringstream problem;
    // Sizes come first because the loop walks the frame's width and height over both pictures.
    if (expected->w != actual->w || expected->h != actual->h) {
        problem << "size " << actual->w << " x " << actual->h << ", expected " << expected->w << " x " << expected->h;
    } else {
        long differing = 0;
        for (int y = 0; y < actual->h; ++y) {
            const auto* a = static_cast<const uint8_t*>(actual->pixels) + y * actual->pitch;
            const auto* e = static_cast<const uint8_t*>(expected->pixels) + y * expected->pitch;
            for (int x = 0; x < actual->w; ++x) {
                const eng::Color4B ca(a[x * 4], a[x * 4 + 1], a[x * 4 + 2], a[x * 4 + 3]);
                const eng::Color4B ce(e[x * 4], e[x * 4 + 1], e[x * 4 + 2], e[x * 4 + 3]);
                if (near(ca, ce, tolerance)) continue;
                // Only the first differing pixel is described; the others are just counted, which
                // keeps the message short.
                if (differing++ == 0) {
                    problem << "first difference at (" << x << ", " << y << "): " << describe(ca) << ", expected "
                            << describe(ce);
                }
            }
        }
        if (differing) problem << "; " << differing << " pixels differ by more than " << tolerance;
    }
    SDL_FreeSurface(expected);
    // Empty text means success, so a new kind of check has to write into problem to make the test
    // fail.
    if (problem.str().empty()) return ::testing::AssertionSuccess();
    renderer.savePng(actualPath);
    return ::testing::AssertionFailure() << name << ": " << problem.str() << "; the frame is in " << actualPath;
}

}  // namespace golden

namespace eng {
// GoogleTest finds this by argument-dependent lookup, so it has to live in the namespace of
// Color4B.
void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace eng
