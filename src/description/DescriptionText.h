#pragma once

#include <string>
#include <string_view>

// A description file's bytes as the UTF-8 text the reader takes, from what Windows editors and
// shells write besides UTF-8: UTF-16 with a byte order mark (Windows PowerShell 5.1's ">",
// Notepad's "Unicode"), in either byte order, and a Ctrl+Z at the end. Throws DescriptionError
// for bytes that are no UTF-8 (a Windows-1252 file, say) or no UTF-16 after its byte order
// mark, with a message that says where and to save the file as UTF-8; the message never quotes
// the bytes, which a terminal could not show.
// The text is a view of bytes where they are UTF-8 already, else of converted, which then holds
// the UTF-8 form; either lives as long as its owner.
std::string_view DescriptionUtf8(std::string_view bytes, std::string& converted);
