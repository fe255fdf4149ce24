#include "engine/scene/Label.h"

#include <algorithm>

#include "engine/assets/BmFontData.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/FontCache.h"
#include "engine/scene/QuadBuilder.h"

namespace eng {
namespace {

constexpr uint32_t kReplacementChar = 0xFFFD;

// Covers 0x00-0x1F and 0x7F-0x9F. The CR of a CR LF pair falls in the first range, which is why
// only LF has to break lines.
bool isControl(uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

// A glyph placed on a line but not yet aligned. penX counts from the start of its own line, so
// moving a glyph to a new line means subtracting an offset from it. ch is borrowed from font_.
struct PendingGlyph {
    const BmFontChar* ch;
    int penX;
};

}  // namespace

// Alignment and wrap width are stored directly and the font is loaded before setString(), so the
// single layout that setString() runs sees all of them. A failed load is not passed on: the label
// is still returned, with its text kept but no glyphs.
Label* Label::createWithBMFont(const std::string& fontFile, const std::string& text, TextHAlignment alignment,
                               int maxLineWidth, const Vec2&) {
    auto* label = makeAutoreleased<Label>();
    label->init();
    label->alignment_ = alignment;
    label->maxLineWidth_ = maxLineWidth;
    label->loadFont(fontFile);
    label->setString(text);
    return label;
}

Label::~Label() {
    for (Texture* page : pages_) {
        if (page) page->release();
    }
}

bool Label::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// Leaves font_ null on failure, which layout() treats as an empty label. Pages are appended
// without clearing pages_, so this is meant to run once per label.
bool Label::loadFont(const std::string& fontFile) {
    Director* director = Director::getInstance();
    const std::string path = director->getFileUtils()->fullPathForFilename(fontFile);
    if (path.empty()) {
        // Code point 0 stands for the font file itself here; layout() passes the real code point
        // when a single glyph is missing.
        if (director->getFontCache()->firstReportOfMissing(fontFile, 0)) {
            debugLog("label: font \"%s\" not found", fontFile.c_str());
        }
        return false;
    }
    fontFile_ = path;
    font_ = director->getFontCache()->getFont(path);
    if (!font_) return false;
    for (const std::string& pageFile : font_->pageFiles) {
        Texture* page = director->getTextureCache()->addImage(pageFile);
        if (page) page->retain();
        // A page that failed to load is still stored, as null, to keep positions in pages_ equal
        // to the page numbers in the glyphs. Each loop over pages_ therefore has to check for
        // null.
        pages_.push_back(page);
    }
    return true;
}

void Label::setString(const std::string& text) {
    if (text != text_) noteChange();
    text_ = text;
    layout();
}

void Label::setAlignment(TextHAlignment alignment) {
    if (alignment != alignment_) noteChange();
    alignment_ = alignment;
    layout();
}

void Label::setMaxLineWidth(int width) {
    if (width != maxLineWidth_) noteChange();
    maxLineWidth_ = width;
    layout();
}

void Label::setTextColor(const Color4B& color) {
    if (color != textColor_) noteChange();
    textColor_ = color;
}

void Label::enableGlow(const Color4B& color) {
    noteChange();
    glow_ = true;
    glowColor_ = color;
}

void Label::enableShadow(const Color4B& color, const Size& offset, int) {
    noteChange();
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Label::disableEffects() {
    noteChange();
    glow_ = false;
    shadow_ = false;
}

void Label::setAliasTexParameters() {
    noteChange();
    for (Texture* page : pages_) {
        if (page) page->setAliasTexParameters();
    }
}

// Works in two passes. The first walks the text with a pen and splits it into lines; the second
// knows the widest line and can shift each line and place it vertically. Empty text still yields
// one line, so the label keeps the height of one line at width 0.
void Label::layout() {
    glyphs_.clear();
    lineCount_ = 0;
    if (!font_) {
        setContentSize(Size());
        return;
    }
    std::vector<std::vector<PendingGlyph>> lines(1);
    std::vector<int> widths(1, 0);
    int penX = 0;
    uint32_t previous = 0;
    size_t lastSpace = SIZE_MAX;  // index in the current line after which to wrap

    for (uint32_t cp : decodeUtf8(text_)) {
        // Tested before isControl(), which would otherwise swallow LF as a control character.
        // Resetting previous stops kerning from reaching across the break.
        if (cp == '\n') {
            lines.emplace_back();
            widths.push_back(0);
            penX = 0;
            previous = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        if (isControl(cp)) continue;
        const BmFontChar* ch = font_->findChar(cp);
        if (!ch) {
            if (Director::getInstance()->getFontCache()->firstReportOfMissing(fontFile_, cp)) {
                debugLog("label: font \"%s\" has no glyph for U+%04X", font_->sourceName.c_str(), cp);
            }
            ch = font_->findChar(kReplacementChar);
            if (!ch) continue;
        }
        penX += font_->getKerning(previous, cp);
        // A limit of 0 or less turns wrapping off. The check for an empty line keeps a glyph wider
        // than the limit on a line of its own instead of leaving blank lines before it.
        if (maxLineWidth_ > 0 && penX + ch->xAdvance > maxLineWidth_ && !lines.back().empty()) {
            // Wrap at the last space of the line, or before this character.
            std::vector<PendingGlyph> carried;
            // With a limit of 50 and advances of 10, "aaa bbb" overflows at the second b, with the
            // pen at 50. The space has index 3, so the first b (penX 40) is carried, the line is
            // cut to "aaa" with width 30, and the space is dropped. The shift is 40, which puts
            // the carried b at 0 and the pen at 10.
            if (lastSpace != SIZE_MAX && lastSpace + 1 < lines.back().size()) {
                carried.assign(lines.back().begin() + static_cast<long>(lastSpace) + 1, lines.back().end());
                lines.back().resize(lastSpace);
            }
            // With nothing to carry, the current character opens the new line, so shifting by the
            // whole pen position starts it at 0 and also removes the kerning just added.
            const int shift = carried.empty() ? penX : carried.front().penX;
            widths.back() = lines.back().empty() ? 0 : lines.back().back().penX + lines.back().back().ch->xAdvance;
            for (PendingGlyph& g : carried) g.penX -= shift;
            lines.push_back(std::move(carried));
            // The 0 is a placeholder: the current character is appended below and sets the real
            // width.
            widths.push_back(0);
            penX -= shift;
            lastSpace = SIZE_MAX;
        }
        // Recorded before the push, so it is the space's own index. U+3000 is the ideographic
        // space.
        if (cp == ' ' || cp == 0x3000) lastSpace = lines.back().size();
        lines.back().push_back({ch, penX});
        penX += ch->xAdvance;
        widths.back() = penX;
        previous = cp;
    }

    const int lineHeight = font_->lineHeight;
    // widths starts with one entry, so max_element has something to point at even for empty text.
    const int maxWidth = *std::max_element(widths.begin(), widths.end());
    const float height = static_cast<float>(lineHeight * static_cast<int>(lines.size()));
    lineCount_ = lines.size();
    for (size_t li = 0; li < lines.size(); ++li) {
        int shift = 0;
        // For a widest line of 100 and a line of 60, centring shifts by 20 and right alignment by
        // 40. Left keeps 0.
        if (alignment_ == TextHAlignment::Center) shift = (maxWidth - widths[li]) / 2;
        if (alignment_ == TextHAlignment::Right) shift = maxWidth - widths[li];
        // Node space has y pointing up while the font's yOffset runs down from the line top. With
        // three lines of height 20 the tops are 60, 40 and 20; a glyph on the first with yOffset 4
        // and height 10 has its bottom edge at 46.
        const float top = height - static_cast<float>(lineHeight * static_cast<int>(li));
        for (const PendingGlyph& g : lines[li]) {
            // Glyphs without a picture, such as a typical space, have already moved the pen and
            // need no quad.
            if (g.ch->width <= 0 || g.ch->height <= 0) continue;
            Glyph glyph;
            glyph.quad = Rect(static_cast<float>(shift + g.penX + g.ch->xOffset),
                              top - static_cast<float>(g.ch->yOffset + g.ch->height),
                              static_cast<float>(g.ch->width), static_cast<float>(g.ch->height));
            glyph.source = Rect(static_cast<float>(g.ch->x), static_cast<float>(g.ch->y),
                                static_cast<float>(g.ch->width), static_cast<float>(g.ch->height));
            glyph.page = g.ch->page;
            glyphs_.push_back(glyph);
        }
    }
    setContentSize(Size(static_cast<float>(maxWidth), height));
}

// Scans all glyphs once per page and sends each page's quads as one batch, since a draw call takes
// a single texture. The offset is added in node space, before nodeToWorld, so shadow and outline
// turn and scale with the label.
void Label::drawGlyphs(Renderer& renderer, const AffineTransform& nodeToWorld, const Vec2& offset,
                       const Color4B& color) {
    for (size_t page = 0; page < pages_.size(); ++page) {
        Texture* texture = pages_[page];
        // Skipping a texture of zero width also avoids dividing by zero when source pixels become
        // texture coordinates.
        if (!texture || texture->getPixelsWide() <= 0) continue;
        const float tw = static_cast<float>(texture->getPixelsWide());
        const float th = static_cast<float>(texture->getPixelsHigh());
        scratch_.clear();
        for (const Glyph& g : glyphs_) {
            if (g.page != static_cast<int>(page)) continue;
            Vertex quad[6];
            Rect at = g.quad;
            at.origin += offset;
            buildQuad(quad, nodeToWorld, at, g.source.getMinX() / tw, g.source.getMinY() / th,
                      g.source.getMaxX() / tw, g.source.getMaxY() / th, color);
            scratch_.insert(scratch_.end(), quad, quad + 6);
        }
        if (!scratch_.empty()) renderer.drawTriangles(texture, scratch_.data(), scratch_.size());
    }
}

Rect Label::inkBounds() const {
    // The glyphs, widened by the glow's pixel and moved by the shadow.
    float left = glyphs_.front().quad.getMinX(), right = glyphs_.front().quad.getMaxX();
    float bottom = glyphs_.front().quad.getMinY(), top = glyphs_.front().quad.getMaxY();
    for (const Glyph& g : glyphs_) {
        left = std::min(left, g.quad.getMinX());
        right = std::max(right, g.quad.getMaxX());
        bottom = std::min(bottom, g.quad.getMinY());
        top = std::max(top, g.quad.getMaxY());
    }
    const float grow = glow_ ? 1.0f : 0.0f;
    const float dx = shadow_ ? shadowOffset_.width : 0.0f;
    const float dy = shadow_ ? shadowOffset_.height : 0.0f;
    const float x0 = std::min(left - grow, left + dx), x1 = std::max(right + grow, right + dx);
    const float y0 = std::min(bottom - grow, bottom + dy), y1 = std::max(top + grow, top + dy);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) {
    if (glyphs_.empty()) return;
    // Lines of the ending's credits wait below the screen for half a minute.
    if (liesOffScreen(nodeToWorld, inkBounds())) return;
    renderer.beginKeptPicture(kept_);
    auto withOpacity = [opacity](const Color4B& c) {
        return Color4B(c.r, c.g, c.b, static_cast<uint8_t>(c.a * opacity / 255));
    };
    if (shadow_) {
        drawGlyphs(renderer, nodeToWorld, Vec2(shadowOffset_.width, shadowOffset_.height), withOpacity(shadowColor_));
    }
    if (glow_) {
        static const Vec2 kRing[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
        for (const Vec2& d : kRing) drawGlyphs(renderer, nodeToWorld, d, withOpacity(glowColor_));
    }
    const Color3B tint = getColor();
    const Color4B text(static_cast<uint8_t>(textColor_.r * tint.r / 255), static_cast<uint8_t>(textColor_.g * tint.g / 255),
                       static_cast<uint8_t>(textColor_.b * tint.b / 255), textColor_.a);
    drawGlyphs(renderer, nodeToWorld, Vec2(), withOpacity(text));
    renderer.endKeptPicture();
}

}  // namespace eng
