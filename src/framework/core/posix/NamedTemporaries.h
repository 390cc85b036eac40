#pragma once

// Temporary files that must not outlive the program: the handlers of SIGINT, SIGTERM and
// SIGHUP remove them, then end the program as the signal would have. The handlers are set
// only for signals whose action is still the default one, when the first name is added.
namespace NamedTemporaries {

// Registers the file pszName (short; copied) in the folder nFolder; returns a ticket for
// Remove, or -1 when too many are registered (the file is then not cleaned up).
int Add(int nFolder, const char* pszName);

// Forgets a registration; the file itself is left as it is. Ignores -1.
void Remove(int nTicket);

}  // namespace NamedTemporaries
