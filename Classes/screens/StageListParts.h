// StageListParts: what the scrolling menu screens (the home screen, the two
// stage lists and the ETC screen) build alike: the delegate that keeps a
// list's scroll bar in step with the list, the list view of each layout with
// its content shown from the top, the coin balance panel, and the panel
// frame, tap guards and back button around the two stage lists.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Menu.h"
#include "engine/ui/ScrollView.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

class ScrollBar;

// The delegate of a screen's one list: its scroll bar follows every scroll.
class ListScrollBarDelegate : public eng::ScrollViewDelegate {
public:
    // Keeps bar (may be null) and brings it up to date with the list.
    void LaunchScrollBar(ScrollBar* bar);
    void scrollViewDidScroll(eng::ScrollView* view) override;
    void scrollViewDidZoom(eng::ScrollView* view) override;

    // Puts content (when there is one) into view with its top row showing
    // in a view viewH high, then launches the view's vertical scroll bar.
    void fillListView(eng::ScrollView* view, eng::Node* content, float viewH);

    ScrollBar* m_pScrollBar = nullptr;
};

// ---- The home and ETC list: full width, between the bottom bar and the top
// 100 points of the window.
float menuListViewHeight(const eng::Size& win);
// A vertically scrolling, bouncing view of that list, added to parent at z.
eng::ScrollView* addMenuListView(eng::Node* parent, eng::ScrollViewDelegate* delegate, int z);

// ---- The stage lists: a framed panel from the bar under the list up to the
// tab row, the list 6 points inside it.
float stageListBottom(const eng::Size& win);
float stageListPanelTop(const eng::Size& win);
float stageListViewHeight(const eng::Size& win);
// A vertically scrolling, bouncing view of that list, added to parent at z.
eng::ScrollView* addStageListView(eng::Node* parent, eng::ScrollViewDelegate* delegate, int z);
// The panel's frame, "etc/menu_frame.png", added to parent at z.
void addStageListFrame(eng::Node* parent, int z);
// Buttons of the list scrolled outside the panel are still in the content:
// an invisible window-sized item above the panel and one below it take
// those touches (callback runs instead), added to parent at z.
void addStageListTapGuards(eng::Node* parent, const eng::MenuItem::Callback& callback, int z);
// The "←" button at the top left of the panel, added to parent at z.
void addStageListBackButton(eng::Node* parent, const eng::MenuItem::Callback& callback, int z);

// ---- The coin balance panel at the top right: its base at z-order 1, the
// coin icon and the balance label at z-order 2. Returns the label; the
// icon's centre goes to *iconPos when given.
eng::Label* addCoinPanel(eng::Node* parent, eng::Vec2* iconPos);
// Shows the slot's "COIN" on label as "%9luG" (0 without a slot store);
// nothing when label is null.
void showCoinBalance(eng::Label* label);
