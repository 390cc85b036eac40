#pragma once

class QWidget;

// Gives pWindow the dialog colours (AfxSetDialogBkColor), when they have been set.
void ApplyDialogColors(QWidget* pWindow);
