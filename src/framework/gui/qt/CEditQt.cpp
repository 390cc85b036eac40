/*
 * Gives the length of an edit control's line in bytes, not characters, for both single-line and
 * multi-line widgets.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "framework/gui/CEdit.h"
#include "framework/gui/qt/QtNative.h"
#include "framework/gui/qt/QtText.h"

namespace {

// ToCString encodes as UTF-8 here, so "é" counts as 2.
int ByteLength(const QString& text) { return ToCString(text).GetLength(); }

}  // namespace

int CEdit::GetLineLength(int nLine) const {
    if (qobject_cast<const QLineEdit*>(QtWidget(*this))) {
        return nLine <= 0 ? GetWindowTextLength() : 0;
    }
    const auto* pText = qobject_cast<const QPlainTextEdit*>(QtWidget(*this));
    if (!pText) return 0;
    const QTextBlock block =
        nLine < 0 ? pText->textCursor().block() : pText->document()->findBlockByNumber(nLine);
    // A negative nLine means the cursor's line; a number past the end gives 0.
    return block.isValid() ? ByteLength(block.text()) : 0;
}
