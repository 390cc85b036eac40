#pragma once

// Temporary files that must not outlive the program: the handlers of SIGINT, SIGTERM, SIGHUP
// and SIGQUIT remove them, then end the program as the signal would have. The handlers are set
// only for signals whose action is still the default one, when the first name is added.
namespace NamedTemporaries {

// A folder's lock file tells the next run that files may have been left, so it is removed only
// while every temporary file of the program's own is registered.
enum class Kind { kTemporary, kLockFile };

// Registers the file pszName (short; copied) in the folder nFolder; returns a ticket for
// Remove, or -1 when too many are registered (the file is then not cleaned up). A file made
// and registered with the ending signals held back (SignalDeferral) is never left unregistered.
int Add(int nFolder, const char* pszName, Kind kind = Kind::kTemporary);

// Forgets a registration; the file itself is left as it is. Ignores -1.
void Remove(int nTicket);

}  // namespace NamedTemporaries
