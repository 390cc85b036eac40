#pragma once

#include <QObject>

class QMainWindow;

// The classic keys of a main window's menu bar, which Qt's styles leave out: F10, and Alt
// pressed and released on its own, open the menu bar at its first menu while the main window
// is the active window. Alt with another key or a click in between is left to what it does.
class MenuBarKeys final : public QObject {
public:
    // Watches the application's key events for mainWindow, which owns the object.
    explicit MenuBarKeys(QMainWindow& mainWindow);

    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    bool IsForMainWindow() const;
    void OpenMenuBar();

    QMainWindow& m_mainWindow;
    bool m_bAltAlone = false;  // Alt is down, and nothing else happened since it went down
};
