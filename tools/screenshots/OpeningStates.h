#pragma once

#include <functional>

class QString;
class QWidget;

// The four dialogs of the Create Class road as they open from a view, on a sample class
// (CShape from CObject with two members): Create Class, its options, Data Members and the
// member editor adding a member; then the states in which controls are greyed, the Data
// Members list with one member of each protection, and the Code Style dialog on a sample
// style. Each is built, initialised as it opens, handed to show with the name of its picture,
// and destroyed again.
void ForEachOpeningState(const std::function<void(QWidget& window, const QString& strName)>& show);
