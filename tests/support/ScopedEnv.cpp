#include "support/ScopedEnv.h"

#include <cstdlib>

// The C run time of Windows has neither setenv nor unsetenv; _putenv_s with an empty value
// removes a variable there.
void SetEnvironment(const char* pszName, const char* pszValue) {
#ifdef _WIN32
    _putenv_s(pszName, pszValue ? pszValue : "");
#else
    if (pszValue) {
        setenv(pszName, pszValue, 1);
    } else {
        unsetenv(pszName);
    }
#endif
}

ScopedEnv::ScopedEnv(const char* pszName, const char* pszValue) : m_pszName(pszName) {
    if (const char* pszOld = std::getenv(pszName)) m_old = pszOld;
    SetEnvironment(pszName, pszValue);
}

ScopedEnv::~ScopedEnv() { SetEnvironment(m_pszName, m_old ? m_old->c_str() : nullptr); }
