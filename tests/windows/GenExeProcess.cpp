/*
 * Starts the generator as a child process in two ways: run to its end with its output collected,
 * or cut off after a delay. Both build one command line from the program's path and the quoted
 * arguments, since Windows hands a process a single string. A child that does not start raises an
 * exception; a failing exit code is only reported in the result.
 */
#include "GenExeProcess.h"

#include <stdexcept>
#include <thread>

#include "framework/core/Platform.h"

// Last: its TRUE, FALSE and other macros would stand in for the framework's constants.
#include <windows.h>

namespace {

// One argument as the C run time's command-line parser reads it back: in quotes, with the
// backslashes before a quote doubled.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    size_t nBackslashes = 0;
    for (const wchar_t ch : argument) {
        if (ch == L'\\') {
            ++nBackslashes;
            continue;
        }
        // Before a quote the backslashes are doubled and one more escapes the quote: \" becomes
        // \\\". Before other characters they stay as they are.
        quoted.append(ch == L'"' ? 2 * nBackslashes + 1 : nBackslashes, L'\\');
        nBackslashes = 0;
        quoted += ch;
    }
    quoted.append(2 * nBackslashes, L'\\');
    return quoted + L"\"";
}

std::wstring CommandLine(const std::wstring& program, const std::vector<std::string>& args) {
    std::wstring line = Quoted(program);
    for (const std::string& arg : args)
        line += L" " + Quoted(Platform::PathFromUtf8(arg).wstring());
    return line;
}

// A pipe whose one end the child inherits.
struct Pipe {
    HANDLE hRead = nullptr;
    HANDLE hWrite = nullptr;

    explicit Pipe(bool bChildReads) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        if (!CreatePipe(&hRead, &hWrite, &inherit, 0)) throw std::runtime_error("no pipe");
        // Both ends are created inheritable, so this process's end is taken out again. A child
        // holding the write end of its own standard input would never see that input end.
        SetHandleInformation(bChildReads ? hWrite : hRead, HANDLE_FLAG_INHERIT, 0);
    }
    ~Pipe() {
        Close(hRead);
        Close(hWrite);
    }
    static void Close(HANDLE& hEnd) {
        if (hEnd) CloseHandle(hEnd);
        // Cleared so that the destructor does not close an end again that was closed early.
        hEnd = nullptr;
    }
};

std::string ReadToEnd(HANDLE hRead) {
    std::string bytes;
    char buffer[65536];
    DWORD nGot = 0;
    // Once the last write end is closed and the pipe is drained, ReadFile fails, which is the
    // normal way out.
    while (ReadFile(hRead, buffer, sizeof buffer, &nGot, nullptr) && nGot > 0) {
        bytes.append(buffer, nGot);
    }
    return bytes;
}

}  // namespace

GenExeResult RunGenExe(const std::vector<std::string>& args, const std::string& strWorkDir) {
    Pipe in(true), out(false), err(false);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.hRead;
    startup.hStdOutput = out.hWrite;
    startup.hStdError = err.hWrite;
    const std::wstring program = Platform::PathFromUtf8(QUILLMARK_GEN_PATH).wstring();
    // Not const: CreateProcessW may write into the command line buffer.
    std::wstring line = CommandLine(program, args);
    const std::wstring workDir = Platform::PathFromUtf8(strWorkDir).wstring();
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        workDir.empty() ? nullptr : workDir.c_str(), &startup, &process)) {
        throw std::runtime_error("quillmark-gen.exe did not start");
    }
    // The child holds its ends now; closing ours lets the reads end with its output.
    Pipe::Close(in.hRead);
    // Nothing was written, so the child finds its standard input at its end at once.
    Pipe::Close(in.hWrite);
    Pipe::Close(out.hWrite);
    Pipe::Close(err.hWrite);
    GenExeResult result;
    // Both pipes are drained at the same time. Read one after the other, a child blocked on a full
    // error pipe would never finish the output awaited here.
    std::thread errors([&] { result.strErr = ReadToEnd(err.hRead); });
    result.strOut = ReadToEnd(out.hRead);
    errors.join();
    // The end of the output is not yet the end of the process; asked too early, the exit code
    // would be STILL_ACTIVE.
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &result.nExitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}

void RunGenExeTerminated(const std::vector<std::string>& args, int nDelayMs) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    const std::wstring program = Platform::PathFromUtf8(QUILLMARK_GEN_PATH).wstring();
    std::wstring line = CommandLine(program, args);
    PROCESS_INFORMATION process{};
    // Without a console: one made for it would outlive it, holding this process's output.
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS,
                        nullptr, nullptr, &startup, &process)) {
        throw std::runtime_error("quillmark-gen.exe did not start");
    }
    // A child that ends within the delay keeps its own exit code and is not terminated. The delay
    // must not be negative, as -1 would turn into INFINITE.
    if (WaitForSingleObject(process.hProcess, static_cast<DWORD>(nDelayMs)) == WAIT_TIMEOUT) {
        TerminateProcess(process.hProcess, 1);
        // TerminateProcess only requests the end; after this wait the child no longer runs and
        // callers can look at the files it left.
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}
