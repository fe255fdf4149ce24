// A text label drawn with an AngelCode bitmap font (.fnt). Text is UTF-8 with
// LF or CR LF line breaks, aligned left, centre or right, optionally wrapped
// at a maximum line width. A black glow (a one-pixel outline) and a drop
// shadow can be switched on. A character the font lacks is drawn as the
// font's box glyph (U+FFFD) and logged once; control characters are skipped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/KeptPicture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

struct BmFontData;
class Texture;

enum class TextHAlignment { Left, Center, Right };

class Label : public Node {
public:
    // An empty label when the font cannot be loaded (one log line names it).
    static Label* createWithBMFont(const std::string& fontFile, const std::string& text,
                                   TextHAlignment alignment = TextHAlignment::Left, int maxLineWidth = 0,
                                   const Vec2& imageOffset = Vec2());
    ~Label() override;
    bool init() override;
    const char* getNodeKind() const override { return "label"; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setAlignment(TextHAlignment alignment);
    void setHorizontalAlignment(TextHAlignment alignment) { setAlignment(alignment); }
    TextHAlignment getAlignment() const { return alignment_; }
    void setMaxLineWidth(int width);
    void setTextColor(const Color4B& color);
    void enableGlow(const Color4B& color);
    void enableShadow(const Color4B& color, const Size& offset, int blurRadius = 0);
    void disableEffects();
    // Nearest-neighbour sampling for the font pages (crisp when scaled).
    void setAliasTexParameters();
    bool hasGlow() const { return glow_; }
    bool hasShadow() const { return shadow_; }
    const Size& getShadowOffset() const { return shadowOffset_; }
    size_t getLineCount() const { return lineCount_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) override;

    struct Glyph {
        Rect quad;  // in node space
        Rect source;  // in page pixels, y down
        int page;
    };
    // The laid-out glyphs (for tests and measurement).
    const std::vector<Glyph>& getGlyphs() const { return glyphs_; }

private:
    bool loadFont(const std::string& fontFile);
    void layout();
    // Where the glyphs, their shadow and glow can draw, in node space.
    Rect inkBounds() const;
    void drawGlyphs(Renderer& renderer, const AffineTransform& nodeToWorld, const Vec2& offset,
                    const Color4B& color);

    std::shared_ptr<const BmFontData> font_;
    std::vector<Texture*> pages_;  // retained
    std::string fontFile_;
    std::string text_;
    TextHAlignment alignment_ = TextHAlignment::Left;
    int maxLineWidth_ = 0;
    Color4B textColor_{255, 255, 255, 255};
    bool glow_ = false;
    Color4B glowColor_{0, 0, 0, 255};
    bool shadow_ = false;
    Color4B shadowColor_{0, 0, 0, 255};
    Size shadowOffset_;
    std::vector<Glyph> glyphs_;
    size_t lineCount_ = 0;
    std::vector<Vertex> scratch_;
    // The glyphs with their shadow and glow as one picture, for a backend
    // that keeps it instead of drawing every glyph ten times.
    KeptPicture kept_;
};

}  // namespace eng
