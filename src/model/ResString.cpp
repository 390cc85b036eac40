/*
 * Caches one text: loading another index overwrites what an earlier returned reference shows.
 */
#include "model/ResString.h"

const CString& ResString::Get(int nIndex) {
    if (nIndex != m_nIndex) {
        m_strText.Empty();
        m_strText.LoadString(m_nBase + static_cast<UINT>(nIndex));
        m_nIndex = nIndex;
    }
    return m_strText;
}
