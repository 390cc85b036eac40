#pragma once

#include <QList>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStringList>

// Sits between Qt's file dialog and its file system model, so that the list shows folders and
// only the files the chosen filter takes. Qt's model lists a file the dialog looked up by
// name (the one in the file name box, or that name with the default extension) even when the
// filter hides it. Names match in any letter case, as the model matches them.
class NameFilterProxy final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Lists the files patterns take, until the dialog's filter is chosen again.
    void SetNameFilters(const QStringList& patterns);

protected:
    bool filterAcceptsRow(int nSourceRow, const QModelIndex& sourceParent) const override;

private:
    bool Matches(const QString& strName) const;

    // The model's filters, and the expressions made of them.
    mutable QStringList m_filters;
    mutable QList<QRegularExpression> m_expressions;
};
