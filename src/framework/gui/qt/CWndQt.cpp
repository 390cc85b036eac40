// The Qt backend's part of CWnd: the widget it stands for, its text, states and focus.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QVariant>
#include <QWidget>
#include <array>

#include "framework/gui/CWnd.h"
#include "framework/gui/ControlSet.h"
#include "framework/gui/GuardedCall.h"
#include "framework/gui/qt/QtNative.h"
#include "framework/gui/qt/QtText.h"

namespace {

// The bytes last given to SetWindowText and the text the widget then showed, kept on the
// widget: a text nobody has changed since comes back byte for byte, whatever its encoding
// and line ends.
constexpr char kProgramBytesProperty[] = "quillmarkProgramBytes";
constexpr char kProgramShownProperty[] = "quillmarkProgramShown";

QString WithLineFeeds(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Expects bare line feeds: text that already held "\r\n" would come out with "\r\r\n".
QString WithCrLf(QString text) {
    return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

template <class Widget>
bool Is(const QWidget* pWidget) {
    return qobject_cast<const Widget*>(pWidget) != nullptr;
}

// The cast is unchecked: a row's get and set may run only on a widget that the same row's matches
// has accepted.
template <class Widget>
Widget* As(QWidget* pWidget) {
    return static_cast<Widget*>(pWidget);
}

// How the text of each kind of widget is read and written. Multi-line edits show CR LF as
// line breaks; the program's change of their text raises no notification.
struct TextAccess {
    bool (*matches)(const QWidget*);
    QString (*get)(QWidget*);
    void (*set)(QWidget*, const QString&);
};

// The first row that matches wins, so the window row stands last: a label or button shown as a
// window of its own is still handled by its type. A plain child widget matches no row and has no
// text here.
const std::array<TextAccess, 7> kTextAccess = {{
    {Is<QPlainTextEdit>, [](QWidget* p) { return WithCrLf(EditText(*As<QPlainTextEdit>(p))); },
     [](QWidget* p, const QString& text) {
         const QSignalBlocker programChange(p);
         As<QPlainTextEdit>(p)->setPlainText(WithLineFeeds(text));
     }},
    {Is<QLineEdit>, [](QWidget* p) { return As<QLineEdit>(p)->text(); },
     [](QWidget* p, const QString& text) { As<QLineEdit>(p)->setText(text); }},
    {Is<QComboBox>, [](QWidget* p) { return As<QComboBox>(p)->currentText(); },
     [](QWidget* p, const QString& text) {
         if (As<QComboBox>(p)->isEditable()) As<QComboBox>(p)->setEditText(text);
     }},
    {Is<QAbstractButton>, [](QWidget* p) { return As<QAbstractButton>(p)->text(); },
     [](QWidget* p, const QString& text) { As<QAbstractButton>(p)->setText(text); }},
    {Is<QGroupBox>, [](QWidget* p) { return As<QGroupBox>(p)->title(); },
     [](QWidget* p, const QString& text) { As<QGroupBox>(p)->setTitle(text); }},
    {Is<QLabel>, [](QWidget* p) { return As<QLabel>(p)->text(); },
     [](QWidget* p, const QString& text) { As<QLabel>(p)->setText(text); }},
    {[](const QWidget* p) { return p->isWindow(); }, [](QWidget* p) { return p->windowTitle(); },
     [](QWidget* p, const QString& text) { p->setWindowTitle(text); }},
}};

const TextAccess* FindTextAccess(const QWidget* pWidget) {
    for (const TextAccess& access : kTextAccess) {
        if (access.matches(pWidget)) return &access;
    }
    return nullptr;
}

}  // namespace

CWnd::CWnd() : m_pNative(std::make_unique<Native>()) {}

// Defaulted here, where Native is a complete type, as the unique_ptr needs to delete it.
CWnd::~CWnd() = default;

BOOL CWnd::IsWindow() const { return !m_pNative->pWidget.isNull(); }

// Both objects then stand for one widget and share the text records kept on it; messages already
// posted to wnd stay with wnd.
void CWnd::Attach(const CWnd& wnd) { m_pNative->pWidget = wnd.m_pNative->pWidget; }

void CWnd::SetWindowText(const CString& strText) {
    const TextAccess* pAccess = m_pNative->pWidget ? FindTextAccess(m_pNative->pWidget) : nullptr;
    if (!pAccess) return;
    pAccess->set(m_pNative->pWidget, ToQString(strText));
    m_pNative->pWidget->setProperty(kProgramBytesProperty,
                                    QByteArray(strText.GetString(), strText.GetLength()));
    // Read back after the change, because the widget may show something other than it was given:
    // "a\nb" in a multi-line edit reads back as "a\r\nb". GetWindowText finds that same text again
    // and returns the program's "a\nb".
    m_pNative->pWidget->setProperty(kProgramShownProperty, pAccess->get(m_pNative->pWidget));
}

void CWnd::GetWindowText(CString& rString) const {
    const TextAccess* pAccess = m_pNative->pWidget ? FindTextAccess(m_pNative->pWidget) : nullptr;
    if (!pAccess) {
        rString.Empty();
        return;
    }
    const QString text = pAccess->get(m_pNative->pWidget);
    const QVariant programBytes = m_pNative->pWidget->property(kProgramBytesProperty);
    if (!programBytes.isValid()) {
        rString = ToCString(text);
        return;
    }
    const QByteArray bytes = programBytes.toByteArray();
    const CString strProgram(bytes.constData(), static_cast<int>(bytes.size()));
    if (m_pNative->pWidget->property(kProgramShownProperty).toString() == text) {
        rString = strProgram;
    } else {
        // The text has changed since the program set it. The second argument tells the conversion
        // whether the program's own bytes were not valid UTF-8.
        rString = ToCString(text, !IsValidUtf8(strProgram));
    }
}

// Goes through GetWindowText so that the length fits the string a caller will get, with restored
// bytes and CR LF pairs counted as they are there.
int CWnd::GetWindowTextLength() const {
    CString strText;
    GetWindowText(strText);
    return strText.GetLength();
}

// Returns the state before the call: TRUE if the widget was disabled, be it by itself or through a
// disabled parent.
BOOL CWnd::EnableWindow(BOOL bEnable) {
    if (!m_pNative->pWidget) return FALSE;
    const BOOL bWasDisabled = !m_pNative->pWidget->isEnabled();
    m_pNative->pWidget->setEnabled(bEnable != FALSE);
    return bWasDisabled;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    if (!m_pNative->pWidget) return FALSE;
    // isHidden rather than !isVisible: a child that was not hidden itself counts as shown even
    // while its window is not on screen yet.
    const BOOL bWasVisible = !m_pNative->pWidget->isHidden();
    m_pNative->pWidget->setVisible(nCmdShow != SW_HIDE);
    return bWasVisible;
}

BOOL CWnd::IsWindowEnabled() const { return m_pNative->pWidget && m_pNative->pWidget->isEnabled(); }

BOOL CWnd::IsWindowVisible() const { return m_pNative->pWidget && m_pNative->pWidget->isVisible(); }

void CWnd::SetFocus() {
    if (m_pNative->pWidget) m_pNative->pWidget->setFocus(Qt::OtherFocusReason);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    if (!m_pNative->pWidget) return;
    CWnd* pOver = pAlternateOwner ? pAlternateOwner : m_pOwnerWnd;
    // A control or view given as owner stands for its whole top-level window.
    const QWidget* pOverWidget = pOver && QtWidget(*pOver) ? QtWidget(*pOver)->window() : nullptr;
    QRect area;
    if (pOverWidget && pOverWidget->isVisible()) {
        area = pOverWidget->frameGeometry();
    } else if (const QScreen* pScreen = QGuiApplication::primaryScreen()) {
        area = pScreen->availableGeometry();
    }
    QRect frame = m_pNative->pWidget->frameGeometry();
    // For a 400x300 owner frame at (100,100) the centre is (299,249), and a 200x100 frame lands
    // with its top left corner at (200,200).
    frame.moveCenter(area.center());
    m_pNative->pWidget->move(frame.topLeft());
}

void CWnd::BringWindowToTop() {
    if (!m_pNative->pWidget) return;
    m_pNative->pWidget->raise();
    m_pNative->pWidget->activateWindow();
}

BOOL CWnd::PostMessage(UINT nMessage, WPARAM wParam, LPARAM lParam) {
    if (!m_pNative->pWidget) return FALSE;
    // The receiver belongs to this object, so calls still queued are dropped when it is destroyed
    // and the captured this is not used afterwards.
    if (!m_pNative->pPostedMessages) m_pNative->pPostedMessages = std::make_unique<QObject>();
    QMetaObject::invokeMethod(
        m_pNative->pPostedMessages.get(),
        [this, nMessage, wParam, lParam] {
            // The widget may have been destroyed between posting and delivery.
            if (m_pNative->pWidget) GuardedCall([&] { OnWndMsg(nMessage, wParam, lParam); });
        },
        Qt::QueuedConnection);
    return TRUE;
}
