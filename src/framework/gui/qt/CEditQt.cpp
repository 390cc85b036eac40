#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "framework/gui/CEdit.h"
#include "framework/gui/qt/QtNative.h"
#include "framework/gui/qt/QtText.h"

namespace {

int ByteLength(const QString& text) { return ToCString(text).GetLength(); }

// How many characters the two texts share at their start and, after that, at their end; a
// character of two UTF-16 units is shared whole or not at all.
std::pair<qsizetype, qsizetype> SharedEnds(const QString& oldText, const QString& newText) {
    const qsizetype nShorter = std::min(oldText.size(), newText.size());
    qsizetype nStart = 0;
    while (nStart < nShorter && oldText[nStart] == newText[nStart]) ++nStart;
    if (nStart > 0 && nStart < nShorter && oldText[nStart - 1].isHighSurrogate()) --nStart;
    qsizetype nEnd = 0;
    while (nEnd < nShorter - nStart &&
           oldText[oldText.size() - 1 - nEnd] == newText[newText.size() - 1 - nEnd]) {
        ++nEnd;
    }
    if (nEnd > 0 && oldText[oldText.size() - nEnd].isLowSurrogate()) --nEnd;
    return {nStart, nEnd};
}

}  // namespace

int CEdit::GetLineLength(int nLine) const {
    if (qobject_cast<const QLineEdit*>(QtWidget(*this))) {
        return nLine <= 0 ? GetWindowTextLength() : 0;
    }
    const auto* pText = qobject_cast<const QPlainTextEdit*>(QtWidget(*this));
    if (!pText) return 0;
    const QTextBlock block =
        nLine < 0 ? pText->textCursor().block() : pText->document()->findBlockByNumber(nLine);
    return block.isValid() ? ByteLength(block.text()) : 0;
}

// The differing middle is replaced through a cursor of its own, so that Qt moves the edit's
// caret and selection with the text around them. The lines in view keep their number, so
// lines that come or go above them move the scroll bar by as many lines (without wrapping,
// one line is one step of it).
void CEdit::UpdateText(const CString& strText) {
    auto* pEdit = qobject_cast<QPlainTextEdit*>(QtWidget(*this));
    if (!pEdit || pEdit->document()->isEmpty()) return SetWindowText(strText);
    const QString oldText = EditText(*pEdit);
    const QString newText = WithLineFeeds(ToQString(strText));
    const auto [nStart, nEnd] = SharedEnds(oldText, newText);
    const qsizetype nOldEnd = oldText.size() - nEnd;
    const QStringView replaced = QStringView(oldText).sliced(nStart, nOldEnd - nStart);
    const QString middle = newText.mid(nStart, newText.size() - nEnd - nStart);
    QScrollBar& scrollBar = *pEdit->verticalScrollBar();
    int nFirstLine = scrollBar.value();
    QTextCursor cursor(pEdit->document());
    cursor.setPosition(static_cast<int>(nStart));
    if (cursor.blockNumber() < nFirstLine) {
        nFirstLine += static_cast<int>(middle.count(u'\n') - replaced.count(u'\n'));
    }
    cursor.setPosition(static_cast<int>(nOldEnd), QTextCursor::KeepAnchor);
    {
        const QSignalBlocker programChange(pEdit);
        cursor.insertText(middle);
    }
    scrollBar.setValue(nFirstLine);
    QtRememberProgramText(*pEdit, strText);
}
