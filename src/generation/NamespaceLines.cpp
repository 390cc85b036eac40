/*
 * Builds the paired namespace lines from one style field; both test it for emptiness, so one style
 * yields both or neither.
 */
#include "generation/NamespaceLines.h"

#include "model/CodeStyle.h"

CString NamespaceOpening(const CodeStyle& style) {
    if (style.m_strNamespace.IsEmpty()) return CString();
    return "namespace " + style.m_strNamespace + " {\r\n";
}

CString NamespaceClosing(const CodeStyle& style) {
    if (style.m_strNamespace.IsEmpty()) return CString();
    return "} // namespace " + style.m_strNamespace + "\r\n";
}
