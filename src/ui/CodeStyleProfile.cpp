/*
 * Reads and writes the code style through one table that ties each profile key to its member, so
 * both directions use the same keys. Reading starts from the defaults and tests the style after
 * each key.
 */
#include "ui/CodeStyleProfile.h"

#include "framework/gui/CWinApp.h"
#include "generation/StyleRules.h"
#include "model/CodeStyle.h"

namespace {

constexpr char kSection[] = "Code Style";

// The profile's keys, in the order a stored value is taken.
struct StyleKey {
    // Exactly one of the two member pointers is set in each row; a null pFlag means the value is a
    // text.
    const char* pszKey;
    BOOL CodeStyle::*pFlag;
    CString CodeStyle::*pText;
};

constexpr StyleKey kKeys[] = {
    {"pragmaOnce", &CodeStyle::m_bPragmaOnce, nullptr},
    {"namespace", nullptr, &CodeStyle::m_strNamespace},
    {"defaulted", &CodeStyle::m_bDefaulted, nullptr},
    {"headerExtension", nullptr, &CodeStyle::m_strHeaderExtension},
    {"sourceExtension", nullptr, &CodeStyle::m_strSourceExtension},
};

}  // namespace

CodeStyle ReadCodeStyle(const CWinApp& app) {
    CodeStyle style;
    for (const StyleKey& key : kKeys) {
        // Kept so that a refused value undoes this key alone; values accepted earlier stay, and
        // later keys are still tried.
        const CodeStyle before = style;
        if (key.pFlag) {
            // The current value serves as the fallback for a missing key; a stored 5 counts as
            // TRUE.
            style.*key.pFlag = app.GetProfileInt(kSection, key.pszKey, style.*key.pFlag) != 0;
        } else {
            style.*key.pText =
                app.GetProfileString(kSection, key.pszKey, (style.*key.pText).GetString());
        }
        if (FindStyleFault(style)) style = before;
    }
    return style;
}

void WriteCodeStyle(CWinApp& app, const CodeStyle& style) {
    for (const StyleKey& key : kKeys) {
        if (key.pFlag) {
            app.WriteProfileInt(kSection, key.pszKey, style.*key.pFlag ? 1 : 0);
        } else {
            app.WriteProfileString(kSection, key.pszKey, (style.*key.pText).GetString());
        }
    }
}
