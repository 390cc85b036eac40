#pragma once

#include "framework/gui/CWnd.h"

// A static text, group box or icon of a dialog. Its text and states are those of CWnd.
class CStatic : public CWnd {};
