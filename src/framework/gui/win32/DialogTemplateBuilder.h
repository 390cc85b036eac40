#pragma once

#include <cstdint>
#include <vector>

struct DialogTemplate;

// The system's in-memory form of a dialog template (DLGTEMPLATE and its DLGITEMTEMPLATEs, with
// DS_SETFONT), built from one of the framework's templates, for CreateDialogIndirectParamW:
// the dialog manager then lays out, fonts, tabs and handles the keys of the dialog itself.
// The dialog is made without WS_VISIBLE: the framework shows it once it is initialised.
class DialogTemplateBuilder {
public:
    explicit DialogTemplateBuilder(const DialogTemplate& rTemplate);

    // The template, DWORD-aligned, valid as long as this object.
    const void* Get() const { return m_words.data(); }

private:
    void AddWord(std::uint16_t word) { m_halves.push_back(word); }
    void AddDword(std::uint32_t dword);
    void AddText(const char* pszUtf8);
    void AlignToDword();

    std::vector<std::uint16_t> m_halves;
    std::vector<std::uint32_t> m_words;  // m_halves, DWORD-aligned
};
