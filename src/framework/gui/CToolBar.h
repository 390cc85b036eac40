#pragma once

#include <QPixmap>
#include <span>
#include <vector>

#include "framework/gui/CWnd.h"

class CMDIFrameWnd;

// A toolbar docked along the top of the main frame, with a border below it. Its buttons are
// the frame's command actions; it cannot move, float or show tool tips.
class CToolBar : public CWnd {
public:
    // The separator in a button list.
    static constexpr UINT ID_SEPARATOR = 0;

    // Creates the (visible) bar in frame, toggled by command nID. Returns FALSE on failure.
    BOOL Create(CMDIFrameWnd& frame, UINT nID);

    // Loads the button images of toolbar bitmap nIDResource. FALSE when it does not exist.
    BOOL LoadBitmap(UINT nIDResource);

    // The buttons, in order: each command takes the next image. FALSE when there are more
    // commands than images.
    BOOL SetButtons(std::span<const UINT> ids);

private:
    CMDIFrameWnd* m_pFrame = nullptr;
    std::vector<QPixmap> m_images;
};
