#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "framework/gui/CWnd.h"

class QObject;

// What a window object holds in the Qt backend: the widget it stands for, guarded, so that a
// widget destroyed elsewhere leaves the object without a window.
struct CWnd::Native {
    QPointer<QWidget> pWidget;
    std::unique_ptr<QObject> pPostedMessages;  // receives PostMessage's calls; goes with us
};

// The widget wnd stands for, or nullptr.
inline QWidget* QtWidget(const CWnd& wnd) { return wnd.GetNative().pWidget.data(); }

// Makes wnd stand for pWidget (not owned).
inline void QtAttach(CWnd& wnd, QWidget* pWidget) { wnd.GetNative().pWidget = pWidget; }
