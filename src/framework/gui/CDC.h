#pragma once

#include "framework/core/CString.h"

// A device context: the surface a view's printing draws on (a printer's page, the preview's
// page, a picture) or an owner-drawn list's row on the screen, measured in the device's own
// pixels.
class CDC {
public:
    // A font by its face, size and weight. A fixed-pitch font the device lacks is replaced by
    // another fixed-pitch one.
    struct FontSpec {
        const char* pszFaceName;
        int nPointSize;
        BOOL bBold = FALSE;
        BOOL bFixedPitch = FALSE;
    };

    // The selected font's measures, in device pixels.
    struct FontMetrics {
        double dAscent;       // from the top of a line to its baseline
        double dLineSpacing;  // from one line's baseline to the next
        double dCharWidth;    // the advance of "M"
    };

    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC() = default;

    // The drawable area of the page.
    virtual int GetPageWidth() const = 0;
    virtual int GetPageHeight() const = 0;

    // Makes font the one TextOut draws with, in black. A list row's context starts with the
    // list's font and colour.
    virtual void SelectFont(const FontSpec& font) = 0;
    virtual FontMetrics GetFontMetrics() const = 0;
    // The width of strText (UTF-8) in the selected font.
    virtual int GetTextExtent(const CString& strText) const = 0;

    // Draws the UTF-8 text strText with its baseline at y, starting at x.
    virtual void TextOut(double x, double y, const CString& strText) = 0;

    // Ends the page drawn so far and starts the next one; nothing on the screen.
    virtual void NewPage() = 0;
};
