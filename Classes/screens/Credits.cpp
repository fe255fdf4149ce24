#include "screens/Credits.h"

#include "widgets/ScreenParts.h"

void setCredit(std::list<std::string>& lines) {
    // Pictures: the game's own pixel art and the bitmap font.
    lines.push_back("■■■ 画像提供 ■■■");
    lines.push_back(scrText("・Peta's Relay 制作チーム", "・Peta's Relay team"));
    lines.push_back("このゲームの画像は");
    lines.push_back("このゲームのために描いた");
    lines.push_back("オリジナルのドット絵です。");
    lines.push_back("ゲームで遊ぶ以外の目的には");
    lines.push_back("使用しないでください。");
    lines.push_back("・M+ BITMAP FONTS");
    lines.push_back("　M+ FONTS PROJECT");

    // Sounds: made with the game's own synthesizer.
    lines.push_back("");
    lines.push_back("■■■ 音声提供 ■■■");
    lines.push_back("・Peta's Relay sound tools");
    lines.push_back("　synthesized for this game");

    lines.push_back("");
    lines.push_back("■■■ Programming ■■■");
    lines.push_back("Peta's Relay team");

    lines.push_back("");
    lines.push_back("■■■ Director ■■■");
    lines.push_back("Peta's Relay team");

    lines.push_back("");
    lines.push_back("Own 2D engine on SDL2");
    lines.push_back("　https://www.libsdl.org/");
}

std::string creditBuildLine() { return std::string("build --- ") + __DATE__ + " " + __TIME__; }
