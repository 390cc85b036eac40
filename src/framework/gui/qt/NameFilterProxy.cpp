/*
 * Filters file rows a second time with the source model's own name filters, compiled to regular
 * expressions and kept until those filters change. The source model must be a QFileSystemModel,
 * since the casts are unchecked.
 */
#include "framework/gui/qt/NameFilterProxy.h"

#include <QFileSystemModel>

void NameFilterProxy::SetNameFilters(const QStringList& patterns) {
    static_cast<QFileSystemModel*>(sourceModel())->setNameFilters(patterns);
}

bool NameFilterProxy::filterAcceptsRow(int nSourceRow, const QModelIndex& sourceParent) const {
    const auto* pFiles = static_cast<const QFileSystemModel*>(sourceModel());
    const QModelIndex index = pFiles->index(nSourceRow, 0, sourceParent);
    // Folders skip the patterns, so that they stay in the list whatever the filter.
    if (pFiles->isDir(index)) return true;
    // Read here rather than kept: the dialog sets the model's filters itself.
    if (pFiles->nameFilters() != m_filters) {
        m_filters = pFiles->nameFilters();
        m_expressions.clear();
        for (const QString& strFilter : m_filters) {
            m_expressions.append(
                QRegularExpression(QRegularExpression::wildcardToRegularExpression(strFilter),
                                   QRegularExpression::CaseInsensitiveOption));
        }
    }
    return Matches(pFiles->fileName(index));
}

bool NameFilterProxy::Matches(const QString& strName) const {
    // No patterns means no filtering, so every name passes.
    if (m_expressions.isEmpty()) return true;
    for (const QRegularExpression& expression : m_expressions) {
        if (expression.match(strName).hasMatch()) return true;
    }
    return false;
}
