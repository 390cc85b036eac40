#pragma once

#include <memory>
#include <span>

#include "framework/gui/CWnd.h"

class CMDIFrameWnd;

// A toolbar docked along the top of the main frame, with a border below it. Its buttons send
// the frame's commands; it cannot move, float or show tool tips.
class CToolBar : public CWnd {
public:
    // The separator in a button list.
    static constexpr UINT ID_SEPARATOR = 0;

    CToolBar();
    ~CToolBar() override;

    // Creates the (visible) bar in frame, toggled by command nID. Returns FALSE on failure.
    BOOL Create(CMDIFrameWnd& frame, UINT nID);

    // Loads the button images of toolbar bitmap nIDResource. FALSE when it does not exist.
    BOOL LoadBitmap(UINT nIDResource);

    // The buttons, in order: each command takes the next image. FALSE when there are more
    // commands than images.
    BOOL SetButtons(std::span<const UINT> ids);

    // The backend's part (framework/gui/qt/, framework/gui/win32/): the button images.
    struct Images;

private:
    CMDIFrameWnd* m_pFrame = nullptr;
    std::unique_ptr<Images> m_pImages;
};
