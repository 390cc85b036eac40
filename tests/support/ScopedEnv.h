#pragma once

#include <optional>
#include <string>

// Sets an environment variable (or removes it, for a null value) for the lifetime of the
// object, and puts the old value back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* pszName, const char* pszValue);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_pszName;
    std::optional<std::string> m_old;
};

// Sets or, for a null value, removes an environment variable.
void SetEnvironment(const char* pszName, const char* pszValue);
