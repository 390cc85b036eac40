#pragma once

#include <QProxyStyle>

// The application's style, with disabled texts drawn as the classic dialogs draw them: in the
// palette's disabled text colour over a copy in its light colour one pixel down and to the
// right, so that a greyed label stays readable on the grey face it stands on.
class ClassicTextStyle final : public QProxyStyle {
public:
    // The instance the dialog controls share; it lives as long as the application.
    static ClassicTextStyle* Instance();

    void drawItemText(QPainter* pPainter, const QRect& rect, int flags, const QPalette& palette,
                      bool bEnabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
